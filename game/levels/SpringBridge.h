#pragma once
// The spring bridge: a deck hung on springs that throws a car driving (or falling) onto it. The coil
// pictures follow the deck while it is in view; after a throw it needs 3 s to be ready again.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Collider2D;
class Object;
class Rigidbody2D;
class SpriteRenderer;
} // namespace eng

class SpringBridge : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "SpringBridge";
    static void Describe(eng::Fields<SpringBridge>& f);

    static constexpr float RearmSeconds = 3;
    /// Deck mass while it gives under the car (launch armed but not taken).
    static constexpr float RestMass = 300;
    /// Deck mass for the moment it sinks before the throw.
    static constexpr float SinkMass = 10;

    /// Coil pictures in pairs, for the two sides.
    std::vector<eng::Ref<eng::Object>> _LeftSprings;
    std::vector<eng::Ref<eng::Object>> _RightSprings;
    /// The car entering it arms the launch.
    eng::Ref<eng::Object> _EnterTri;
    /// Lower end of the springs.
    eng::Ref<eng::Object> _Bottom;
    /// The deck, with its rigid body hung on spring joints.
    eng::Ref<eng::Object> _Bridge;
    /// The coils are laid out only while it is visible.
    eng::Ref<eng::SpriteRenderer> _BridgeSprite;
    /// Deck mass during the throw.
    float _UpMass = 20000;
    /// Impulse given to the car's body at the throw.
    eng::Vector2 _AddForce;
    /// Also throw a car that falls onto the bridge.
    bool _DownTri = false;

    /// Whether the coil lists can be laid out (pairs, and as many on the right as on the left).
    bool LayoutValid() const { return m_LayoutValid; }
    float LastLaunchTime() const { return m_LastLaunchTime; }

    void Start() override;
    /// Lays the coils out along the deck's height while the deck is in view.
    void FixedUpdate() override;

private:
    void OnEnter(eng::Object& self, eng::Collider2D& other);
    void Launch(bool falling);
    void SetDeckMass(float mass);
    eng::Rigidbody2D* Deck() const;

    float m_LeftX = 0;
    float m_RightX = 0;
    float m_LastLaunchTime = 0;
    bool m_HasLaunched = false;
    bool m_LayoutValid = false;
};
