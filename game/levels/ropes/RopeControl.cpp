/*
 * Hands a character over from its own physics to a rope and back. A collision leads to Grab, which
 * switches off the player control, colliders and body simulation, lists the rope's links and
 * parents the character to one of them through Hold. Update then pins it to that link each frame
 * and turns input into climbing, swinging or LetGo, which undoes the hand-over and starts a
 * routine that delays the next grab. The held link and the list are static, so all instances share
 * them and a new grab overwrites them.
 */
#include "game/levels/ropes/RopeControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/car/PlayerControl.h"

namespace {

constexpr const char* RopeTag = "rope2D";

/// A link is held on while its hinge works (or it has none, as the rope's end links).
bool HingeHolds(const eng::Object& link) {
    auto* hinge = link.GetComponent<eng::HingeJoint2D>();
    return !hinge || hinge->Enabled();
}

} // namespace

eng::Ref<eng::Object> RopeControl::s_CurrentLink;
std::vector<eng::Ref<eng::Object>> RopeControl::s_Links;

void RopeControl::Describe(eng::Fields<RopeControl>& f) {
    f.Add("climbUpInterval", &RopeControl::climbUpInterval)
        .Add("climbDownInterval", &RopeControl::climbDownInterval)
        .Add("swingForce", &RopeControl::swingForce)
        .Add("delayBeforeSecondHang", &RopeControl::delayBeforeSecondHang);
}

void RopeControl::Awake() {
    m_Player = GetObject().GetComponent<PlayerControl>();
    m_Animator = GetObject().GetComponent<eng::Animator>();
    std::vector<eng::Collider2D*> colliders;
    GetObject().GetComponentsInChildren(colliders, true);
    for (eng::Collider2D* c : colliders)
        m_Colliders.emplace_back(c);
}

void RopeControl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (eng::Collider2D* other = collision.OtherCollider()) Grab(other->GetObject());
}

bool RopeControl::Grab(eng::Object& link) {
    if (m_OnRope || m_HangBlocked) return false;
    if (m_Player && m_Player->grounded) return false;
    auto* hinge = link.GetComponent<eng::HingeJoint2D>();
    // The parent is required because its children, in order, become the list that climbing steps
    // through.
    if (!link.CompareTag(RopeTag) || !hinge || !hinge->Enabled() || !link.Parent()) return false;
    if (m_Player) m_Player->SetEnabled(false);
    if (m_Animator) m_Animator->SetFloat("Speed", 0);
    for (auto& c : m_Colliders)
        if (c) c->SetEnabled(false);
    // The rope carries the character: its own body stays out of the simulation meanwhile.
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) {
        body->SetVelocity({});
        body->SetSimulated(false);
    }
    s_Links.clear();
    int index = 0;
    for (eng::Transform* child : link.Parent()->GetTransform().Children()) {
        // The index is read before the link is appended: when the third child is grabbed, two
        // links are already listed and the index is 2.
        if (&child->GetObject() == &link) index = int(s_Links.size());
        s_Links.emplace_back(&child->GetObject());
    }
    Hold(index);
    m_OnRope = true;
    eng::Vector3 left = link.GetTransform().Right() * -1.0f;
    // Picks the quarter turn that keeps the character upright. If the link's right points straight
    // down, its left points up, the dot is 1 and the local angle becomes 90, which cancels the
    // link's -90. If its right points up, the dot is -1 and the angle is -90.
    m_HangSide = eng::Vector3::Dot(left, {0, 1, 0}) < 0 ? -1.0f : 1.0f;
    return true;
}

void RopeControl::Hold(int index) {
    m_LinkIndex = index;
    s_CurrentLink = s_Links[size_t(index)];
    if (s_CurrentLink) GetTransform().SetParent(&s_CurrentLink->GetTransform(), true);
}

