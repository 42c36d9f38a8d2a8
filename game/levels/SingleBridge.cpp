/*
 * Makes a tilting plank react to the car: a trigger changes its gravity scale, and a car hitting
 * it while it is tilted plays a sound. Start wires both events and, a second later, stops the
 * plank colliding with one chosen object.
 */
#include "game/levels/SingleBridge.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"
#include "game/levels/Collider2DEvent.h"

#include <cmath>

void SingleBridge::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"rotate_down"});
}

void SingleBridge::Describe(eng::Fields<SingleBridge>& f) {
    f.Add("_Ignore", &SingleBridge::_Ignore).Add("_LeftTri", &SingleBridge::_LeftTri);
}

void SingleBridge::Start() {
    eng::Ref<SingleBridge> self(this);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(1, [self] {
            // The bridge may be gone when the second is up.
            if (self) self->IgnoreCollider();
        });
    if (_LeftTri)
        Collider2DEvent::Attach(_LeftTri.Get())
            ->Event_TriggerEnter2D.Add(
                *this, [this](eng::Object& o, eng::Collider2D& other) { OnLeftTrigger(o, other); });
    Collider2DEvent::Attach(GetObject())
        ->Event_ColliderEnter2D.Add(*this,
                                    [this](eng::Object& o, const eng::Collision2D& c) { OnLanding(o, c); });
}

void SingleBridge::IgnoreCollider() {
    if (!_Ignore) return;
    auto* mine = GetObject().GetComponent<eng::Collider2D>();
    auto* theirs = _Ignore->GetComponent<eng::Collider2D>();
    // One collider of each object is paired; with either missing, nothing is ignored.
    if (mine && theirs) eng::Physics2D::IgnoreCollision(*mine, *theirs);
}

float SingleBridge::Tilt() const {
    // The transform reads [0, 360): a level plank at -0.1 degrees must read -0.1, not 359.9.
    float a = GetTransform().Angle();
    // 350 becomes -10 while 180 stays 180, so the result lies above -180 and up to 180.
    return a > 180 ? a - 360 : a;
}

void SingleBridge::OnLeftTrigger(eng::Object&, eng::Collider2D& other) {
    if (other.GetObject().Tag() != "Car") return;
    // Nothing here sets the scale back, so the plank keeps it after the car has left.
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) body->SetGravityScale(DropGravityScale);
}

void SingleBridge::OnLanding(eng::Object&, const eng::Collision2D& c) {
    eng::Object* other = c.OtherObject();
    // The sign is dropped so that both tilt directions count; a plank at exactly TiltedAngle stays
    // silent.
    if (!other || other->Tag() != "Car" || std::abs(Tilt()) <= TiltedAngle) return;
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("rotate_down", false, 1, 1);
}
