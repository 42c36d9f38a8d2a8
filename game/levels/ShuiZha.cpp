/*
 * Runs a lock as two small state machines, one for the gates and one for the water. The outer
 * triggers go through Reset, which snaps both to a fixed pair of states. The chamber trigger
 * starts a timed lift instead: SetDoors slides the gates, its delay calls SetWater to start the
 * rise, and a second delay calls EndRise. From entry to release that takes 0.5 + 5 = 5.5 s.
 */
#include "game/levels/ShuiZha.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/TweenPosition.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

const eng::EnumTable& EnumNames(LockWaterState) {
    static const eng::EnumTable t{{0, "Up"}, {1, "Down"}, {2, "Mid"}, {3, "MoveUp"}};
    return t;
}

const eng::EnumTable& EnumNames(LockDoorState) {
    static const eng::EnumTable t{{0, "Up"}, {1, "Down"}, {2, "MoveDown"}};
    return t;
}

void ShuiZha::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"sluices_close", "water_grow_loop"});
}

void ShuiZha::Describe(eng::Fields<ShuiZha>& f) {
    f.Add("_Water", &ShuiZha::_Water)
        .Add("_UpTri", &ShuiZha::_UpTri)
        .Add("_DownTri", &ShuiZha::_DownTri)
        .Add("_MidTri", &ShuiZha::_MidTri)
        .Add("_Doors", &ShuiZha::_Doors)
        .Add("_WaterTri", &ShuiZha::_WaterTri)
        .Add("_WaterUpPos", &ShuiZha::_WaterUpPos)
        .Add("_WaterDownPos", &ShuiZha::_WaterDownPos)
        .Add("_WaterMidPos", &ShuiZha::_WaterMidPos)
        .Add("_DoorUpPos", &ShuiZha::_DoorUpPos)
        .Add("_DoorDownPos", &ShuiZha::_DoorDownPos);
}

void ShuiZha::Start() {
    if (!_Water || !_WaterTri) {
        eng::Log::Warning("ShuiZha: water or chamber trigger missing on " + GetObject().Name());
        return;
    }
    // Gathered once, children included; SetWaterTriggers later picks the triggers out of this
    // list.
    std::vector<eng::Collider2D*> colliders;
    _Water->GetComponentsInChildren(colliders);
    for (eng::Collider2D* c : colliders)
        m_WaterColliders.emplace_back(c);
    auto listen = [this](eng::Object* trigger, void (ShuiZha::*handler)(eng::Object&, eng::Collider2D&)) {
        // Unset triggers are skipped, which is what makes _MidTri optional.
        if (!trigger) return;
        Collider2DEvent::Attach(*trigger)->Event_TriggerEnter2D.Add(
            *this, [this, handler](eng::Object& t, eng::Collider2D& other) { (this->*handler)(t, other); });
    };
    listen(_UpTri.Get(), &ShuiZha::OnUpTri);
    listen(_DownTri.Get(), &ShuiZha::OnDownTri);
    listen(_MidTri.Get(), &ShuiZha::OnMidTri);
    listen(_WaterTri.Get(), &ShuiZha::OnWaterTri);
}

void ShuiZha::Reset(LockDoorState doors, LockWaterState water) {
    // A reset during the rise would snap the water away with the car parented to it, so it is
    // dropped, not queued.
    if (m_WaterState == LockWaterState::MoveUp) return;
    SetDoors(doors);
    SetWater(water);
}

void ShuiZha::OnUpTri(eng::Object&, eng::Collider2D& other) {
    // With the water high the chamber trigger does nothing, since OnWaterTri ignores that state.
    if (MS_Exp::IsLevelCarBody(other)) Reset(LockDoorState::Down, LockWaterState::Up);
}

void ShuiZha::OnDownTri(eng::Object&, eng::Collider2D& other) {
    // Raised gates and low water leave OnWaterTri ready to start a lift.
    if (MS_Exp::IsLevelCarBody(other)) Reset(LockDoorState::Up, LockWaterState::Down);
}

void ShuiZha::OnMidTri(eng::Object&, eng::Collider2D& other) {
    if (MS_Exp::IsLevelCarBody(other)) Reset(LockDoorState::Up, LockWaterState::Mid);
}

void ShuiZha::OnWaterTri(eng::Object&, eng::Collider2D& other) {
    if (!MS_Exp::IsLevelCarBody(other)) return;
    // Low and middle water both start the lift. Another entry while the gates slide changes
    // nothing: SetDoors is already in MoveDown and sets no second timer.
    if (m_WaterState != LockWaterState::Up && m_WaterState != LockWaterState::MoveUp)
        SetDoors(LockDoorState::MoveDown);
}

