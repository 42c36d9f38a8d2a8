/*
 * Throws the level car off a sprung deck by changing the deck's mass and then pushing the car.
 * Start checks the coil lists once and hooks the entry trigger; an entry that is fast or falling
 * enough makes the deck light, then heavy, and then gives the car its impulse, through two delayed
 * calls. Separately, each physics step spreads the coil pictures between deck and bottom, provided
 * Start found the layout valid.
 */
#include "game/levels/SpringBridge.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

#include <string>

void SpringBridge::Describe(eng::Fields<SpringBridge>& f) {
    f.Add("_LeftSprings", &SpringBridge::_LeftSprings)
        .Add("_RightSprings", &SpringBridge::_RightSprings)
        .Add("_EnterTri", &SpringBridge::_EnterTri)
        .Add("_Bottom", &SpringBridge::_Bottom)
        .Add("_Bridge", &SpringBridge::_Bridge)
        .Add("_BridgeSprite", &SpringBridge::_BridgeSprite)
        .Add("_UpMass", &SpringBridge::_UpMass)
        .Add("_AddForce", &SpringBridge::_AddForce)
        .Add("_DownTri", &SpringBridge::_DownTri);
}

void SpringBridge::Start() {
    // Coils come in pairs and the right side follows the left one's spacing: any other layout
    // would place coils that are not there.
    size_t left = _LeftSprings.size(), right = _RightSprings.size();
    m_LayoutValid = left >= 2 && left % 2 == 0 && right >= left && right % 2 == 0 && _Bridge && _Bottom;
    for (auto& coil : _LeftSprings)
        m_LayoutValid = m_LayoutValid && bool(coil);
    for (auto& coil : _RightSprings)
        m_LayoutValid = m_LayoutValid && bool(coil);
    if (m_LayoutValid) {
        // The first coil of each side gives the x for that whole side, as FixedUpdate overwrites
        // the positions of the coils it places.
        m_LeftX = _LeftSprings[0]->GetTransform().Position().x;
        m_RightX = _RightSprings[0]->GetTransform().Position().x;
    } else {
        eng::Log::Warning("SpringBridge: coils of " + GetObject().Name() + " not laid out (" +
                          std::to_string(left) + " left, " + std::to_string(right) +
                          " right; they come in pairs, as many right as left)");
    }
    if (_EnterTri)
        Collider2DEvent::Attach(_EnterTri.Get())
            ->Event_TriggerEnter2D.Add(
                *this, [this](eng::Object& self, eng::Collider2D& other) { OnEnter(self, other); });
    else
        eng::Log::Warning("SpringBridge: no entry trigger on " + GetObject().Name());
}

void SpringBridge::FixedUpdate() {
    if (!m_LayoutValid || !_BridgeSprite || !_BridgeSprite->IsVisible() || !_Bridge || !_Bottom) return;
    float deckY = _Bridge->GetTransform().Position().y;
    // Height of one coil pair's share of the gap. With four left coils, the deck at 4 and the
    // bottom at 0 it is 2, so the pairs sit at 3 and 1, the middles of their shares.
    float a = (deckY - _Bottom->GetTransform().Position().y) / float(_LeftSprings.size() / 2);
    auto place = [&](std::vector<eng::Ref<eng::Object>>& coils, float x) {
        for (size_t i = 0; i + 1 < coils.size() && i + 1 < _LeftSprings.size(); i += 2) {
            eng::Vector3 p{x, deckY - a / 2 - a * float(i) / 2, 0};
            coils[i]->GetTransform().SetPosition(p);
            coils[i + 1]->GetTransform().SetPosition(p);
        }
    };
    place(_LeftSprings, m_LeftX);
    place(_RightSprings, m_RightX);
}

eng::Rigidbody2D* SpringBridge::Deck() const {
    return _Bridge ? _Bridge->GetComponent<eng::Rigidbody2D>() : nullptr;
}

void SpringBridge::SetDeckMass(float mass) {
    if (eng::Rigidbody2D* deck = Deck()) deck->SetMass(mass);
}

void SpringBridge::OnEnter(eng::Object&, eng::Collider2D& other) {
    if (!MS_Exp::IsLevelCarBody(other)) return;
    Car* car = MS_Exp::LevelCar();
    eng::Vector2 v = car->Chassis()->Velocity();
    bool falling = v.y < -3;
    float now = eng::Time::TimeSinceStart();
    // m_HasLaunched lets the first launch through even in the first 3 s, when the start value 0 of
    // m_LastLaunchTime would look like a recent launch.
    bool rearmed = !m_HasLaunched || now - m_LastLaunchTime > RearmSeconds;
    // Entering at x speed 1 and y speed -4 launches only with _DownTri set; at x speed 3 it
    // launches either way.
    if ((v.x > 2 || (_DownTri && falling)) && rearmed) {
        m_HasLaunched = true;
        m_LastLaunchTime = now;
        Launch(falling);
        return;
    }
    SetDeckMass(RestMass);
}

void SpringBridge::Launch(bool falling) {
    SetDeckMass(SinkMass);
    MgrTool* tool = App::Tool();
    if (!tool) return;
    eng::Ref<SpringBridge> self(this);
    // Fixed at entry: an _AddForce of (0, 100) becomes (0, 30) for a falling car.
    eng::Vector2 impulse = _AddForce * (falling ? 0.3f : 1.0f);
    tool->DelayCall(0.5f, [self, impulse] {
        if (!self) return;
        // The deck keeps this mass after the throw until another entry changes it.
        self->SetDeckMass(self->_UpMass);
        if (MgrTool* t = App::Tool())
            t->DelayCall(0.1f, [impulse] {
                // The car is looked up again at the throw, as it may be gone by then.
                if (Car* car = MS_Exp::LevelCar(); car && car->Chassis())
                    car->Chassis()->AddForce(impulse, eng::ForceMode2D::Impulse);
            });
    });
}
