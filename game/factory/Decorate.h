#pragma once
// A decoration of the factory: a rocket (with its animated flame), a smoke, a prop or a top light,
// waiting on its station or mounted on the car model. Its template carries this component on the
// root, a recognition point `_RecPos` (a child with a small trigger) and a recognition range
// `_RecRange` (a larger trigger). Mounting, taking off and removing go through the states below,
// which keep the factory's stock and drawing order up to date; the finger's drag builds on them.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/factory/DecorateKind.h"
#include "game/factory/DragState.h"
#include "game/factory/ShowState.h"

namespace eng {
class Object;
class SpriteRenderer;
} // namespace eng

class Decorate : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Decorate";
    static void Describe(eng::Fields<Decorate>& f);

    /// Sorting order of a mounted top light.
    static constexpr int TopLightOrder = 34;
    /// Scale of a decoration mounted on the body.
    static constexpr float MountedScale = 0.9f;

    DecorateKind _Type = DecorateKind::Rocket;
    /// The contact point: a child with a small trigger; its height orders the mounted decorations.
    eng::Ref<eng::Object> _RecPos;
    /// A child with a larger trigger around the decoration.
    eng::Ref<eng::Object> _RecRange;
    /// Index in the template list of its kind.
    int _ID = 0;

    DragState GetState() const { return m_State; }
    /// Runs the entry action of `s` (nothing when it is the current state), then holds it.
    void SetState(DragState s);
    ShowState GetShowState() const { return m_ShowState; }
    /// Fades the decoration out (`Disappear`) or back in (`Appear`) in 0.3 s; nothing when unchanged.
    void SetShowState(ShowState s);

    /// The sprite drawn for the decoration; the one the factory's re-sort orders.
    eng::SpriteRenderer* Renderer() const;
    /// A rocket's flame (the first object with an animator below it); nullptr for other kinds.
    eng::Object* Flame() const;

    /// Drops its own rigid body and remembers its station.
    void Start() override;

private:
    void EnterCarry();
    void EnterPreDrag();
    void EnterDrag(DragState previous);
    void EnterDrop();
    void EnterBinding(DragState previous);
    void EnterDestroy();
    void AddSortingOrder(int delta);

    DragState m_State = DragState::Carry;
    ShowState m_ShowState = ShowState::Appear;
    eng::Vector3 m_HomePos;
    eng::Ref<eng::Object> m_HomeParent;
};
