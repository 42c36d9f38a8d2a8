#include "game/levels/Ship.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/GestureEvents.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/car/Car.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

#include <cmath>

const eng::EnumTable& EnumNames(ShipDirection) {
    static const eng::EnumTable t{{0, "Left"}, {1, "Right"}, {2, "Inertia"}};
    return t;
}

const eng::EnumTable& EnumNames(ShipState) {
    static const eng::EnumTable t{{0, "Wait"}, {1, "Move"}};
    return t;
}

void Ship::Describe(eng::Fields<Ship>& f) {
    f.Add("_Ignores", &Ship::_Ignores)
        .Add("_ExitTri", &Ship::_ExitTri)
        .Add("_Left", &Ship::_Left)
        .Add("_Right", &Ship::_Right)
        .Add("_MinX", &Ship::_MinX)
        .Add("_MaxX", &Ship::_MaxX);
}

void Ship::Start() {
    StartRoutine(StartUp());
}

eng::Routine Ship::StartUp() {
    // One frame, so the level's car exists and the triggers' relays can be attached.
    co_await eng::WaitFrame();
    if (Car* car = MS_Exp::LevelCar()) m_CarBody = car->Chassis();
    if (_Left) _Left->SetActive(false);
    if (_Right) _Right->SetActive(true);
    auto board = [this](eng::Object& t, eng::Collider2D& other) { OnBoard(t, other); };
    for (eng::Object* trigger : {_Left.Get(), _Right.Get()}) {
        if (!trigger) continue;
        auto* relay = Collider2DEvent::Attach(*trigger);
        relay->Event_TriggerEnter2D.Add(*this, board);
        relay->Event_TriggerStay2D.Add(*this, board);
    }
    if (_ExitTri) {
        auto* relay = Collider2DEvent::Attach(*_ExitTri);
        relay->Event_TriggerExit2D.Add(
            *this, [this](eng::Object& t, eng::Collider2D& other) { OnExitStage(t, other); });
        relay->Event_TriggerStay2D.Add(
            *this, [this](eng::Object& t, eng::Collider2D& other) { OnStayStage(t, other); });
    } else {
        eng::Log::Warning("Ship: no landing-stage trigger on " + GetObject().Name());
    }
    eng::Gestures::AddFingerDown(*this, &Ship::OnFingerDown);
    eng::Gestures::AddFingerUp(*this, &Ship::OnFingerUp);
    co_await eng::WaitSeconds(IgnoreAfterSeconds);
    IgnoreColliders();
}

void Ship::IgnoreColliders() {
    auto* own = GetObject().GetComponent<eng::Collider2D>();
    if (!own) return;
    for (const eng::Ref<eng::Object>& other : _Ignores) {
        if (!other) continue;
        std::vector<eng::Collider2D*> colliders;
        other->GetComponents(colliders);
        for (eng::Collider2D* c : colliders)
            eng::Physics2D::IgnoreCollision(*own, *c);
    }
}

eng::Rigidbody2D* Ship::Body() const {
    return GetObject().GetComponent<eng::Rigidbody2D>();
}

float Ship::X() const {
    return GetTransform().Position().x;
}

void Ship::SetState(ShipState s) {
    if (s == m_ShipState) return;
    // Set first: making the body static ends its trigger contacts at once, and their handlers ask
    // for `Wait` again.
    m_ShipState = s;
    Car* car = MS_Exp::LevelCar();
    eng::Rigidbody2D* body = Body();
    if (s == ShipState::Move) {
        if (_Left) _Left->SetActive(false);
        if (_Right) _Right->SetActive(false);
        if (body) body->SetBodyType(eng::RigidbodyType2D::Dynamic);
        // Off the dock it came from: a boat tied up by the landing-stage marker lies a little off
        // the dock's exact x, and must still head for the other side.
        float x = X();
        m_Direction = std::abs(x - _MinX) < std::abs(x - _MaxX) ? ShipDirection::Right : ShipDirection::Left;
        if (car) {
            car->SetDriveState(DriveState::Brake);
            car->SetControlMode(ControlMode::LostControl);
            car->GetTransform().SetParent(&GetTransform());
        }
        return;
    }
    if (body) body->SetBodyType(eng::RigidbodyType2D::Static);
    // The boarding trigger of the side it lies at is armed, however it tied up.
    float x = X();
    ArmBoarding(std::abs(x - _MaxX) < std::abs(x - _MinX));
    if (car) {
        car->GetTransform().SetParent(nullptr);
        car->SetControlMode(ControlMode::PlayerControl);
        // A finger held all the way across drives the car ashore.
        car->ResumeFromFingers();
    }
}

void Ship::ArmBoarding(bool atRight) {
    if (_Left) _Left->SetActive(atRight);
    if (_Right) _Right->SetActive(!atRight);
}

void Ship::Dock(float x, bool atRight) {
    ArmBoarding(atRight);
    eng::Vector3 p = GetTransform().Position();
    GetTransform().SetPosition({x, p.y, p.z});
    SetState(ShipState::Wait);
}

void Ship::FixedUpdate() {
    if (m_ShipState != ShipState::Move) return;
    float x = X();
    if (x < _MinX) {
        Dock(_MinX, false);
        return;
    }
    if (x > _MaxX) {
        Dock(_MaxX, true);
        return;
    }
    eng::Rigidbody2D* body = Body();
    if (!body || m_Direction == ShipDirection::Inertia) return;
    float push = PushPerMass * body->Mass();
    body->AddForce({m_Direction == ShipDirection::Right ? push : -push, 0});
}

void Ship::OnFingerDown(const eng::FingerEvent& e) {
    if (m_ShipState != ShipState::Move) return;
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return;
    eng::Vector3 self = GetTransform().Position();
    float depth = std::abs(self.z - cam->GetTransform().Position().z);
    eng::Vector3 world = cam->ScreenToWorldPoint({e.position.x, e.position.y, depth});
    if (world.x < self.x)
        m_Direction = ShipDirection::Left;
    else if (world.x > self.x)
        m_Direction = ShipDirection::Right;
}

void Ship::OnFingerUp(const eng::FingerEvent&) {
    if (m_ShipState == ShipState::Move) m_Direction = ShipDirection::Inertia;
}

void Ship::OnBoard(eng::Object& trigger, eng::Collider2D& other) {
    if (m_ShipState != ShipState::Wait || !MS_Exp::IsLevelCarBody(other)) return;
    // Only a car driving onto the boat boards it. The car that just crossed still stands in the
    // trigger armed at its arrival, and would otherwise be carried straight back.
    float vx = m_CarBody ? m_CarBody->Velocity().x : 0;
    bool boarding = &trigger == _Right.Get() ? vx > BoardingSpeed : vx < -BoardingSpeed;
    if (boarding) SetState(ShipState::Move);
}

void Ship::OnExitStage(eng::Object&, eng::Collider2D& other) {
    if (other.GetObject().Tag() == "ShipPos") SetState(ShipState::Wait);
}

void Ship::OnStayStage(eng::Object&, eng::Collider2D& other) {
    if (other.GetObject().Tag() != "ShipPos" || !m_CarBody) return;
    float vx = m_CarBody->Velocity().x;
    if (vx > LandingSpeed) m_CarBody->AddForce({-LandingBrake * vx, 0});
}