void RopeControl::Update() {
    if (!m_OnRope) return;
    eng::Object* link = s_CurrentLink.Get();
    // The link can be destroyed while held, for instance when its chain is removed, so the
    // character is released instead of staying in the rope state.
    if (!link) {
        LetGo();
        return;
    }
    GetTransform().SetPosition(link->GetTransform().Position());
    GetTransform().SetLocalAngle(m_HangSide * 90);
    const float vertical = eng::Input::GetAxisRaw("Vertical");
    // Climbing by input stops at index 1, so the topmost link is not reached this way, although
    // ClimbUp itself would accept index 0.
    if (vertical > 0 && m_LinkIndex > 1) {
        m_ClimbTimer += eng::Time::DeltaTime();
        // With the default 0.05 and frames of 0.02 s the timer reads 0.02, 0.04, 0.06, so the
        // third frame climbs. Releasing the key does not clear the timer, so time already gathered
        // counts towards the next step in either direction.
        if (m_ClimbTimer > climbUpInterval) {
            ClimbUp();
            m_ClimbTimer = 0;
        }
    } else if (vertical < 0) {
        if (m_LinkIndex < int(s_Links.size()) - 1) {
            m_ClimbTimer += eng::Time::DeltaTime();
            if (m_ClimbTimer > climbDownInterval) {
                ClimbDown();
                m_ClimbTimer = 0;
            }
        } else {
            // On the last link, down lets go at once, without waiting for the climb interval.
            LetGo();
            return;
        }
    }
    // ClimbDown may have let go on meeting a cut link, and the jump and swing below must then be
    // skipped.
    if (!m_OnRope) return;
    if (eng::Input::GetButtonDown("Jump")) {
        LetGo();
        if (m_Player) m_Player->jump = true;
        return;
    }
    const float h = eng::Input::GetAxis("Horizontal");
    if (m_Player && ((h > 0 && !m_Player->facingRight) || (h < 0 && m_Player->facingRight))) m_Player->Flip();
    if (s_CurrentLink)
        if (auto* body = s_CurrentLink->GetComponent<eng::Rigidbody2D>()) body->AddForce({h * swingForce, 0});
}

void RopeControl::ClimbUp() {
    int up = m_LinkIndex - 1;
    if (up < 0 || !s_Links[size_t(up)]) return;
    // A cut link above refuses the step and the character stays where it is, unlike ClimbDown,
    // which lets go.
    if (HingeHolds(*s_Links[size_t(up)])) Hold(up);
}

void RopeControl::ClimbDown() {
    int down = m_LinkIndex + 1;
    if (down >= int(s_Links.size()) || !s_Links[size_t(down)]) return;
    auto* hinge = s_Links[size_t(down)]->GetComponent<eng::HingeJoint2D>();
    if (hinge && !hinge->Enabled()) {
        LetGo();
        return;
    }
    Hold(down);
}

void RopeControl::LetGo() {
    if (!m_OnRope) return;
    // Cleared first, so a second call before the next grab returns at the guard and does not start
    // another routine.
    m_OnRope = false;
    GetTransform().SetParent(nullptr, true);
    GetTransform().SetAngle(0);
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) {
        body->SetSimulated(true);
        body->SetVelocity({});
    }
    if (m_Player) m_Player->SetEnabled(true);
    StartRoutine(LetGoRoutine());
}

// Collects the rope's colliders into a local list before the wait, so the pairs ignored at the
// start are the same ones restored at the end, even if s_Links is refilled meanwhile.
// m_HangBlocked makes Grab refuse in between.
eng::Routine RopeControl::LetGoRoutine() {
    // The colliders come back at once, so the character lands on the ground, but they pass through
    // the rope it left until it is clear of it.
    std::vector<eng::Ref<eng::Collider2D>> ropeColliders;
    for (auto& link : s_Links)
        if (link)
            if (auto* c = link->GetComponent<eng::Collider2D>()) ropeColliders.emplace_back(c);
    for (auto& own : m_Colliders)
        if (own) {
            own->SetEnabled(true);
            // Each own collider gets its ignored pairs right after it is enabled, with no wait
            // between, so it does not bump into the rope still overlapping it.
            for (auto& r : ropeColliders)
                if (r) eng::Physics2D::IgnoreCollision(*own, *r, true);
        }
    m_HangBlocked = true;
    co_await eng::WaitSeconds(delayBeforeSecondHang);
    m_HangBlocked = false;
    // Both sides are tested again because either may have been destroyed during the wait.
    for (auto& own : m_Colliders)
        for (auto& r : ropeColliders)
            if (own && r) eng::Physics2D::IgnoreCollision(*own, *r, false);
}
