#pragma once
// A tipping plank (its own rigid body and collider, tagged "SingleBridge"): the car passing its left
// trigger makes it drop, and landing on it while it is tilted plays "rotate_down".
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
struct Collision2D;
} // namespace eng

class SingleBridge : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "SingleBridge";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<SingleBridge>& f);

    /// Tilt beyond which a landing sounds, degrees either way.
    static constexpr float TiltedAngle = 5;
    static constexpr float DropGravityScale = 5;

    /// Object whose collider the plank passes through.
    eng::Ref<eng::Object> _Ignore;
    /// The car entering it makes the plank drop.
    eng::Ref<eng::Object> _LeftTri;

    /// The plank's tilt about the view axis, degrees in (-180, 180].
    float Tilt() const;

    void Start() override;

private:
    void IgnoreCollider();
    void OnLeftTrigger(eng::Object& self, eng::Collider2D& other);
    void OnLanding(eng::Object& self, const eng::Collision2D& c);
};
