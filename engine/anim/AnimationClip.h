#pragma once
// A keyframed animation from content (content/Animations/NAME.json):
//
//   {"length": 1.0, "loop": true,
//    "curves": [{"path": "Flame", "property": "scale", "ease": "linear",
//                "keys": [{"t": 0, "v": [0, 1, 1]}, {"t": 0.5, "v": [1, 1, 1]}]}],
//    "events": [{"t": 0.9, "function": "End", "text": ""}]}
//
// "path" names a descendant of the animated object ("" is the object itself). Properties:
// "position", "position.x|y|z" (local), "rotation" (degrees about the view axis), "scale"
// (a vector or one number), "scale.x|y", "color" and "alpha" (the object's renderer), "sprite" (a
// sprite name, on its sprite renderer), "active" (the object), "enabled" (its renderer). Between two
// keys the value follows the curve's "ease" ("linear" by default, "step", or a tween ease name such
// as "easeInOutSine"); sprites, "active" and "enabled" always step. An event calls the method named
// "function" on the animated object's components, with its "text" (or "int" / "float") argument.
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class Object;
class Sprite;

enum class AnimProperty {
    Position,
    PositionX,
    PositionY,
    PositionZ,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    Color,
    Alpha,
    Sprite,
    Active,
    Enabled
};

struct AnimKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
    int count = 0;    ///< numbers given in "v"
    std::string text; ///< sprite name
};

struct AnimCurve {
    std::string path;
    AnimProperty property = AnimProperty::Position;
    bool step = false;
    Ease ease = Ease::Linear;
    std::vector<AnimKey> keys;                            // sorted by time
    mutable std::vector<std::shared_ptr<Sprite>> sprites; // loaded on first use, one per key

    /// The sprite key `k` names, loaded the first time it is asked for (nullptr for no name).
    const std::shared_ptr<Sprite>& SpriteAt(size_t k) const;
};

struct AnimEvent {
    float time = 0;
    std::string function;
    MessageArg arg;
};

class AnimationClip {
public:
    /// Reads a clip document; problems are logged with `name` and skipped (bad curves, keys).
    static std::shared_ptr<AnimationClip> Parse(const nlohmann::json& doc, const std::string& name);
    /// Registers the loader behind Resources::Load<AnimationClip> ("Animations/Drive").
    static void RegisterLoader();

    const std::string& Name() const { return m_Name; }
    /// Seconds; at least the last key or event time.
    float Length() const { return m_Length; }
    bool Loop() const { return m_Loop; }
    const std::vector<AnimCurve>& Curves() const { return m_Curves; }
    /// Sorted by time.
    const std::vector<AnimEvent>& Events() const { return m_Events; }

    /// Loads the sprites its sprite keys name (else loaded when first shown).
    void LoadSprites() const;
    /// Finds each curve's target below `root` (nullptr where the path names nothing).
    void Bind(Object& root, std::vector<Ref<Object>>& targets) const;
    /// Poses the bound targets at `time` seconds into the clip (already wrapped or clamped).
    void Sample(float time, const std::vector<Ref<Object>>& targets) const;

private:
    std::string m_Name;
    float m_Length = 0;
    bool m_Loop = false;
    std::vector<AnimCurve> m_Curves;
    std::vector<AnimEvent> m_Events;
};

} // namespace eng
