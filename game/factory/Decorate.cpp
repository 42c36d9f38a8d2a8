#include "game/factory/Decorate.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ScaleTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/factory/CarModel.h"
#include "game/factory/DelayOn.h"
#include "game/factory/MS_Builder.h"

void Decorate::Describe(eng::Fields<Decorate>& f) {
    f.Add("_Type", &Decorate::_Type)
        .Add("_RecPos", &Decorate::_RecPos)
        .Add("_RecRange", &Decorate::_RecRange)
        .Add("_ID", &Decorate::_ID);
}

void Decorate::Start() {
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) eng::DestroyImmediate(body);
    m_HomePos = GetTransform().LocalPosition();
    m_HomeParent = GetObject().Parent();
}

eng::SpriteRenderer* Decorate::Renderer() const {
    return GetObject().GetComponent<eng::SpriteRenderer>();
}

eng::Object* Decorate::Flame() const {
    if (_Type != DecorateKind::Rocket) return nullptr;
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

void Decorate::SetState(DragState s) {
    if (s == m_State) return;
    DragState previous = m_State;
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
        // A top light is flown in by the car model; the others snap onto the body with the drag.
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
    if (eng::Object* home = m_HomeParent.Get()) GetTransform().SetParent(&home->GetTransform(), true);
    eng::TweenPosition::Begin(GetObject(), 0.3f, m_HomePos);
    DelayOn(*this, 0.3f, [](Decorate& d) { d.AddSortingOrder(-10); });
}

void Decorate::EnterPreDrag() {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("factory_press", 1, 1);
    GetTransform().SetParent(nullptr, true);
    if (auto* tween = GetObject().GetComponent<eng::TweenPosition>()) eng::Destroy(tween);
    AddSortingOrder(10);
}

void Decorate::EnterDrag(DragState previous) {
    if (!GetObject().GetComponent<eng::Rigidbody2D>()) {
        auto* body = GetObject().AddComponent<eng::Rigidbody2D>();
        body->SetIsKinematic(true);
    }
    if (previous == DragState::PreDrag) {
        if (MS_Builder* builder = MS_Builder::Current()) builder->OnDecorationTaken(*this);
        return;
    }
    if (MS_Builder* builder = MS_Builder::Current()) builder->PausePainting();
    if (eng::Object* flame = Flame()) eng::ScaleTween::Begin(*flame, 0.5f, {0, 1, 1});
}

void Decorate::EnterDrop() {
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) {
        body->SetIsKinematic(false);
        body->SetGravityScale(5);
    }
    DelayOn(*this, 1, [](Decorate& d) { d.SetState(DragState::Destroy); });
}

void Decorate::EnterBinding(DragState previous) {
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) eng::DestroyImmediate(body);
    if (previous != DragState::Carry)
        if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("confirm_studio", 1, 1);
    MS_Builder* builder = MS_Builder::Current();
    if (_Type == DecorateKind::Toplight) {
        if (eng::SpriteRenderer* r = Renderer()) r->_SortingOrder = TopLightOrder;
    } else {
        CarModel* model = builder ? builder->_CarModel.Get() : nullptr;
        if (model) GetTransform().SetParent(&model->GetTransform(), true);
        eng::ScaleTween::Begin(GetObject(), 0.15f, eng::Vector3::One() * MountedScale);
        if (eng::Object* flame = Flame()) {
            flame->GetTransform().SetLocalScale({0, 1, 1});
            eng::ScaleTween::Begin(*flame, 0.5f, eng::Vector3::One());
        }
    }
    if (builder) builder->OnDecorationBound(*this);
}

void Decorate::EnterDestroy() {
    if (MS_Builder* builder = MS_Builder::Current()) builder->OnDecorationRemoved(*this);
    eng::Destroy(&GetObject());
}

void Decorate::AddSortingOrder(int delta) {
    if (eng::SpriteRenderer* r = Renderer()) r->_SortingOrder += delta;
}
