/*
 * Moves a 2D character with the horizontal axis and the Jump button. Update reads the button and
 * tests the ground, and FixedUpdate applies the forces. The `jump` flag carries a press from one
 * to the other, so a press made between two physics steps is not lost.
 */
#include "game/car/PlayerControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"

#include <cmath>

void PlayerControl::Describe(eng::Fields<PlayerControl>& f) {
    f.Add("facingRight", &PlayerControl::facingRight)
        .Add("jump", &PlayerControl::jump)
        .Add("grounded", &PlayerControl::grounded)
        .Add("moveForce", &PlayerControl::moveForce)
        .Add("maxSpeed", &PlayerControl::maxSpeed)
        .Add("jumpClips", &PlayerControl::jumpClips)
        .Add("jumpForce", &PlayerControl::jumpForce);
}

void PlayerControl::Awake() {
    m_GroundCheck = GetObject().FindChild("groundCheck");
    m_Animator = GetObject().GetComponent<eng::Animator>();
}

// Builds a one-bit mask, so layer 3 gives 8. "Terrain" is used only when no "Ground" layer exists,
// and with neither the mask is 0.
unsigned PlayerControl::GroundMask() {
    int layer = eng::Layers::NameToLayer("Ground");
    if (layer < 0) layer = eng::Layers::NameToLayer("Terrain");
    return layer < 0 ? 0u : 1u << layer;
}

void PlayerControl::Update() {
    eng::Object* check = m_GroundCheck.Get();
    // The line runs from the character's origin to the check object, whose position therefore sets
    // how far down ground is noticed. Without that child the character never counts as grounded
    // and cannot jump.
    grounded = check && eng::Physics2D::Linecast(GetTransform().Position().XY(),
                                                 check->GetTransform().Position().XY(), GroundMask())
                                .collider != nullptr;
    if (eng::Input::GetButtonDown("Jump") && grounded) jump = true;
}

void PlayerControl::Flip() {
    facingRight = !facingRight;
    eng::Vector3 s = GetTransform().LocalScale();
    // Mirroring through the scale also mirrors the children, including the ground check.
    GetTransform().SetLocalScale({-s.x, s.y, s.z});
}

void PlayerControl::FixedUpdate() {
    auto* body = GetObject().GetComponent<eng::Rigidbody2D>();
    if (!body) return;
    float h = eng::Input::GetAxis("Horizontal");
    if (m_Animator) m_Animator->SetFloat("Speed", std::abs(h));
    // The product is negative when steering against the motion, so braking is always allowed. With
    // maxSpeed 5 and velocity 6, h = 1 gives 6 and no push, while h = -1 gives -6 and pushes.
    if (h * body->Velocity().x < maxSpeed) body->AddForce({h * moveForce, 0});
    eng::Vector2 v = body->Velocity();
    // Only the horizontal part is capped, keeping its sign: with maxSpeed 5, -7 becomes -5, and
    // jumping or falling speed is untouched.
    if (std::abs(v.x) > maxSpeed) body->SetVelocity({std::copysign(maxSpeed, v.x), v.y});
    if ((h > 0 && !facingRight) || (h < 0 && facingRight)) Flip();
    if (jump) {
        if (m_Animator) m_Animator->SetTrigger("Jump");
        if (!jumpClips.empty())
            if (MgrAudio* audio = App::Audio())
                audio->PlayOneShot(jumpClips[size_t(eng::Random::Range(0, int(jumpClips.size())))], 1, 1);
        body->AddForce({0, jumpForce});
        // Cleared here so that one press gives one push; left set, the force would be added again
        // at every physics step.
        jump = false;
    }
}
