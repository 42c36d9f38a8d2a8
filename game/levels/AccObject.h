#pragma once
// An accelerator pad: while a wheel of the car rolls over it the pad's way, it pushes the car on
// every physics step. The optional strip before it presses the car onto the track.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/levels/AccDirection.h"

namespace eng {
class Object;
struct Collision2D;
} // namespace eng

class AccObject : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "AccObject";
    static void Describe(eng::Fields<AccObject>& f);

    /// Downward push of the strip before the pad, in the car body's frame.
    static constexpr float PressForce = 80000;

    AccDirection _Direction = AccDirection::Right;
    float _Force = 0.8f;
    /// Optional object with a collider before the pad.
    eng::Ref<eng::Object> _PreAcc;

    void Start() override;

private:
    void OnPad(eng::Object& self, const eng::Collision2D& c);
    void OnPreAcc(eng::Object& self, const eng::Collision2D& c);
};
