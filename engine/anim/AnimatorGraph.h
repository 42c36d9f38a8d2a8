#pragma once
// The state machine an Animator runs, as content describes it: named states holding clips,
// parameters, and transitions with conditions on the parameters.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace eng {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
const EnumTable& EnumNames(AnimatorParameterType);

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
const EnumTable& EnumNames(AnimatorConditionMode);

enum class AnimatorUpdateMode { Normal, UnscaledTime };
const EnumTable& EnumNames(AnimatorUpdateMode);

struct AnimatorStateDef {
    static void Describe(Fields<AnimatorStateDef>& f);
    std::string _Name;
    /// "Animations/Drive"; a state without a clip just holds the pose.
    Asset<AnimationClip> _Clip;
    float _Speed = 1;
};

struct AnimatorParameterDef {
    static void Describe(Fields<AnimatorParameterDef>& f);
    std::string _Name;
    AnimatorParameterType _Type = AnimatorParameterType::Bool;
    /// Starting value (0 / 1 for bools).
    float _Default = 0;
};

struct AnimatorCondition {
    static void Describe(Fields<AnimatorCondition>& f);
    std::string _Parameter;
    /// If / IfNot for bools and triggers; the comparisons for numbers.
    AnimatorConditionMode _Mode = AnimatorConditionMode::If;
    float _Threshold = 0;
};

struct AnimatorTransitionDef {
    static void Describe(Fields<AnimatorTransitionDef>& f);
    /// A state name, or "Any" for every state but `_To`.
    std::string _From;
    std::string _To;
    /// All must hold.
    std::vector<AnimatorCondition> _Conditions;
    /// Also wait until the state has played `_ExitTime` of its clip (1 = once through).
    bool _HasExitTime = false;
    float _ExitTime = 1;
};

} // namespace eng