void ShuiZha::SetDoors(LockDoorState d) {
    if (d == m_DoorState) return;
    // MoveDown stays the state after the slide has finished, until a later call asks for Up or
    // Down.
    m_DoorState = d;
    if (d == LockDoorState::MoveDown) {
        if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("sluices_close", false, 1, 1);
        for (const eng::Ref<eng::Object>& door : _Doors) {
            if (!door) continue;
            eng::Vector3 p = door->GetTransform().LocalPosition();
            eng::TweenPosition::Begin(*door, DoorSeconds, {p.x, _DoorDownPos, 0});
        }
        // The rise waits for this delay, not for the tween itself, so both must use DoorSeconds.
        // The Ref is tested in case the lock is gone by then.
        eng::Ref<ShuiZha> self(this);
        if (MgrTool* tool = App::Tool())
            tool->DelayCall(DoorSeconds, [self] {
                if (self) self->SetWater(LockWaterState::MoveUp);
            });
        return;
    }
    const float y = d == LockDoorState::Up ? _DoorUpPos : _DoorDownPos;
    for (const eng::Ref<eng::Object>& door : _Doors) {
        if (!door) continue;
        // A slide still under way would go on moving the gate away from the place set below.
        if (auto* slide = door->GetComponent<eng::TweenPosition>()) slide->SetEnabled(false);
        eng::Vector3 p = door->GetTransform().LocalPosition();
        door->GetTransform().SetLocalPosition({p.x, y, 0});
    }
}

void ShuiZha::SetWater(LockWaterState w) {
    if (w == m_WaterState) return;
    m_WaterState = w;
    switch (w) {
    case LockWaterState::Up:
        PlaceWater(_WaterUpPos);
        break;
    case LockWaterState::Down:
        PlaceWater(_WaterDownPos);
        break;
    case LockWaterState::Mid:
        PlaceWater(_WaterMidPos);
        break;
    case LockWaterState::MoveUp: {
        if (!_Water) return;
        // No splashes or lift while the chamber fills: the car rides on the lock's floor.
        SetWaterTriggers(false);
        if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("water_grow_loop", true, 1, 1);
        eng::Vector3 p = _Water->GetTransform().LocalPosition();
        eng::TweenPosition::Begin(*_Water, RiseSeconds, {p.x, _WaterUpPos, 0});
        if (Car* car = MS_Exp::LevelCar()) {
            // Held still on the rising floor: a car driving on against the chamber's end wall would
            // be flung over the top as it clears the wall.
            car->SetDriveState(DriveState::Brake);
            car->SetControlMode(ControlMode::LostControl);
            // As a child of the water the car is carried up by the tween without being driven.
            car->GetTransform().SetParent(&_Water->GetTransform());
        }
        eng::Ref<ShuiZha> self(this);
        if (MgrTool* tool = App::Tool())
            tool->DelayCall(RiseSeconds, [self] {
                if (self) self->EndRise();
            });
        break;
    }
    }
}

// Hands the car back, then settles the water: Up differs from MoveUp, so SetWater goes through,
// stops the tween, sets the exact height and lets Reset work again. The water's triggers come back
// on only after that.
void ShuiZha::EndRise() {
    if (Car* car = MS_Exp::LevelCar()) {
        car->GetTransform().SetParent(nullptr);
        car->SetControlMode(ControlMode::PlayerControl);
        // A finger held all the way up drives the car out at once.
        car->ResumeFromFingers();
    }
    SetWater(LockWaterState::Up);
    SetWaterTriggers(true);
    if (MgrAudio* audio = App::Audio()) audio->ReleaseKeyed("water_grow_loop", 0);
}

void ShuiZha::PlaceWater(float y) {
    if (!_Water) return;
    // Switched off first so that the tween cannot overwrite the height set here.
    if (auto* slide = _Water->GetComponent<eng::TweenPosition>()) slide->SetEnabled(false);
    eng::Vector3 p = _Water->GetTransform().LocalPosition();
    _Water->GetTransform().SetLocalPosition({p.x, y, 0});
}

// Solid colliders are left on, so the car keeps its floor during the rise.
void ShuiZha::SetWaterTriggers(bool enabled) {
    for (const eng::Ref<eng::Collider2D>& c : m_WaterColliders)
        if (c && c->IsTrigger()) c->SetEnabled(enabled);
}
