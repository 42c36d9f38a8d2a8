#pragma once
// Runs the object's animator only while the object is on screen, so animations out of view cost
// nothing. The level controller adds it to the animated objects of a level.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

class AutoAnimatorEnable : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "AutoAnimatorEnable";

    /// Switches the animator off, or leaves it on when the object is already in view. An object
    /// without a renderer of its own never hears of its visibility, so its animator is left alone.
    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    eng::Animator* m_Animator = nullptr;
};
