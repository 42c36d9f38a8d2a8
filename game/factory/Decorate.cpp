/*
 * Runs a decoration as a state machine: finger events choose the next state, SetState runs that
 * state's entry action, and delayed calls lead on from there. From its station it goes through
 * Carry, PreDrag and Drag; letting go leads to Binding on the car, to PreBinding for a slide onto
 * it, or to Drop and then Destroy. Trigger contacts keep two flags that decide this for all kinds
 * but the top light, which asks the car model for a slot instead. The builder is told when a
 * decoration is taken, bound or removed.
 */
#include "game/factory/Decorate.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ScaleTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/factory/CarModel.h"
#include "game/factory/DelayOn.h"
#include "game/factory/MS_Builder.h"
#include "game/levels/Collider2DEvent.h"

#include <array>

namespace {

constexpr const char* BodyName = "CarBody";

void PlaySound(const char* name) {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot(name, 1, 1);
}

/// Watches `part`'s trigger for the car body, keeping `flag` up while they touch.
void WatchForBody(eng::Object* part, Decorate& owner, bool& flag) {
    Collider2DEvent* relay = Collider2DEvent::Attach(part);
    if (!relay) return;
    // The handlers write straight into the caller's variable, so `flag` has to live as long as
    // `owner`; here both flags are members of the owner.
    relay->Event_TriggerEnter2D.Add(owner, [&flag](eng::Object&, eng::Collider2D& other) {
        if (other.GetObject().Name() == BodyName) flag = true;
    });
    relay->Event_TriggerExit2D.Add(owner, [&flag](eng::Object&, eng::Collider2D& other) {
        if (other.GetObject().Name() == BodyName) flag = false;
    });
}

} // namespace

void Decorate::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"factory_press", "confirm_studio"});
}

void Decorate::Describe(eng::Fields<Decorate>& f) {
    f.Add("_Type", &Decorate::_Type)
        .Add("_RecPos", &Decorate::_RecPos)
        .Add("_RecRange", &Decorate::_RecRange)
        .Add("_LayerMask", &Decorate::_LayerMask)
        .Add("_ID", &Decorate::_ID);
}

void Decorate::Start() {
    // At rest it has no body of its own; EnterDrag adds one when the decoration is taken.
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) eng::DestroyImmediate(body);
    // Kept in the parent's space, so it stays right if the station moves; every comparison with it
    // has to be made in that space.
    m_HomePos = GetTransform().LocalPosition();
    m_HomeParent = GetObject().Parent();
    if (_Type != DecorateKind::Toplight) WatchBody();
}

void Decorate::WatchBody() {
    WatchForBody(_RecPos.Get(), *this, m_PointOnBody);
    WatchForBody(_RecRange.Get(), *this, m_RangeOnBody);
}

CarModel* Decorate::Model() const {
    MS_Builder* builder = MS_Builder::Current();
    return builder ? builder->_CarModel.Get() : nullptr;
}

eng::SpriteRenderer* Decorate::Renderer() const {
    return GetObject().GetComponent<eng::SpriteRenderer>();
}

eng::Object* Decorate::Flame() const {
    if (_Type != DecorateKind::Rocket) return nullptr;
    // The search begins at the children, so an animator on the decoration itself is not taken for
    // the flame.
    for (eng::Transform* child : GetTransform().Children())
        if (auto* animator = child->GetObject().GetComponentInChildren<eng::Animator>(true))
            return &animator->GetObject();
    return nullptr;
}

