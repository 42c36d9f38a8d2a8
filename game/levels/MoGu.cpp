/*
 * Runs a repeating cycle: a random timer calls Open, the "Open" animation sends Burst, and Burst
 * launches the pad and items and queues the calls that put them back. m_Open is set at the pop and
 * cleared only in ResetItems, so the animation has to send Burst before another pop can happen.
 * The resets rely on the positions Start recorded.
 */
#include "game/levels/MoGu.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TweenAlpha.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"

void MoGu::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"cartoon_pop_1", "cartoon_pop_2", "cartoon_pop_3", "cartoon_pop_4"});
}

void MoGu::Describe(eng::Fields<MoGu>& f) {
    f.Add("_Items", &MoGu::_Items).Add("_Land", &MoGu::_Land);
}

void MoGu::Messages(eng::MessageTable<MoGu>& m) {
    m.Add("Burst", &MoGu::Burst).Add("Open", &MoGu::Open).Add("OpenNow", &MoGu::OpenNow);
}

void MoGu::Start() {
    if (_Land) m_LandStart = _Land->GetTransform().Position();
    // A missing item still gets a zero entry, so m_ItemStarts[i] keeps matching _Items[i].
    for (auto& item : _Items)
        m_ItemStarts.push_back(item ? item->GetTransform().Position() : eng::Vector3{});
    if (MgrTool* tool = App::Tool())
        tool->RepeatRandomly(
            &GetObject(), [this] { Open(); }, 2, 5);
}

void MoGu::Open() {
    // Its pictures (stem, cap) may sit on children.
    auto* renderer = GetObject().GetComponentInChildren<eng::Renderer>();
    if (m_Open || !renderer || !renderer->IsVisible()) return;
    m_Open = true;
    if (auto* animator = GetObject().GetComponent<eng::Animator>()) animator->Play("Open");
    if (MgrAudio* audio = App::Audio())
        audio->PlayRandom({"cartoon_pop_1", "cartoon_pop_2", "cartoon_pop_3", "cartoon_pop_4"}, false);
}

void MoGu::Burst() {
    MgrTool* tool = App::Tool();
    if (!tool) return;
    // The delayed calls can outlast the mushroom, so they hold a Ref and test it instead of
    // capturing `this`.
    eng::Ref<MoGu> self(this);
    if (auto* land = _Land ? _Land->GetComponent<eng::Rigidbody2D>() : nullptr) {
        // Dynamic comes first, because an impulse does not move a kinematic body. Multiplying by
        // the mass cancels it out: a pad of mass 2 gets an impulse of 12 and leaves at 6 units/s,
        // as does any other.
        land->SetBodyType(eng::RigidbodyType2D::Dynamic);
        land->AddForce({0, LandLift * land->Mass()}, eng::ForceMode2D::Impulse);
        tool->DelayCall(LandSeconds, [self] {
            if (self) self->ResetLand();
        });
    }
    for (auto& item : _Items) {
        eng::Rigidbody2D* body = item.Get();
        if (!body) continue;
        body->SetBodyType(eng::RigidbodyType2D::Dynamic);
        // Not scaled by mass, unlike the pad's impulse, so a heavier item flies slower.
        body->AddForce({float(eng::Random::Range(-3, 3)), float(eng::Random::Range(10, 13))},
                       eng::ForceMode2D::Impulse);
        eng::TweenAlpha::Begin(body->GetObject(), 0.3f, 1);
        eng::Ref<eng::Object> object(&body->GetObject());
        // The fade-out starts at 0.9 s and takes 0.3 s, ending at 1.2 s, which is ItemSeconds. The
        // items are thus invisible when ResetItems moves them; change these times together.
        tool->DelayCall(0.9f, [object] {
            if (object) eng::TweenAlpha::Begin(*object, 0.3f, 0);
        });
    }
    // Once for the whole mushroom, so one without items opens again too.
    tool->DelayCall(ItemSeconds, [self] {
        if (self) self->ResetItems();
    });
}

void MoGu::ResetLand() {
    auto* land = _Land ? _Land->GetComponent<eng::Rigidbody2D>() : nullptr;
    if (!land) return;
    land->SetBodyType(eng::RigidbodyType2D::Kinematic);
    // A kinematic body keeps moving at the velocity it has, so both speeds are cleared or the pad
    // would drift from its spot.
    land->SetVelocity({0, 0});
    land->SetAngularVelocity(0);
    _Land->GetTransform().SetPosition(m_LandStart);
}

void MoGu::ResetItems() {
    m_Open = false;
    for (size_t i = 0; i < _Items.size() && i < m_ItemStarts.size(); ++i) {
        eng::Rigidbody2D* body = _Items[i].Get();
        if (!body) continue;
        body->GetObject().GetTransform().SetPosition(m_ItemStarts[i]);
        body->SetBodyType(eng::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}
