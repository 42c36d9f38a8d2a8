#pragma once
// A decoration of the factory: a rocket (with its animated flame), a smoke, a prop or a top light,
// waiting on its station or mounted on the car model. Its template carries this component and a
// trigger collider (what the finger presses) on the root, a recognition point `_RecPos` (a child
// with a small trigger) and a recognition range `_RecRange` (a larger trigger).
//
// Rockets, smokes and props let go with their point on the body stay where they are; with only
// their range on it they slide onto the nearest body edge first; elsewhere they fall and vanish.
// Top lights go onto the model's one anchor on the roof. Mounted decorations can be picked up again,
// moved along the body or pulled off; painting is paused while one is held. Only the finger that
// picked a decoration up moves it and lets it go.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/DecorateData.h"
#include "game/factory/DecorateKind.h"
#include "game/factory/DragObject.h"
#include "game/factory/DragState.h"
#include "game/factory/ShowState.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
class SpriteRenderer;
} // namespace eng
class CarModel;

class Decorate : public DragObject {
public:
    using Base = DragObject;
    static constexpr const char* TypeName = "Decorate";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Decorate>& f);

    /// Sorting order of a mounted top light.
    static constexpr int TopLightOrder = 34;
    /// Scale of a decoration mounted on the body.
    static constexpr float MountedScale = DecorateData::MountedScale;
    /// Distance from its station beyond which a held decoration counts as taken.
    static constexpr float DragThreshold = 2;
    /// Length of the rays that find the body's nearest edge.
    static constexpr float RayLength = 100;
    /// How far inside the body edge a sliding decoration's point ends.
    static constexpr float SnapInset = 0.1f;
    /// Seconds the slide onto the body takes.
    static constexpr float SnapSeconds = 0.3f;
    /// Sorting orders a mounted decoration rises while it is held again.
    static constexpr int HeldAgainRise = 50;

    DecorateKind _Type = DecorateKind::Rocket;
    /// The contact point: a child with a small trigger; its height orders the mounted decorations.
    eng::Ref<eng::Object> _RecPos;
    /// A child with a larger trigger around the decoration.
    eng::Ref<eng::Object> _RecRange;
    /// Layers the snapping rays hit (the car body's).
    int _LayerMask = 0;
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
    /// The recognition point is on the car body / the recognition range touches it.
    bool PointOnBody() const { return m_PointOnBody; }
    bool RangeOnBody() const { return m_RangeOnBody; }

    /// Where the eight rays from `from` (in this order: right, left, up, down, then the diagonals
    /// up-right, up-left, down-right, down-left) first meet a collider of `layerMask` within
    /// `length`; the nearest wins and the earlier ray wins a tie. Nothing when no ray hits.
    static std::optional<eng::Vector2> NearestEdge(eng::Vector2 from, unsigned layerMask, float length);

    /// Drops its own rigid body, remembers its station and watches its point and range.
    void Start() override;
    /// Picked up with one finger: from its station, or off the car.
    void OnPress(bool pressed) override;
    /// Follows the holding finger.
    void OnDrag(eng::Vector2 delta) override;

private:
    void PressDown();
    void PressUp();
    void Release();
    void ReleaseTopLight();
    void WatchBody();
    void EnterCarry();
    void EnterPreDrag();
    void EnterDrag(DragState previous);
    void EnterDrop();
    void EnterBinding(DragState previous);
    void EnterDestroy();
    /// Slides the recognition point just inside the nearest body edge, then mounts; with no edge
    /// found it falls like one let go away from the car.
    void SnapToBody();
    void ShowTopLightHint(bool on) const;
    void AddSortingOrder(int delta);
    CarModel* Model() const;

    DragState m_State = DragState::Carry;
    ShowState m_ShowState = ShowState::Appear;
    eng::Vector3 m_HomePos;
    eng::Ref<eng::Object> m_HomeParent;
    bool m_PointOnBody = false;
    bool m_RangeOnBody = false;
};
