#include "game/factory/PhotoCar.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIEventListener.h"
#include "game/car/JointPair.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"
#include "game/data/MgrData.h"
#include "game/data/TemplateIndex.h"
#include "game/factory/CarPictureButton.h"
#include "game/factory/MS_NewCar.h"
#include "game/levels/Grid.h"

void PhotoCar::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"delete_confirm"});
}

void PhotoCar::Describe(eng::Fields<PhotoCar>& f) {
    f.Add("_WheelPrefabs", &PhotoCar::_WheelPrefabs)
        .Add("_TopLightPrefabs", &PhotoCar::_TopLightPrefabs)
        .Add("_RocketPrefabs", &PhotoCar::_RocketPrefabs)
        .Add("_SmokePrefabs", &PhotoCar::_SmokePrefabs)
        .Add("_PropPrefabs", &PhotoCar::_PropPrefabs)
        .Add("_LeftWheel", &PhotoCar::_LeftWheel)
        .Add("_RightWheel", &PhotoCar::_RightWheel)
        .Add("_LeftWheelJoint", &PhotoCar::_LeftWheelJoint)
        .Add("_RightWheelJoint", &PhotoCar::_RightWheelJoint)
        .Add("_LeftWheelSpring", &PhotoCar::_LeftWheelSpring)
        .Add("_RightWheelSpring", &PhotoCar::_RightWheelSpring)
        .Add("_TopLight", &PhotoCar::_TopLight)
        .Add("_TopLightPos", &PhotoCar::_TopLightPos)
        .Add("_GCenter", &PhotoCar::_GCenter)
        .Add("_Body", &PhotoCar::_Body)
        .Add("_Mask", &PhotoCar::_Mask)
        .Add("_Delete", &PhotoCar::_Delete);
}

namespace {

void PlayClick() {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("delete_confirm", 1, 1);
}

/// Out of the world at once, so nothing new meets it in this frame's steps.
void RemoveNow(eng::Ref<eng::Object>& handle) {
    if (eng::Object* old = handle.Get()) {
        old->SetActive(false);
        eng::Destroy(old);
    }
    handle.Reset();
}

} // namespace

void PhotoCar::Awake() {
    TakeJointPairInOrder(GetObject(), _LeftWheelJoint, _RightWheelJoint);
    TakeJointPairInOrder(GetObject(), _LeftWheelSpring, _RightWheelSpring);
}

void PhotoCar::Start() {
    SetState(PhotoState::Open);
    m_Garage.Reset(dynamic_cast<MS_NewCar*>(App::CurrentScene()));
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>(); body && _GCenter)
        body->SetCenterOfMass(_GCenter->GetTransform().LocalPosition().XY());
    // The handle turns empty when the tile is deleted first: the freeze then touches nothing.
    eng::Ref<PhotoCar> self(this);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(SettleSeconds, [self] {
            if (PhotoCar* photo = self.Get(); photo && !photo->IsDestroying()) photo->Freeze();
        });
}

// ---------------------------------------------------------------------------------------------
// Dressing from the record

void PhotoCar::Show(std::shared_ptr<CarData> record) {
    m_Car = std::move(record);
    if (!m_Car) {
        eng::Log::Warning("PhotoCar: no car record to show");
        return;
    }
    const CarData& car = *m_Car;
    ShowBody(car);
    ShowTopLight(car);
    ReplaceWheel(_LeftWheel, car._LeftWheelID, _LeftWheelJoint.Get(), _LeftWheelSpring.Get());
    ReplaceWheel(_RightWheel, car._RightWheelID, _RightWheelJoint.Get(), _RightWheelSpring.Get());
    AddDecorations(car._Rockets, _RocketPrefabs, "rocket", true);
    AddDecorations(car._Smokes, _SmokePrefabs, "smoke", false);
    AddDecorations(car._Props, _PropPrefabs, "prop", false);
}