void Decorate::SetShowState(ShowState s) {
    if (s == m_ShowState) return;
    m_ShowState = s;
    eng::Tween::Stop(GetObject());
    eng::TweenAlpha::Begin(GetObject(), 0.3f, s == ShowState::Disappear ? 0.0f : 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Fingers

void Decorate::OnPress(bool pressed) {
    // A falling or flying decoration cannot be caught.
    if (m_State == DragState::Drop || m_State == DragState::PreBinding || m_State == DragState::Destroy)
        return;
    if (pressed)
        PressDown();
    else
        PressUp();
}

void Decorate::PressDown() {
    // BasePress comes last in this method, so until then IsFreeToPress still tells whether another
    // finger is holding the decoration.
    if (!IsFreeToPress()) return; // a second finger on a held decoration
    if (_Type == DecorateKind::Toplight) ShowTopLightHint(true);
    if (m_State == DragState::Binding) {
        if (_Type == DecorateKind::Toplight) {
            // Pulled off the roof it is no longer the car's light, in the model nor in the record,
            // until it is mounted again.
            if (CarModel* model = Model(); model && model->_TopLight.Get() == this) model->_TopLight.Reset();
            if (MgrData* data = App::Data(); data && data->_Car) data->_Car->_TopLightID = -1;
        } else {
            eng::ScaleTween::Begin(GetObject(), 0.15f, eng::Vector3::One());
        }
        // A top light mounted at order 34 is drawn at 84 while held; EnterBinding sets it to 34
        // again.
        AddSortingOrder(HeldAgainRise);
        SetState(DragState::Drag);
    } else if (m_State == DragState::Carry) {
        // Not yet taken from the station: that happens once OnDrag has moved it beyond
        // DragThreshold.
        SetState(DragState::PreDrag);
    }
    BasePress(true);
}

void Decorate::PressUp() {
    if (!IsHoldingTouch()) return; // another finger's release
    if (MS_Builder* builder = MS_Builder::Current()) builder->ResumePainting();
    if (_Type == DecorateKind::Toplight) ShowTopLightHint(false);
    // The hold ends before the state changes, but after the check above, which needs it to
    // recognise the finger.
    BasePress(false);
    if (m_State == DragState::PreDrag)
        SetState(DragState::Carry);
    else if (m_State == DragState::Drag)
        Release();
}

// The point is asked before the range: with both on the body the decoration stays exactly where it
// was let go, and only a range contact alone starts the slide.
void Decorate::Release() {
    if (_Type == DecorateKind::Toplight) {
        ReleaseTopLight();
        return;
    }
    if (m_PointOnBody)
        SetState(DragState::Binding);
    else if (m_RangeOnBody)
        SetState(DragState::PreBinding);
    else
        SetState(DragState::Drop);
}

void Decorate::ReleaseTopLight() {
    CarModel* model = Model();
    // The slot is looked up afresh at the moment of release; without a model, or with any slot
    // other than the two below, the light falls.
    CarModel::CarSlot slot = model ? model->FindLightSlot(*this) : CarModel::CarSlot::None;
    if (slot == CarModel::CarSlot::TopLight || slot == CarModel::CarSlot::FrontLight)
        model->BindTopLight(*this);
    else
        SetState(DragState::Drop);
}

void Decorate::OnDrag(eng::Vector2) {
    if (m_State == DragState::Drop || m_State == DragState::PreBinding || m_State == DragState::Destroy)
        return;
    std::optional<eng::Vector3> offset = DragOffset();
    if (!offset) return;
    GetTransform().SetPosition(GetTransform().Position() + *offset);
    if (CarModel* model = Model()) model->FindLightSlot(*this);
    if (m_State != DragState::PreDrag) return;
    // EnterPreDrag detached the object, so its world position is brought back into the station's
    // space before it is compared with m_HomePos. From a home at (1, 0), being held at (2.5, 0) is
    // 1.5 away and still PreDrag, while (3.5, 0) is 2.5 away and starts the drag.
    eng::Vector3 here = GetTransform().Position();
    if (eng::Object* home = m_HomeParent.Get()) here = home->GetTransform().InverseTransformPoint(here);
    if ((here - m_HomePos).Length() > DragThreshold) SetState(DragState::Drag);
}

void Decorate::ShowTopLightHint(bool on) const {
    CarModel* model = Model();
    if (eng::Object* hint = model ? model->_TopLightHint.Get() : nullptr) hint->SetActive(on);
}

// ---------------------------------------------------------------------------------------------
// States

void Decorate::SetState(DragState s) {
    if (s == m_State) return;
    DragState previous = m_State;
    // Stored before the entry action runs, because an action may change the state itself:
    // SnapToBody goes on to Drop when it finds no edge, and that later state has to remain.
    m_State = s;
    switch (s) {
    case DragState::Carry:
        EnterCarry();
        break;
    case DragState::PreDrag:
        EnterPreDrag();
        break;
    case DragState::Drag:
        EnterDrag(previous);
        break;
    case DragState::Drop:
        EnterDrop();
        break;
    case DragState::PreBinding:
        // A top light is flown in by the car model; the others slide onto the body.
        if (_Type != DecorateKind::Toplight) SnapToBody();
        break;
    case DragState::Binding:
        EnterBinding(previous);
        break;
    case DragState::Destroy:
        EnterDestroy();
        break;
    }
}

void Decorate::EnterCarry() {
    // The parent goes back on first, as m_HomePos is measured in its space. The world position is
    // kept, so the glide home starts where the finger let go.
    if (eng::Object* home = m_HomeParent.Get()) GetTransform().SetParent(&home->GetTransform(), true);
    eng::TweenPosition::Begin(GetObject(), 0.3f, m_HomePos);
    // Takes back the rise of EnterPreDrag once the glide is over. Because it is a difference, a
    // new pickup during the glide still comes out right: +10, +10 and -10 leave the held part 10
    // up.
    DelayOn(*this, 0.3f, [](Decorate& d) { d.AddSortingOrder(-10); });
}

void Decorate::EnterPreDrag() {
    PlaySound("factory_press");
    GetTransform().SetParent(nullptr, true);
    // A glide home may still be running and would pull against the finger.
    if (auto* tween = GetObject().GetComponent<eng::TweenPosition>()) eng::Destroy(tween);
    AddSortingOrder(10);
}

void Decorate::EnterDrag(DragState previous) {
    if (!GetObject().GetComponent<eng::Rigidbody2D>()) {
        // Kinematic, so that the finger alone moves it and gravity has no hold until EnterDrop.
        auto* body = GetObject().AddComponent<eng::Rigidbody2D>();
        body->SetIsKinematic(true);
    }
    MS_Builder* builder = MS_Builder::Current();
    // Coming from PreDrag it has just left its station; otherwise it was pulled off the car.
    if (previous == DragState::PreDrag) {
        if (builder) builder->OnDecorationTaken(*this);
        return;
    }
    // A mounted one pulled off: the finger moving it must not paint the body.
    if (builder) builder->PausePainting();
    if (eng::Object* flame = Flame()) eng::ScaleTween::Begin(*flame, 0.5f, {0, 1, 1});
}

void Decorate::EnterDrop() {
    // The body added for the drag is handed over to gravity. Presses are refused in this state, so
    // nothing interrupts the second until Destroy.
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) {
        body->SetIsKinematic(false);
        body->SetGravityScale(5);
    }
    DelayOn(*this, 1, [](Decorate& d) { d.SetState(DragState::Destroy); });
}

void Decorate::EnterBinding(DragState previous) {
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) eng::DestroyImmediate(body);
    // Bound straight from Carry it was not dragged there by a finger, so no sound confirms it.
    if (previous != DragState::Carry) PlaySound("confirm_studio");
    MS_Builder* builder = MS_Builder::Current();
    if (_Type == DecorateKind::Toplight) {
        if (eng::SpriteRenderer* r = Renderer()) r->_SortingOrder = TopLightOrder;
    } else {
        // Its point and range now move with the car's own body: no contact tells them any more.
        m_PointOnBody = m_RangeOnBody = true;
        if (CarModel* model = builder ? builder->_CarModel.Get() : nullptr)
            GetTransform().SetParent(&model->GetTransform(), true);
        eng::ScaleTween::Begin(GetObject(), 0.15f, eng::Vector3::One() * MountedScale);
        if (eng::Object* flame = Flame()) {
            // The flame starts with no width and grows out, the reverse of the shrinking in
            // EnterDrag.
            flame->GetTransform().SetLocalScale({0, 1, 1});
            eng::ScaleTween::Begin(*flame, 0.5f, eng::Vector3::One());
        }
    }
    // Told last, when parent, flags and a top light's sorting order are already in place.
    if (builder) builder->OnDecorationBound(*this);
}

