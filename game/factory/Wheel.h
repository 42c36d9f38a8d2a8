#pragma once
// A wheel of the factory: standing on its shelf at the wheel station, or mounted on the car model.
// Its template is a root (the holder) with this wheel and its stand `_Bottom`; the wheel has a 2D
// rigid body (kinematic on the shelf) and a 2D collider (a trigger on the shelf). Dragged onto one
// of the car's wheel slots it replaces that wheel; let go elsewhere it falls away and vanishes with
// its holder 2 s later. A fresh wheel of the same kind rises onto the shelf as soon as one is taken.
// A mounted wheel takes no presses: it is only ever replaced.
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/factory/DragObject.h"
#include "game/factory/DragState.h"
#include "game/factory/ShowState.h"

#include <string>
#include <vector>

namespace eng {
class Object;
class SpriteRenderer;
} // namespace eng

class Wheel : public DragObject {
public:
    using Base = DragObject;
    static constexpr const char* TypeName = "Wheel";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Wheel>& f);

    /// Distance from its shelf place beyond which a held wheel counts as taken.
    static constexpr float DragThreshold = 2;
    /// Seconds a dropped wheel falls before it goes with its holder.
    static constexpr float DropSeconds = 2;
    /// Seconds a fade of the show state takes.
    static constexpr float FadeSeconds = 0.3f;
    /// Sorting order of a mounted wheel (over the body and its decorations).
    static constexpr int MountedOrder = 76;

    /// The stand under the wheel on the shelf.
    eng::Ref<eng::Object> _Bottom;
    /// Wheel kind: index of the factory's wheel templates and shelf slots.
    int _ID = 0;

    DragState GetState() const { return m_State; }
    /// Runs the entry action of `s` (nothing when it is the current state), then holds it.
    void SetState(DragState s);
    ShowState GetShowState() const { return m_ShowState; }
    /// Fades the wheel out (`Disappear`) or back in (`Appear`) in 0.3 s; nothing when unchanged.
    void SetShowState(ShowState s);
    /// The template root the wheel was created in, while it stands on the shelf.
    eng::Object* Holder() const { return m_Holder.Get(); }

    /// Remembers its shelf place and holder.
    void Start() override;
    /// Picked up (down) with one finger; released (that finger's up) it takes the slot it is near,
    /// goes home when it never left the shelf, or falls.
    void OnPress(bool pressed) override;
    /// Follows the finger, fading the mounted wheel it would replace.
    void OnDrag(eng::Vector2 delta) override;

private:
    /// Falling, flying onto the car, mounted or going: fingers no longer move it.
    bool IgnoresFingers() const;
    void Release();
    void EnterCarry();
    void EnterPreDrag();
    void EnterDrag();
    void EnterDrop();
    void EnterBinding();
    void EnterDestroy();
    /// A new wheel of the same kind rises onto the shelf slot.
    void SpawnReplacement();
    void SetSortingOrder(int order);
    void AddSortingOrder(int delta);

    ShowState m_ShowState = ShowState::Appear;
    DragState m_State = DragState::Carry;
    eng::Vector3 m_HomePos;
    eng::Ref<eng::Object> m_Holder;
    eng::Ref<eng::SpriteRenderer> m_Renderer;
};