void PhotoCar::ShowBody(const CarData& car) {
    if (car._BodyName.empty() || !_Body) return; // never painted: the template's body
    auto* renderer = _Body->GetComponent<eng::SpriteRenderer>();
    MgrData* data = App::Data();
    std::optional<eng::Image> picture = data ? data->LoadBodyPicture(car) : std::nullopt;
    if (!picture || picture->Empty()) {
        eng::Log::Warning("The garage shows the car with the picture " + car._BodyName + " unpainted");
        return;
    }
    if (!renderer) return;
    std::vector<uint8_t> rgba(picture->Data(), picture->Data() + picture->SizeInBytes());
    auto texture = std::make_shared<eng::Texture>(picture->Width(), picture->Height(), std::move(rgba),
                                                  eng::RowOrder::TopDown);
    texture->SetName(car._BodyName);
    renderer->SetSprite(eng::Sprite::FromTexture(texture));
}

void PhotoCar::ShowTopLight(const CarData& car) {
    // The template's light goes whether or not the record has one: a car without a top light has none.
    RemoveNow(_TopLight);
    if (car._TopLightID < 0) return;
    const auto* tmpl = TemplateAt(_TopLightPrefabs, car._TopLightID, "top light");
    eng::Object* parent = _TopLightPos ? _TopLightPos.Get() : &GetObject();
    eng::Object* light = tmpl ? eng::Instantiate(tmpl->Get(), parent) : nullptr;
    if (!light) return;
    light->GetTransform().SetLocalPosition({});
    light->GetTransform().SetLocalScale(eng::Vector3::One());
    _TopLight = light;
}

void PhotoCar::ReplaceWheel(eng::Ref<eng::Object>& wheel, int id, eng::WheelJoint2D* joint,
                            eng::HingeJoint2D* spring) {
    RemoveNow(wheel);
    const auto* tmpl = TemplateAt(_WheelPrefabs, id, "wheel");
    eng::Object* made = tmpl ? eng::Instantiate(tmpl->Get(), &GetObject()) : nullptr;
    if (!made) return;
    // Started where the suspension holds it, so the joint does not fling the wheel into place.
    made->GetTransform().SetLocalPosition(joint ? eng::Vector3(joint->Anchor()) : eng::Vector3{});
    made->GetTransform().SetLocalScale(eng::Vector3::One());
    wheel = made;
    auto* body = made->GetComponent<eng::Rigidbody2D>();
    if (joint) joint->SetConnectedBody(body);
    if (spring) spring->SetConnectedBody(body);
    if (body) body->SetFreezeRotation(true);
}

void PhotoCar::AddDecorations(const std::vector<DecorateData>& list,
                              const std::vector<eng::Asset<eng::Template>>& prefabs, const char* what,
                              bool rocket) {
    for (const DecorateData& d : list) {
        const auto* tmpl = TemplateAt(prefabs, d._ID, what);
        eng::Object* deco = tmpl ? eng::Instantiate(tmpl->Get(), &GetObject()) : nullptr;
        if (!deco) continue;
        eng::Transform& t = deco->GetTransform();
        t.SetLocalPosition(d._Pos);
        // A record made before the decoration was turned holds an all-zero rotation: no turn.
        const eng::Quaternion& r = d._Rot;
        bool zero = r.x == 0 && r.y == 0 && r.z == 0 && r.w == 0;
        t.SetLocalRotation(zero ? eng::Quaternion::Identity() : r);
        t.SetLocalScale(eng::Vector3::One());
        if (auto* sprite = deco->GetComponent<eng::SpriteRenderer>()) sprite->_SortingOrder = d._Ord;
        if (rocket && t.ChildCount() > 0)
            if (auto* flame = t.Child(0)->GetObject().GetComponent<eng::SpriteRenderer>())
                flame->_SortingOrder = d._Ord - 1;
    }
}

// ---------------------------------------------------------------------------------------------
// The photograph

