/*
 * Runs a draggable wheel as a state machine: finger events pick the next state, and SetState
 * performs its entry action, such as a glide, a sound, a change of drawing order or a delayed
 * step. A press leads from Carry to PreDrag, and moving far enough leads to Drag, which brings up
 * a replacement. On release the car model is asked for a slot; with one it takes over the binding,
 * otherwise the wheel goes home or falls. Binding moves the wheel from its shelf holder to the car
 * model, so the holder is remembered separately for the final clean-up.
 */
#include "game/factory/Wheel.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/factory/CarModel.h"
#include "game/factory/DelayOn.h"
#include "game/factory/MS_Builder.h"

void Wheel::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"confirm_studio", "factory_press"});
}

void Wheel::Describe(eng::Fields<Wheel>& f) {
    f.Add("_Bottom", &Wheel::_Bottom).Add("_ID", &Wheel::_ID);
}

void Wheel::Start() {
    m_HomePos = GetTransform().LocalPosition();
    // A wheel bound before its Start already hangs under the car model. Recording that parent as
    // the holder would make EnterDestroy take the car away with the wheel.
    if (m_State == DragState::Carry) m_Holder = GetObject().Parent();
    m_Renderer = GetObject().GetComponent<eng::SpriteRenderer>();
}

bool Wheel::IgnoresFingers() const {
    return m_State == DragState::Drop || m_State == DragState::PreBinding || m_State == DragState::Binding ||
           m_State == DragState::Destroy;
}

void Wheel::OnPress(bool pressed) {
    if (IgnoresFingers()) return;
    if (pressed) {
        if (!IsFreeToPress()) return; // a second finger on a held wheel
        BasePress(true);
        SetState(DragState::PreDrag);
        return;
    }
    // Ignores the release of a finger that is not the one holding the wheel.
    if (!IsHoldingTouch()) return;
    BasePress(false);
    Release();
}

// The slot is checked before the state, so even a wheel still in PreDrag can be bound. Without a
// slot, one that never got more than 2 units away goes home, while one that reached Drag falls,
// even if it was brought back to the shelf.
void Wheel::Release() {
    MS_Builder* builder = MS_Builder::Current();
    CarModel* model = builder ? builder->_CarModel.Get() : nullptr;
    CarModel::CarSlot slot = model ? model->FindWheelSlot(GetTransform()) : CarModel::CarSlot::None;
    if (slot == CarModel::CarSlot::Right)
        model->BindRightWheel(*this);
    else if (slot == CarModel::CarSlot::Left)
        model->BindLeftWheel(*this);
    else
        SetState(m_State == DragState::PreDrag ? DragState::Carry : DragState::Drop);
}

void Wheel::OnDrag(eng::Vector2) {
    if (IgnoresFingers()) return;
    std::optional<eng::Vector3> offset = DragOffset();
    if (!offset) return;
    GetTransform().SetPosition(GetTransform().Position() + *offset);
    MS_Builder* builder = MS_Builder::Current();
    // The returned slot is dropped here; Release asks again at the final position.
    if (CarModel* model = builder ? builder->_CarModel.Get() : nullptr) model->FindWheelSlot(GetTransform());
    // Measured in the holder's space from the shelf place: at exactly 2 the wheel stays in
    // PreDrag, at 2.1 it is taken.
    if (m_State == DragState::PreDrag &&
        (GetTransform().LocalPosition() - m_HomePos).Length() > DragThreshold)
        SetState(DragState::Drag);
}

void Wheel::SetShowState(ShowState s) {
    // Repeating the current value must not restart the fade.
    if (s == m_ShowState) return;
    m_ShowState = s;
    eng::Tween::Stop(GetObject());
    eng::TweenAlpha::Begin(GetObject(), FadeSeconds, s == ShowState::Disappear ? 0.0f : 1.0f);
}

void Wheel::SetState(DragState s) {
    if (s == m_State) return;
    DragState previous = m_State;
    switch (s) {
    case DragState::Carry:
        EnterCarry();
        break;
    case DragState::PreDrag:
        EnterPreDrag();
        break;
    case DragState::Drag:
        EnterDrag();
        break;
    case DragState::Drop:
        EnterDrop();
        break;
    // Has no entry action; holding this state is enough to make IgnoresFingers refuse input.
    case DragState::PreBinding:
        break;
    case DragState::Binding:
        // Stored before the entry action, unlike the states above, so code called from
        // EnterBinding already sees the wheel as bound.
        m_State = s;
        // A wheel bound straight from Carry was not dragged there by a finger, so it makes no
        // sound.
        if (previous != DragState::Carry)
            if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("confirm_studio", 1, 1);
        EnterBinding();
        return;
    case DragState::Destroy:
        m_State = s;
        EnterDestroy();
        return;
    }
    m_State = s;
}

