#pragma once
// A chain link that breaks by itself when it is bent against the next link or pulled away from it
// past its limits; never in its first second after being enabled, and at most once until it is
// enabled again. A chain drawn as one line splits where it breaks.
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace eng {
class AudioSource;
class HingeJoint2D;
class Transform;
} // namespace eng

class Breakable : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Breakable";
    static void Describe(eng::Fields<Breakable>& f);

    /// Seconds after enabling during which the link never breaks (the chain settles first).
    static constexpr float SettleSeconds = 1;

    /// Degrees between this link's up direction and the next link's.
    float breakAngle = 30;
    /// World units between this link and the next.
    float breakDistance = 1.3f;
    bool newMatPerChunk = true;
    /// Limit the breaks of the whole chain (its links share the count).
    bool limitBreakCount = false;
    int maxBreakCount = 3;
    eng::Asset<eng::AudioClip> chainBreakSound;
    eng::Asset<eng::Template> breakFX;
    /// Breaks counted for this link's chain.
    int breakCount = 0;

    /// The sound source every link shares ("Break Sound Player").
    static eng::AudioSource* AudioSrc();

    /// Breaks the link: its hinge lets go, it is hidden and stops pushing.
    void Break();
    bool Broken() const { return m_Broken; }

    void Awake() override;
    void OnEnable() override;
    /// The bend and stretch checks.
    void FixedUpdate() override;

private:
    void FindNext();

    static eng::Ref<eng::AudioSource> s_AudioSrc;
    eng::Ref<eng::HingeJoint2D> m_Hinge;
    eng::Ref<eng::HingeJoint2D> m_NextHinge;
    eng::Ref<eng::Object> m_Next;
    bool m_Broken = false;
    bool m_NextKnown = false;
    float m_EnableTime = 0;
};
