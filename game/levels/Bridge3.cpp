/*
 * Runs the lift as a chain of timed stages, each booking the next through the delay tool. A bump
 * passes the gate handlers, which check the state and call SetState; that starts BeginTrip, then
 * Ride, and the last delayed call returns to SetState with the arrival state. The state stays at
 * MoveUp or MoveDown in between, which keeps further bumps from starting a second trip. Both
 * directions share the same code and differ only in gates, stop and angle.
 */
#include "game/levels/Bridge3.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

const eng::EnumTable& EnumNames(LiftState) {
    static const eng::EnumTable t{{0, "Down"}, {1, "Up"}, {2, "MoveUp"}, {3, "MoveDown"}};
    return t;
}

void Bridge3::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"handle_turn", "pulley_metal"});
}

void Bridge3::Describe(eng::Fields<Bridge3>& f) {
    f.Add("_Move", &Bridge3::_Move)
        .Add("_Left", &Bridge3::_Left)
        .Add("_Right", &Bridge3::_Right)
        .Add("_UpPos", &Bridge3::_UpPos)
        .Add("_DownPos", &Bridge3::_DownPos)
        .Add("_Wheels", &Bridge3::_Wheels);
}

void Bridge3::Start() {
    // Without the platform or either gate nothing is subscribed, so the bridge stays in its first
    // state unless SetState is called from outside.
    if (!_Move || !_Left || !_Right) {
        eng::Log::Warning("Bridge3: platform or gates missing on " + GetObject().Name());
        return;
    }
    Collider2DEvent::Attach(_Right.Get())
        ->Event_ColliderEnter2D.Add(
            *this, [this](eng::Object& self, const eng::Collision2D& c) { OnRightHit(self, c); });
    Collider2DEvent::Attach(_Left.Get())
        ->Event_ColliderEnter2D.Add(
            *this, [this](eng::Object& self, const eng::Collision2D& c) { OnLeftHit(self, c); });
}

namespace {
// Only the car's root object counts, so a wheel touching a gate starts nothing, and neither does a
// bump while there is no level car.
bool IsCarRoot(const eng::Collision2D& c) {
    Car* car = MS_Exp::LevelCar();
    return car && c.OtherObject() == &car->GetObject();
}
} // namespace

void Bridge3::OnRightHit(eng::Object&, const eng::Collision2D& c) {
    if (IsCarRoot(c) && m_State == LiftState::Down) SetState(LiftState::MoveUp);
}

void Bridge3::OnLeftHit(eng::Object&, const eng::Collision2D& c) {
    if (IsCarRoot(c) && m_State == LiftState::Up) SetState(LiftState::MoveDown);
}

void Bridge3::SetState(LiftState s) {
    if (s == m_State) return;
    Car* car = MS_Exp::LevelCar();
    switch (s) {
    case LiftState::MoveUp:
        // The car came in through the left gate and bumped the right one, so the left closes
        // behind it and the right opens at the top; the way down mirrors this.
        BeginTrip(_Left.Get(), _UpPos, _Right.Get(), -90, LiftState::Up);
        break;
    case LiftState::MoveDown:
        BeginTrip(_Right.Get(), _DownPos, _Left.Get(), 90, LiftState::Down);
        break;
    case LiftState::Up:
    case LiftState::Down:
        if (car) {
            car->SetControlMode(ControlMode::PlayerControl);
            // Undoes the parenting from BeginTrip; a car left under the platform would be carried
            // along by its next move.
            car->GetTransform().SetParent(nullptr);
            // A finger held all through the trip drives the car off at once.
            car->ResumeFromFingers();
        }
        break;
    }
    // Set after the switch, yet before any delayed stage runs, so the arrival call finds MoveUp or
    // MoveDown here and is not dropped as a repeat.
    m_State = s;
}

void Bridge3::BeginTrip(eng::Object* closingGate, eng::Vector3 stop, eng::Object* openingGate,
                        float openAngle, LiftState arrival) {
    if (Car* car = MS_Exp::LevelCar()) {
        car->SetDriveState(DriveState::Brake);
        car->SetControlMode(ControlMode::LostControl);
        // As a child of the platform the car follows its tween without being moved itself, so this
        // has to happen before Ride starts.
        car->GetTransform().SetParent(&_Move->GetTransform());
    }
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("handle_turn", 1, 1);
    if (closingGate)
        eng::Tween::RotateTo(
            *closingGate,
            {{"rotation", 0.0f}, {"time", GateSeconds}, {"islocal", true}, {"easetype", "linear"}});
    eng::Ref<Bridge3> self(this);
    eng::Ref<eng::Object> gate(openingGate);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(GateSeconds, [self, stop, gate, openAngle, arrival] {
            if (self) self->Ride(stop, gate.Get(), openAngle, arrival);
        });
}

// Counted from the bump, the ride starts at 0.5 s and stops at 3.5 s, the gate begins to open at 4
// s and control returns at 4.5 s.
void Bridge3::Ride(eng::Vector3 stop, eng::Object* openingGate, float openAngle, LiftState arrival) {
    MgrAudio* audio = App::Audio();
    if (audio)
        if (eng::AudioSource* pulley = audio->PlayKeyed("pulley_metal", true, 1, 1)) pulley->SetTime(0.3f);
    for (auto& wheel : _Wheels)
        if (wheel)
            eng::Tween::RotateTo(*wheel,
                                 {{"rotation", 2000.0f}, {"time", RideSeconds}, {"easetype", "linear"}});
    if (_Move)
        eng::Tween::MoveTo(
            *_Move, {{"position", stop}, {"time", RideSeconds}, {"islocal", true}, {"easetype", "linear"}});
    eng::Ref<Bridge3> self(this);
    eng::Ref<eng::Object> gate(openingGate);
    MgrTool* tool = App::Tool();
    if (!tool) return;
    tool->DelayCall(RideSeconds, [self, gate, openAngle, arrival] {
        // Not tied to the bridge still existing, so the pulley sound is released even if the
        // bridge went away during the ride.
        if (MgrAudio* a = App::Audio()) a->ReleaseKeyed("pulley_metal", 0);
        MgrTool* t = App::Tool();
        if (!t) return;
        t->DelayCall(GateSeconds, [self, gate, openAngle, arrival] {
            if (MgrAudio* a = App::Audio()) a->PlayOneShot("handle_turn", 1, 1);
            if (gate)
                eng::Tween::RotateTo(*gate, {{"rotation", openAngle},
                                             {"time", GateSeconds},
                                             {"islocal", true},
                                             {"easetype", "linear"}});
            if (MgrTool* t2 = App::Tool())
                t2->DelayCall(GateSeconds, [self, arrival] {
                    // Control returns only after the gate has had its half second to open, so the
                    // car does not drive into it.
                    if (self) self->SetState(arrival);
                });
        });
    });
}
