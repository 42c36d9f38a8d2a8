/*
 * Lets a sticker be picked up from its shelf and printed on the car body. On release m_OverBody,
 * kept up to date by the trigger callbacks, decides between printing and gliding home. Printing
 * runs through two delayed calls, Stick and ReturnToShelf, and m_Printing bars new presses until
 * the latter is done. Start has to run first, because both ways back restore the position, scale
 * and sorting order it stores.
 */
#include "game/factory/Paster.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/ScaleTween.h"
#include "engine/ui/TweenPosition.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/CarModel.h"
#include "game/factory/DelayOn.h"
#include "game/factory/MS_Builder.h"

namespace {

constexpr const char* BodyName = "CarBody";
constexpr float GrowSeconds = 0.2f;
constexpr float GlideSeconds = 0.3f;

void PlaySound(const char* name) {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot(name, 1, 1);
}

} // namespace

void Paster::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"sticker_pulloff", "sticker_pullup"});
}

void Paster::Describe(eng::Fields<Paster>& f) {
    f.Add("_Texture", &Paster::_Texture);
}

void Paster::Start() {
    m_Builder = MS_Builder::Current();
    eng::Transform& t = GetTransform();
    m_HomePos = t.LocalPosition();
    m_HomeScale = t.LocalScale();
    m_Renderer = GetObject().GetComponent<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* r = m_Renderer.Get()) m_HomeOrder = r->_SortingOrder;
}

void Paster::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.GetObject().Name() == BodyName) m_OverBody = true;
}

void Paster::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.GetObject().Name() == BodyName) m_OverBody = false;
}

void Paster::OnPress(bool pressed) {
    if (pressed) {
        // A second finger, or a sticker being printed, is not picked up.
        if (!IsFreeToPress() || m_Printing) return;
        PickUp();
        BasePress(true);
        return;
    }
    // Without a held touch a release starts neither a print nor a glide.
    if (!IsHoldingTouch()) return;
    if (m_OverBody)
        ReleaseOverBody();
    else
        GlideHome();
    BasePress(false);
}

void Paster::PickUp() {
    // Numbers this pick-up, which makes the delayed call of an earlier GlideHome out of date.
    ++m_Presses;
    PlaySound("sticker_pulloff");
    // A glide home still running would pull it away from the finger.
    if (auto* glide = GetObject().GetComponent<eng::TweenPosition>()) eng::DestroyImmediate(glide);
    SetSortingOrder(m_HomeOrder + HeldOrderRise);
    eng::ScaleTween::Begin(GetObject(), GrowSeconds, eng::Vector3::One());
}

void Paster::ReleaseOverBody() {
    m_Printing = true;
    // Stored at release because Stick runs later and has to print where the finger let go.
    m_StickPos = GetTransform().Position();
    if (MgrTool* tool = App::Tool()) tool->PulseScale(&GetObject(), 0.2f, 1.2f);
    DelayOn(*this, StickDelay, [](Paster& p) { p.Stick(); });
    DelayOn(*this, ReturnDelay, [](Paster& p) { p.ReturnToShelf(); });
}

void Paster::GlideHome() {
    eng::TweenPosition::Begin(GetObject(), GlideSeconds, m_HomePos);
    eng::ScaleTween::Begin(GetObject(), GlideSeconds, m_HomeScale);
    // The raised order lasts until the glide ends. If press 1 is released and press 2 picks the
    // sticker up within 0.3 s, the call holding 1 finds m_Presses at 2 and leaves the held sticker
    // on its raised order.
    DelayOn(*this, GlideSeconds, [presses = m_Presses](Paster& p) {
        if (p.m_Presses == presses) p.SetSortingOrder(p.m_HomeOrder);
    });
}

void Paster::Stick() {
    PlaySound("sticker_pullup");
    MS_Builder* builder = m_Builder.Get();
    // Without a builder the sound still plays, but nothing is printed and no reaction follows;
    // surface and model are checked separately, so either can be absent.
    AreaPaint* surface = builder ? builder->_AreaPaint.Get() : nullptr;
    if (surface) {
        surface->UseSticker(_Texture.Get());
        surface->StickAt(m_StickPos);
    }
    if (CarModel* model = builder ? builder->_CarModel.Get() : nullptr) model->PlayReaction();
}

void Paster::ReturnToShelf() {
    eng::Transform& t = GetTransform();
    t.SetLocalPosition(m_HomePos);
    // Zero scale hides the jump back to the shelf; the sticker then grows to its home size in
    // place.
    t.SetLocalScale({0, 0, 0});
    eng::ScaleTween::Begin(GetObject(), GrowSeconds, m_HomeScale);
    SetSortingOrder(m_HomeOrder);
    m_Printing = false;
}

void Paster::SetSortingOrder(int order) {
    if (eng::SpriteRenderer* r = m_Renderer.Get()) r->_SortingOrder = order;
}
