/*
 * Dresses a small car from a saved record, lets it settle under physics and then switches its
 * bodies and colliders off. Around that runs a state machine over two buttons: entering a state
 * replaces the click handler of the mask or the delete sign, so what a tap does depends on the
 * state. A tap in the open state loads the factory scene and hands it the record through the data
 * manager. Deleting takes one tap to arm and one to confirm, after which the garage is asked to
 * remove the tile.
 */
#include "game/factory/PhotoCar.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIEventListener.h"
#include "game/car/CarDresser.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"
#include "game/data/MgrData.h"
#include "game/factory/CarPictureButton.h"
#include "game/factory/MS_NewCar.h"
#include "game/levels/Grid.h"

void PhotoCar::Preloads(std::vector<std::string>& names) {
    // Must name the sound PlayClick plays; change both together.
    names.insert(names.end(), {"delete_confirm"});
}

void PhotoCar::Describe(eng::Fields<PhotoCar>& f) {
    f.Add("_Mask", &PhotoCar::_Mask).Add("_Delete", &PhotoCar::_Delete);
}

namespace {

void PlayClick() {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("delete_confirm", 1, 1);
}

} // namespace

void PhotoCar::Start() {
    // The state begins at Default, so this call gets past the early return in SetState and
    // connects the mask.
    SetState(PhotoState::Open);
    // Empty when the current scene is not the garage, so each use checks it first.
    m_Garage.Reset(dynamic_cast<MS_NewCar*>(App::CurrentScene()));
    CarDresser(GetObject()).SetCentreOfMass(_GCenter.Get());
    // The handle turns empty when the tile is deleted first: the freeze then touches nothing.
    eng::Ref<PhotoCar> self(this);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(SettleSeconds, [self] {
            // The second test covers a photo that is already marked for destruction but can still
            // be reached.
            if (PhotoCar* photo = self.Get(); photo && !photo->IsDestroying()) photo->Freeze();
        });
}

// ---------------------------------------------------------------------------------------------
// Dressing from the record

void PhotoCar::Show(std::shared_ptr<CarData> record) {
    // The record is kept because opening and deleting the car later work on this same object.
    m_Car = std::move(record);
    if (!m_Car) {
        eng::Log::Warning("PhotoCar: no car record to show");
        return;
    }
    const CarData& car = *m_Car;
    if (!ShowPaintedBody(car))
        eng::Log::Warning("The garage shows the car with the picture " + car._BodyName + " unpainted");
    ReplaceTopLight(car._TopLightID);
    ReplaceWheels(car);
    // The photo's wheels stand still on the tile's floor.
    for (eng::Object* wheel : {_LeftWheel.Get(), _RightWheel.Get()})
        if (auto* body = wheel ? wheel->GetComponent<eng::Rigidbody2D>() : nullptr)
            body->SetFreezeRotation(true);
    AddDecorations(car, 1.0f);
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
    // Nothing in PhotoCar clears this flag or switches the physics back on: freezing is one way.
    m_Frozen = true;
}

// ---------------------------------------------------------------------------------------------
// Taps and delete mode

void PhotoCar::SetState(PhotoState s) {
    // A repeated call neither restarts the mask's fade nor touches the click handlers.
    if (s == m_PhotoState) return;
    switch (s) {
    case PhotoState::Open:
        FadeMask(0);
        SetOnlyClick(_Mask.Get(), &PhotoCar::OnOpen);
        if (_Delete) _Delete->SetActive(false);
        break;
    case PhotoState::SureDelete:
        FadeMask(1);
        // While the mask is opaque it must not open the car, so it loses its handler until Open
        // gives it back.
        RemoveClicks(_Mask.Get());
        SetOnlyClick(_Delete.Get(), &PhotoCar::OnArmDelete);
        if (_Delete) {
            // CanDelete switches this renderer off, so coming back from there has to switch it on
            // again.
            if (auto* sign = _Delete->GetComponent<eng::SpriteRenderer>()) sign->SetEnabled(true);
            _Delete->SetActive(true);
        }
        break;
    case PhotoState::CanDelete:
        // Only the sign's own renderer goes off. The object stays active, because it still has to
        // receive the confirming tap.
        if (_Delete)
            if (auto* sign = _Delete->GetComponent<eng::SpriteRenderer>()) sign->SetEnabled(false);
        SetOnlyClick(_Delete.Get(), &PhotoCar::OnConfirmDelete);
        break;
    case PhotoState::Default:
        break;
    }
    m_PhotoState = s;
}

// Switching on while CanDelete holds goes back to SureDelete, so the two taps start over.
void PhotoCar::SetDeleteMode(bool on) {
    SetState(on ? PhotoState::SureDelete : PhotoState::Open);
}

void PhotoCar::OnOpen() {
    PlayClick();
    // A grown-up who passed the gate of the camera button is taking this car's picture.
    if (MS_NewCar* garage = m_Garage.Get(); garage && garage->_PictureButton)
        if (garage->_PictureButton->TakePicture(*this)) return;
    // Pulses before the load is requested, so a refused tap still gets a visible answer.
    if (MgrTool* tool = App::Tool()) tool->PulseScale(&GetObject(), 0.2f, 1.2f);
    // A tap refused while another change runs neither takes the factory's car nor closes the photo.
    MgrLevel* level = App::Level();
    if (!level || !level->LoadScene("builder", 0.3f, LoadMode::LoadingCacheStreamFadeInAsync)) return;
    // Reached only after the load was accepted; the shared pointer is passed on, not a copy of the
    // record's contents.
    if (MgrData* data = App::Data()) data->_Car = m_Car;
    // Further taps during the change of scene find no handler.
    RemoveClicks(_Mask.Get());
}

void PhotoCar::OnArmDelete() {
    PlayClick();
    SetState(PhotoState::CanDelete);
}

void PhotoCar::OnConfirmDelete() {
    PlayClick();
    // Taken off first, so another tap before the tile is gone cannot delete a second time.
    RemoveClicks(_Delete.Get());
    if (MgrData* data = App::Data()) data->DeleteCar(m_Car);
    // The tile goes next frame: this tap is still being delivered to its delete sign.
    eng::Object* tile = GetObject().Parent();
    // The mask and the sign stand beside the car under the same parent, so the parent is what has
    // to go; a car without one stands for itself.
    if (!tile) tile = &GetObject();
    MS_NewCar* garage = m_Garage.Get();
    // Start fills the garage reference; the current scene is asked when it is empty.
    if (!garage) garage = dynamic_cast<MS_NewCar*>(App::CurrentScene());
    if (garage) garage->RemoveTileLater(tile);
}

void PhotoCar::SetOnlyClick(eng::Object* button, void (PhotoCar::*handler)()) {
    if (!button) return;
    eng::UIEventListener& listener = eng::UIEventListener::Get(*button);
    // Clears every handler on the button, including any added elsewhere, so exactly one remains
    // after the Add below.
    listener.Click.Clear();
    PhotoCar* self = this;
    listener.Click.Add(this, [self, handler](eng::Object&) { (self->*handler)(); });
}

// Looks for an existing listener only, so a button without one is left as it is.
void PhotoCar::RemoveClicks(eng::Object* button) {
    if (button)
        if (auto* listener = button->GetComponent<eng::UIEventListener>()) listener->Click.Clear();
}

void PhotoCar::FadeMask(float alpha) {
    if (_Mask) eng::TweenAlpha::Begin(*_Mask, MaskFadeSeconds, alpha);
}