void PhotoCar::Freeze() {
    std::vector<eng::Rigidbody2D*> bodies;
    GetObject().GetComponentsInChildren(bodies, true);
    for (eng::Rigidbody2D* body : bodies) {
        body->SetIsKinematic(true);
        body->SetSimulated(false);
    }
    for (eng::Collider2D* collider : eng::Physics2D::CollidersInChildren(GetObject(), true))
        collider->SetEnabled(false);
    m_Frozen = true;
}

// ---------------------------------------------------------------------------------------------
// Taps and delete mode

void PhotoCar::SetState(PhotoState s) {
    if (s == m_PhotoState) return;
    switch (s) {
    case PhotoState::Open:
        FadeMask(0);
        SetOnlyClick(_Mask.Get(), &PhotoCar::OnOpen);
        if (_Delete) _Delete->SetActive(false);
        break;
    case PhotoState::SureDelete:
        FadeMask(1);
        RemoveClicks(_Mask.Get());
        SetOnlyClick(_Delete.Get(), &PhotoCar::OnArmDelete);
        if (_Delete) {
            if (auto* sign = _Delete->GetComponent<eng::SpriteRenderer>()) sign->SetEnabled(true);
            _Delete->SetActive(true);
        }
        break;
    case PhotoState::CanDelete:
        if (_Delete)
            if (auto* sign = _Delete->GetComponent<eng::SpriteRenderer>()) sign->SetEnabled(false);
        SetOnlyClick(_Delete.Get(), &PhotoCar::OnConfirmDelete);
        break;
    case PhotoState::Default:
        break;
    }
    m_PhotoState = s;
}

void PhotoCar::SetDeleteMode(bool on) {
    SetState(on ? PhotoState::SureDelete : PhotoState::Open);
}

void PhotoCar::OnOpen() {
    PlayClick();
    // A grown-up who passed the gate of the camera button is taking this car's picture.
    if (MS_NewCar* garage = m_Garage.Get(); garage && garage->_PictureButton)
        if (garage->_PictureButton->TakePicture(*this)) return;
    if (MgrTool* tool = App::Tool()) tool->PulseScale(&GetObject(), 0.2f, 1.2f);
    // A tap refused while another change runs neither takes the factory's car nor closes the photo.
    MgrLevel* level = App::Level();
    if (!level || !level->LoadScene("builder", 0.3f, LoadMode::LoadingCacheStreamFadeInAsync)) return;
    if (MgrData* data = App::Data()) data->_Car = m_Car;
    RemoveClicks(_Mask.Get());
}

void PhotoCar::OnArmDelete() {
    PlayClick();
    SetState(PhotoState::CanDelete);
}

void PhotoCar::OnConfirmDelete() {
    PlayClick();
    RemoveClicks(_Delete.Get());
    if (MgrData* data = App::Data()) data->DeleteCar(m_Car);
    // The tile goes next frame: this tap is still being delivered to its delete sign.
    eng::Object* tile = GetObject().Parent();
    if (!tile) tile = &GetObject();
    MS_NewCar* garage = m_Garage.Get();
    if (!garage) garage = dynamic_cast<MS_NewCar*>(App::CurrentScene());
    if (garage) garage->RemoveTileLater(tile);
}

void PhotoCar::SetOnlyClick(eng::Object* button, void (PhotoCar::*handler)()) {
    if (!button) return;
    eng::UIEventListener& listener = eng::UIEventListener::Get(*button);
    listener.Click.Clear();
    PhotoCar* self = this;
    listener.Click.Add(this, [self, handler](eng::Object&) { (self->*handler)(); });
}

void PhotoCar::RemoveClicks(eng::Object* button) {
    if (button)
        if (auto* listener = button->GetComponent<eng::UIEventListener>()) listener->Click.Clear();
}

void PhotoCar::FadeMask(float alpha) {
    if (_Mask) eng::TweenAlpha::Begin(*_Mask, MaskFadeSeconds, alpha);
}
