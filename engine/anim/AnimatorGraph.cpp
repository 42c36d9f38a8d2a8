/*
 * Ties the animator's enums and definition structs to the text names content uses. The EnumNames
 * overloads pair enum values with names, and each Describe adds its struct's members to a Fields
 * list under string keys. The tables are function-local statics, built on first call and shared by
 * reference afterwards.
 */
#include "engine/anim/AnimatorGraph.h"

#include "engine/core/FieldCodecs.h"

namespace eng {

// The argument's value is not read; its type alone picks the overload, so any value of the enum
// gets the same table.
const EnumTable& EnumNames(AnimatorParameterType) {
    static const EnumTable t = {{int(AnimatorParameterType::Bool), "Bool"},
                                {int(AnimatorParameterType::Int), "Int"},
                                {int(AnimatorParameterType::Float), "Float"},
                                {int(AnimatorParameterType::Trigger), "Trigger"}};
    return t;
}

// A new mode needs its own row here, as the compiler does not check the table against the enum.
const EnumTable& EnumNames(AnimatorConditionMode) {
    static const EnumTable t = {
        {int(AnimatorConditionMode::If), "If"},           {int(AnimatorConditionMode::IfNot), "IfNot"},
        {int(AnimatorConditionMode::Greater), "Greater"}, {int(AnimatorConditionMode::Less), "Less"},
        {int(AnimatorConditionMode::Equals), "Equals"},   {int(AnimatorConditionMode::NotEqual), "NotEqual"}};
    return t;
}

const EnumTable& EnumNames(AnimatorUpdateMode) {
    static const EnumTable t = {{int(AnimatorUpdateMode::Normal), "Normal"},
                                {int(AnimatorUpdateMode::UnscaledTime), "UnscaledTime"}};
    return t;
}

// A key is a plain string beside a member pointer, so renaming the member leaves the key, and
// content written with it, unchanged.
void AnimatorStateDef::Describe(Fields<AnimatorStateDef>& f) {
    f.Add("_Name", &AnimatorStateDef::_Name)
        .Add("_Clip", &AnimatorStateDef::_Clip)
        .Add("_Speed", &AnimatorStateDef::_Speed);
}

void AnimatorParameterDef::Describe(Fields<AnimatorParameterDef>& f) {
    f.Add("_Name", &AnimatorParameterDef::_Name)
        .Add("_Type", &AnimatorParameterDef::_Type)
        .Add("_Default", &AnimatorParameterDef::_Default);
}

void AnimatorCondition::Describe(Fields<AnimatorCondition>& f) {
    f.Add("_Parameter", &AnimatorCondition::_Parameter)
        .Add("_Mode", &AnimatorCondition::_Mode)
        .Add("_Threshold", &AnimatorCondition::_Threshold);
}

void AnimatorTransitionDef::Describe(Fields<AnimatorTransitionDef>& f) {
    f.Add("_From", &AnimatorTransitionDef::_From)
        .Add("_To", &AnimatorTransitionDef::_To)
        .Add("_Conditions", &AnimatorTransitionDef::_Conditions)
        .Add("_HasExitTime", &AnimatorTransitionDef::_HasExitTime)
        .Add("_ExitTime", &AnimatorTransitionDef::_ExitTime);
}

} // namespace eng
