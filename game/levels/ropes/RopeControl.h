#pragma once
// Lets a side-view character (with a PlayerControl) grab a rope it jumps into, climb it link by link
// with "Vertical", swing it with "Horizontal" and let go with "Jump" or by climbing off its lower end.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Animator;
class Collider2D;
class Object;
struct Collision2D;
} // namespace eng
class PlayerControl;

class RopeControl : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "RopeControl";
    static void Describe(eng::Fields<RopeControl>& f);

    /// Seconds per link climbed up / down while "Vertical" is held.
    float climbUpInterval = 0.05f;
    float climbDownInterval = 0.04f;
    /// Sideways force on the held link per unit of "Horizontal", newtons.
    float swingForce = 10;
    /// Seconds after letting go before the character can hang on a rope again.
    float delayBeforeSecondHang = 0.4f;

    bool OnRope() const { return m_OnRope; }
    int LinkIndex() const { return m_LinkIndex; }
    /// The link held and the links of its rope, in order (one character holds a rope at a time).
    static eng::Object* CurrentLink() { return s_CurrentLink.Get(); }
    static const std::vector<eng::Ref<eng::Object>>& Links() { return s_Links; }

    /// Grabs `link` (a rope link with a working hinge) unless the character stands on the ground.
    bool Grab(eng::Object& link);
    /// One link up (not onto a cut link) / one link down (off the rope below a cut link).
    void ClimbUp();
    void ClimbDown();
    /// Takes the character off the rope.
    void LetGo();

    void Awake() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    /// Climbing, swinging and letting go while on a rope.
    void Update() override;

private:
    void Hold(int index);
    /// Keeps the character from hanging on the rope it left for a moment.
    eng::Routine LetGoRoutine();

    eng::Ref<PlayerControl> m_Player;
    eng::Ref<eng::Animator> m_Animator;
    std::vector<eng::Ref<eng::Collider2D>> m_Colliders;
    int m_LinkIndex = 0;
    bool m_OnRope = false;
    bool m_HangBlocked = false;
    float m_ClimbTimer = 0;
    float m_HangSide = 1;

    static eng::Ref<eng::Object> s_CurrentLink;
    static std::vector<eng::Ref<eng::Object>> s_Links;
};
