#pragma once
// A canal lock: a car driving into the chamber while the water is low has the gates close behind it
// (0.5 s), then the water rises for 5 s and carries the car, braked and out of the child's hands, up
// to the upper road. Triggers the car
// passes on either side reset gates and water at once for the next car; they are ignored while the
// water rises.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/levels/LockKinds.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
} // namespace eng

class ShuiZha : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ShuiZha";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<ShuiZha>& f);
    static constexpr float DoorSeconds = 0.5f;
    static constexpr float RiseSeconds = 5;

    /// The lock's water (its body and the floor the car rides on), moved up and down.
    eng::Ref<eng::Object> _Water;
    eng::Ref<eng::Object> _UpTri;
    eng::Ref<eng::Object> _DownTri;
    eng::Ref<eng::Object> _MidTri; ///< optional
    std::vector<eng::Ref<eng::Object>> _Doors;
    /// Inside the chamber: starts the lift.
    eng::Ref<eng::Object> _WaterTri;
    /// Local y of the water at each level, and of the gates open and closed.
    float _WaterUpPos = 0;
    float _WaterDownPos = 0;
    float _WaterMidPos = 0;
    float _DoorUpPos = 0;
    float _DoorDownPos = 0;

    /// Puts the water at a level, or starts the rise (`MoveUp`); nothing when `w` is the state now.
    void SetWater(LockWaterState w);
    LockWaterState GetWater() const { return m_WaterState; }
    /// Opens or closes the gates at once, or slides them shut (`MoveDown`); nothing when `d` is the
    /// state now.
    void SetDoors(LockDoorState d);
    LockDoorState GetDoors() const { return m_DoorState; }

    void Start() override;
    void OnUpTri(eng::Object& trigger, eng::Collider2D& other);
    void OnDownTri(eng::Object& trigger, eng::Collider2D& other);
    void OnMidTri(eng::Object& trigger, eng::Collider2D& other);
    void OnWaterTri(eng::Object& trigger, eng::Collider2D& other);

private:
    void Reset(LockDoorState doors, LockWaterState water);
    void PlaceWater(float y);
    void SetWaterTriggers(bool enabled);
    void EndRise();

    LockWaterState m_WaterState = LockWaterState::Up;
    LockDoorState m_DoorState = LockDoorState::Up;
    std::vector<eng::Ref<eng::Collider2D>> m_WaterColliders;
};
