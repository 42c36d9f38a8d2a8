#pragma once
// A swinging double door across the road: a car that comes slowly (below speed 8) pushes it open
// for 6 s; a fast one meets it closed.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class HingeJoint2D;
class Object;
} // namespace eng

class DouDoor : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "DouDoor";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<DouDoor>& f);
    static constexpr float OpenBelowSpeed = 8;
    static constexpr float OpenSeconds = 6;
    static constexpr float SwingDegrees = 120;

    /// Objects whose colliders the wings pass through (the ground under them, say).
    std::vector<eng::Ref<eng::Object>> _IgnoreColliders;
    eng::Ref<eng::HingeJoint2D> _LeftJoint;
    eng::Ref<eng::HingeJoint2D> _RightJoint;

    void Open();
    void Close();
    bool IsOpen() const { return m_IsOpen; }

    void Start() override;
    void Update() override;
    void OnCarTouch(eng::Object& self, eng::Collider2D& other);

private:
    void IgnoreWingCollisions();
    bool m_IsOpen = false;
    float m_IgnoreIn = 1;
    float m_CloseIn = 0;
};