void Decorate::EnterDestroy() {
    // Told first, while the decoration still exists.
    if (MS_Builder* builder = MS_Builder::Current()) builder->OnDecorationRemoved(*this);
    eng::Destroy(&GetObject());
}

// ---------------------------------------------------------------------------------------------
// Snapping onto the body

std::optional<eng::Vector2> Decorate::NearestEdge(eng::Vector2 from, unsigned layerMask, float length) {
    static constexpr std::array<eng::Vector2, 8> Directions = {
        eng::Vector2{1, 0}, eng::Vector2{-1, 0}, eng::Vector2{0, 1},  eng::Vector2{0, -1},
        eng::Vector2{1, 1}, eng::Vector2{-1, 1}, eng::Vector2{1, -1}, eng::Vector2{-1, -1}};
    std::optional<eng::Vector2> best;
    // Starting at `length` means a hit has to be nearer than that to count. With hits 4 to the
    // right, 3 up and 3 down, the upper point is returned.
    float bestDistance = length;
    for (eng::Vector2 direction : Directions) {
        eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, direction, length, layerMask);
        // Strictly nearer: of equally near hits the earlier ray keeps its place.
        if (hit && hit.distance < bestDistance) {
            bestDistance = hit.distance;
            best = hit.point;
        }
    }
    return best;
}

void Decorate::SnapToBody() {
    eng::Object* point = _RecPos ? _RecPos.Get() : &GetObject();
    eng::Vector3 from = point->GetTransform().Position();
    std::optional<eng::Vector2> edge = NearestEdge(from.XY(), unsigned(_LayerMask), RayLength);
    if (!edge) {
        // No body edge anywhere near: it falls, as when let go away from the car.
        SetState(DragState::Drop);
        return;
    }
    // The whole decoration is shifted by the gap between its point and the edge, with depth left
    // alone. For a point at (0, 0) and an edge at (0, -2) the gap is (0, -2), and the inset
    // lengthens it to (0, -2.1).
    eng::Vector3 delta = eng::Vector3(*edge) - eng::Vector3{from.x, from.y, 0};
    delta += delta.Normalized() * SnapInset;
    eng::Tween::MoveTo(GetObject(), GetTransform().Position() + delta, SnapSeconds);
    eng::ScaleTween::Begin(GetObject(), SnapSeconds, eng::Vector3::One() * MountedScale);
    // Timed to the end of the slide; until then PreBinding keeps fingers off.
    DelayOn(*this, SnapSeconds, [](Decorate& d) { d.SetState(DragState::Binding); });
}

void Decorate::AddSortingOrder(int delta) {
    if (eng::SpriteRenderer* r = Renderer()) r->_SortingOrder += delta;
}
