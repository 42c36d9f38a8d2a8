#pragma once
// A side-view character controller for keys or a gamepad: move with the "Horizontal" axis, face the
// way it moves, jump with "Jump" from the ground. Usable on any object with a 2D rigid body; the car
// does not use it.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace eng {
class Animator;
class Object;
} // namespace eng

class PlayerControl : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "PlayerControl";
    static void Describe(eng::Fields<PlayerControl>& f);

    bool facingRight = true;
    /// A jump waits for the next physics step.
    bool jump = false;
    /// The ground check hit ground this frame.
    bool grounded = false;
    /// Horizontal force per unit of input, newtons.
    float moveForce = 365;
    /// Horizontal speed limit, world units per second.
    float maxSpeed = 5;
    /// Sound names under "Audios/"; one is played at random on each jump.
    std::vector<std::string> jumpClips;
    /// Upward force of a jump, newtons (one physics step).
    float jumpForce = 1000;

    /// Turns the character round: the facing flag and the sign of its x scale.
    void Flip();

    /// Finds the "groundCheck" child and the animator.
    void Awake() override;
    /// The ground check and the jump button.
    void Update() override;
    /// Movement, facing and the pending jump.
    void FixedUpdate() override;

private:
    /// The layer mask ground checks use: "Ground", or "Terrain" when the project has no "Ground".
    static unsigned GroundMask();

    eng::Ref<eng::Object> m_GroundCheck;
    eng::Ref<eng::Animator> m_Animator;
};
