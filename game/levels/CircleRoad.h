#pragma once
// The loop-the-loop. Entering it switches the car's gravity off (it sticks to the road and pushes
// itself round) and stiffens the suspension; the flap at the bottom switches so that a car coming
// round goes on out of the loop instead of round again; leaving gives gravity and the fingers back.
// Only the wheels run on the loop: the body passes through the road and the flap.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/levels/PoleSide.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
} // namespace eng

class CircleRoad : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CircleRoad";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<CircleRoad>& f);

    static constexpr float RightAngle = 19;
    static constexpr float LeftAngle = 147;

    eng::Ref<eng::Object> _Pole;
    eng::Ref<eng::Object> _PoleModeTriLeft;
    eng::Ref<eng::Object> _PoleModeTriRight;
    eng::Ref<eng::Object> _EnterTrigger;
    eng::Ref<eng::Object> _ExitTriLeft;
    eng::Ref<eng::Object> _ExitTriRight;
    eng::Ref<eng::Object> _PreEnterTriLeft;
    eng::Ref<eng::Object> _PreEnterTriRight;
    /// The loop's road collider.
    eng::Ref<eng::Object> _Road;

    /// Turns the flap; nothing when it already points that way.
    void SetPoleSide(PoleSide p);
    PoleSide GetPoleSide() const { return m_PoleSide; }

    void Start() override;

private:
    void Subscribe(eng::Object* trigger, void (CircleRoad::*handler)());
    void IgnoreBodyContacts();
    void Enter();
    void Exit();
    void PoleLeft() { SetPoleSide(PoleSide::Left); }
    void PoleRight() { SetPoleSide(PoleSide::Right); }

    PoleSide m_PoleSide = PoleSide::Right;
};
