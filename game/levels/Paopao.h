#pragma once
// A big bubble that catches the car and carries it: while it waits at its spot the car's body
// driving into it is caught (the car hangs in it under the bubble's control); its animation then
// floats it away and bursts it (End), which always hands the car back to the child. Caught or not,
// a bubble catches again only once its animation has brought a fresh one back (Arm).
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
} // namespace eng
class Car;

class Paopao : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Paopao";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Paopao>& f);
    static void Messages(eng::MessageTable<Paopao>& m);

    /// How far (world units) from its start x the bubble still counts as waiting at its spot.
    static constexpr float SpotTolerance = 0.01f;
    static constexpr float EmptyPopVolume = 0.5f;
    /// Seconds after letting the car go before a finger still held drives it again.
    static constexpr float ResumeAfter = 1.2f;
    /// Turn rate towards upright of a held car, degrees a second per degree of tilt.
    static constexpr float UprightRate = 1.5f;

    /// Seconds before its animation starts.
    float _Delay = 0;

    /// The burst: lets the car go (if it holds it) with a pop while on screen.
    void End();
    /// A fresh bubble is back at its spot and may catch the car.
    void Arm() { m_Armed = true; }
    bool Armed() const { return m_Armed; }
    Car* CaughtCar() const { return m_Car.Get(); }
    eng::Vector3 StartPosition() const { return m_StartPos; }

    void Awake() override;
    /// Back to its spot, the animation held for `_Delay`, and the trigger subscribed.
    void Start() override;
    /// A bubble switched off or removed while holding the car gives it back.
    void OnDisable() override;
    /// Turns the car it holds gently back upright, so it floats rather than tumbles.
    void FixedUpdate() override;

private:
    void OnTouch(eng::Object& self, eng::Collider2D& other);
    void Release();
    bool Visible() const;

    eng::Vector3 m_StartPos;
    eng::Ref<Car> m_Car;
    bool m_Armed = true;
};
