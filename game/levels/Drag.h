#pragma once
// Lets a finger (or, off the touch screen, the secondary mouse button) pick up the pins and sweets
// hung on ropes: a sweet ("candy") or a pin ("tack") with a rigid body is pulled along on a spring
// from the pointer; a pin without one moves straight with the pointer. On release a sweet stays
// loose and falls; a pin freezes where it was put.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Camera;
class Object;
class Rigidbody2D;
class SpringJoint2D;
} // namespace eng

class Drag : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Drag";
    static void Describe(eng::Fields<Drag>& f);

    /// Follow the first touch; otherwise the secondary mouse button.
    bool forTouchScreen = true;
    /// Follows the pointer and holds the spring; made ("dragger") when not set.
    eng::Ref<eng::Object> dragger;
    /// Physics layers the pointer can pick.
    int layerMask = -1;

    bool Holding() const { return m_Holding; }
    bool MovingTack() const { return m_MovingTack; }
    eng::Rigidbody2D* Grabbed() const { return m_Grabbed.Get(); }
    eng::SpringJoint2D* Spring() const { return m_Spring.Get(); }

    /// Makes the dragger when there is none and takes its spring.
    void Start() override;
    void Update() override;

private:
    bool Pressed() const;
    eng::Vector2 PointerScreen() const;
    eng::Camera* ViewCamera() const;
    void OnPress(eng::Vector2 world);
    void Release();

    eng::Ref<eng::SpringJoint2D> m_Spring;
    eng::Ref<eng::Rigidbody2D> m_Grabbed;
    eng::Ref<eng::Object> m_Target;
    bool m_Holding = false;
    bool m_MovingTack = false;
};
