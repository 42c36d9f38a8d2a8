/*
 * Watches one chain link against the link its hinge holds and breaks it when the bend or the gap
 * grows too large. Enabling clears the state and starts the settling time; after that each physics
 * step looks up the neighbour once, tests it, and may call Break. Break lets the hinge go, hides
 * the link, plays the effects and tells the chain's line to split. The sound source is shared by
 * all links, and the break count is copied to every sibling.
 */
#include "game/levels/ropes/Breakable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/levels/ropes/UseLineRenderer.h"

#include <cmath>
#include <vector>

namespace {
constexpr float EffectSeconds = 1;
} // namespace

eng::Ref<eng::AudioSource> Breakable::s_AudioSrc;

void Breakable::Describe(eng::Fields<Breakable>& f) {
    f.Add("breakAngle", &Breakable::breakAngle)
        .Add("breakDistance", &Breakable::breakDistance)
        .Add("newMatPerChunk", &Breakable::newMatPerChunk)
        .Add("limitBreakCount", &Breakable::limitBreakCount)
        .Add("maxBreakCount", &Breakable::maxBreakCount)
        .Add("chainBreakSound", &Breakable::chainBreakSound)
        .Add("breakFX", &Breakable::breakFX)
        .Add("breakCount", &Breakable::breakCount);
}

eng::AudioSource* Breakable::AudioSrc() {
    return s_AudioSrc.Get();
}

void Breakable::Awake() {
    // The first link to wake makes the shared player; later links find it and leave it alone.
    if (s_AudioSrc) return;
    eng::Object* player = eng::Object::Create("Break Sound Player");
    if (eng::Camera* cam = eng::Camera::Main())
        player->GetTransform().SetPosition(cam->GetTransform().Position());
    auto* source = player->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    s_AudioSrc = source;
}

void Breakable::OnEnable() {
    // A link can be enabled again in another chain, so the old neighbour is forgotten together
    // with the broken state.
    m_Broken = false;
    m_NextKnown = false;
    m_Next = nullptr;
    m_NextHinge = nullptr;
    breakCount = 0;
    if (!m_Hinge) m_Hinge = GetObject().GetComponent<eng::HingeJoint2D>();
    // Without the limit the count never reaches the maximum.
    if (!limitBreakCount) maxBreakCount = breakCount + 1;
    m_EnableTime = eng::Time::TimeSinceStart();
}

void Breakable::FindNext() {
    m_NextKnown = true;
    eng::Rigidbody2D* next = m_Hinge ? m_Hinge->ConnectedBody() : nullptr;
    m_Next = next ? &next->GetObject() : nullptr;
    m_NextHinge = m_Next ? m_Next->GetComponent<eng::HingeJoint2D>() : nullptr;
}

void Breakable::FixedUpdate() {
    if (eng::Time::TimeSinceStart() - m_EnableTime < SettleSeconds) return;
    if (breakCount >= maxBreakCount || m_Broken) return;
    if (m_Hinge && m_Hinge->ConnectedBody()) {
        if (!m_NextKnown) FindNext();
        // A next link without a hinge of its own, such as the last one, is tested for stretch
        // only.
        if (m_NextHinge && m_Next) {
            eng::Vector3 up = GetTransform().Up();
            eng::Vector3 nextUp = m_Next->GetTransform().Up();
            // The floor on the divisor avoids dividing by zero, and the clamp keeps rounding from
            // taking acos out of its range. Ups of (0, 1) and (0.6, 0.8) give a cosine of 0.8,
            // about 36.9 degrees, which breaks at the default limit of 30.
            float cosine = eng::Vector3::Dot(up, nextUp) / std::max(up.Length() * nextUp.Length(), 1e-6f);
            float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / float(M_PI);
            if (angle > breakAngle) Break();
        }
        // One break a step: the stretch test only runs while the link still holds.
        if (!m_Broken && m_Next &&
            eng::Vector3::Distance(GetTransform().Position(), m_Next->GetTransform().Position()) >
                breakDistance)
            Break();
    }
    // A hinge switched off elsewhere also counts as broken, but only once the neighbour is known:
    // a link still waiting for its next one has its hinge off too.
    if (!m_Hinge || (m_NextKnown && !m_Hinge->Enabled())) m_Broken = true;
}

void Breakable::Break() {
    // Every link directly under the parent, this one included, gets the same increase, so each can
    // check the chain's total in its own field.
    if (limitBreakCount)
        if (eng::Object* chain = GetObject().Parent())
            for (eng::Transform* child : chain->GetTransform().Children())
                if (auto* other = child->GetObject().GetComponent<Breakable>()) ++other->breakCount;
    if (eng::HingeJoint2D* hinge = m_Hinge.Get()) {
        hinge->SetEnabled(false);
        if (auto* collider = GetObject().GetComponent<eng::Collider2D>()) collider->SetIsTrigger(true);
        std::vector<eng::Renderer*> renderers;
        GetObject().GetComponents(renderers);
        for (eng::Renderer* r : renderers)
            r->SetEnabled(false);
    }
    if (auto fx = breakFX.Get())
        if (eng::Object* effect =
                eng::Instantiate(fx.get(), GetTransform().Position(), eng::Quaternion::Identity()))
            eng::Destroy(effect, EffectSeconds);
    // A sound still playing is not restarted, so links breaking together are heard as one.
    if (eng::AudioSource* audio = s_AudioSrc.Get(); audio && !audio->IsPlaying())
        if (auto clip = chainBreakSound.Get()) {
            audio->SetEnabled(true);
            audio->SetClip(clip);
            audio->Play();
        }
    m_Broken = true;
    if (m_Hinge)
        if (eng::Object* chain = m_Hinge->GetObject().Parent())
            if (auto* line = chain->GetComponent<UseLineRenderer>())
                line->Split(GetObject().Name(), newMatPerChunk);
}