void Wheel::EnterCarry() {
    eng::TweenPosition::Begin(GetObject(), 0.3f, m_HomePos);
    // The rise from EnterPreDrag is taken back only when the glide ends, so the wheel stays in
    // front on its way. Relative steps let the two overlap: from order 5 a press gives 15, a quick
    // second press 25, and the pending step brings it to 15.
    DelayOn(*this, 0.3f, [](Wheel& w) { w.AddSortingOrder(-10); });
}

void Wheel::EnterPreDrag() {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("factory_press", 1, 1);
    // A glide home still running would pull the wheel away from the finger.
    if (auto* tween = GetObject().GetComponent<eng::TweenPosition>()) eng::Destroy(tween);
    AddSortingOrder(10);
}

void Wheel::EnterDrag() {
    if (eng::Object* bottom = _Bottom.Get()) {
        eng::Vector3 p = bottom->GetTransform().LocalPosition();
        eng::TweenPosition::Begin(*bottom, 0.5f, {p.x, p.y - 2, p.z});
    }
    // Release never leads from Drag back to Carry, so a taken wheel asks for its replacement once.
    DelayOn(*this, 0.3f, [](Wheel& w) { w.SpawnReplacement(); });
}

void Wheel::EnterDrop() {
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) {
        body->SetIsKinematic(false);
        body->SetGravityScale(9.8f);
    }
    // The holder goes with the wheel in it.
    eng::Object* root = GetObject().Parent() ? GetObject().Parent() : &GetObject();
    eng::Destroy(root, DropSeconds);
}

void Wheel::EnterBinding() {
    if (auto* collider = GetObject().GetComponent<eng::Collider2D>()) {
        // A trigger only reports contacts; the wheel has to be solid to bear the car.
        collider->SetIsTrigger(false);
        // Taken off a moving line its collider may be off until the line arrives; on the car it
        // carries the car at once.
        collider->SetEnabled(true);
    }
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) body->SetIsKinematic(false);
    MS_Builder* builder = MS_Builder::Current();
    CarModel* model = builder ? builder->_CarModel.Get() : nullptr;
    // This takes the wheel out of its holder, which stays behind until EnterDestroy.
    if (model) GetTransform().SetParent(&model->GetTransform(), true);
    // An absolute value, which also discards the rise given while the wheel was held.
    SetSortingOrder(MountedOrder);
    if (model) model->PlayReaction();
}

void Wheel::EnterDestroy() {
    // A mounted wheel is no longer a child of its holder, so destroying one does not remove the
    // other.
    if (eng::Object* holder = m_Holder.Get(); holder && holder != &GetObject()) eng::Destroy(holder);
    eng::Destroy(&GetObject());
}

void Wheel::SpawnReplacement() {
    MS_Builder* builder = MS_Builder::Current();
    if (!builder) return;
    // The kind indexes both lists, so it must fit the shorter one.
    if (_ID < 0 || size_t(_ID) >= builder->_WheelPrefabs.size() || size_t(_ID) >= builder->_WheelPoses.size())
        return;
    eng::Object* slot = builder->_WheelPoses[size_t(_ID)].Get();
    if (!slot) return;
    eng::Object* fresh = eng::Instantiate(builder->_WheelPrefabs[size_t(_ID)].Get(), slot);
    if (!fresh) return;
    // It is the new root that rises from 5 units below, not the wheel inside it, so the wheel's
    // recorded local home stays right even when it is picked up on the way.
    fresh->GetTransform().SetLocalPosition({0, -5, 0});
    eng::TweenPosition::Begin(*fresh, 0.5f, {0, 0, 0});
}

void Wheel::SetSortingOrder(int order) {
    // The stored renderer is empty until Start has run, hence the direct lookup.
    if (eng::SpriteRenderer* r =
            m_Renderer.Get() ? m_Renderer.Get() : GetObject().GetComponent<eng::SpriteRenderer>())
        r->_SortingOrder = order;
}

void Wheel::AddSortingOrder(int delta) {
    if (eng::SpriteRenderer* r =
            m_Renderer.Get() ? m_Renderer.Get() : GetObject().GetComponent<eng::SpriteRenderer>())
        r->_SortingOrder += delta;
}
