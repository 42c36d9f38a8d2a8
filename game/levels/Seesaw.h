#pragma once
// A seesaw with a rock above it: a car driving past the trigger before it drops the rock, which
// tips the beam; the rock is parked again (invisible, kinematic, no collider) 2.3 s after the drop.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
struct Collision2D;
} // namespace eng

class Seesaw : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Seesaw";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Seesaw>& f);

    static constexpr float FallSeconds = 2;
    static constexpr float FadeSeconds = 0.3f;

    /// The car entering it with some speed drops the rock.
    eng::Ref<eng::Object> _EnterTri;
    /// The rock: rigid body, collider and a fadeable sprite.
    eng::Ref<eng::Object> _Ball;
    /// The beam.
    eng::Ref<eng::Object> _Body;

    /// Puts the rock back at its start and lets it fall.
    void DropBall();
    /// Hides the rock and takes it out of the physics.
    void ParkBall();

    void Start() override;

private:
    void OnEnter(eng::Object& self, eng::Collider2D& other);
    void OnBallHit(eng::Object& self, const eng::Collision2D& c);

    eng::Vector3 m_BallStart;
};
