#pragma once
// Follows the finger (or the mouse) and cuts the rope links it is swiped through: a cut needs the
// pointer held, at least 0.2 s since the last cut, and the cut limits (in all, per chain part) not
// reached. The trail shows the swipe.
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <map>

namespace eng {
class AudioSource;
class Camera;
class Collider2D;
class Object;
class TrailRenderer;
} // namespace eng

class RopeCutter : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "RopeCutter";
    static void Describe(eng::Fields<RopeCutter>& f);

    /// Seconds that must pass between two cuts.
    static constexpr float CutInterval = 0.2f;
    /// Seconds a press lasts before the trail shows, so no streak joins it to the last press.
    static constexpr float TrailDelay = 0.05f;

    /// Follow the first touch; otherwise the mouse while its first button is held.
    bool useTouch = false;
    eng::Asset<eng::AudioClip> cutSound;
    /// Spawned at a cut link and removed a second later.
    eng::Asset<eng::Template> cutFX;
    bool limitCutCount = false;
    int maxCutCount = 5;
    bool limitCutPerObject = false;
    int maxCutPerObject = 2;
    /// Give each line part its own texture scale, so the texture keeps its density.
    bool newMatPerChunk = true;
    /// Cut only while the pointer moves across the screen: in a level the finger that drives is
    /// held still while the view scrolls, and must not cut the ropes it passes.
    bool swipeOnly = false;
    /// Screen pixels a second the pointer must move for a swipe.
    static constexpr float SwipeSpeed = 150;
    /// Seconds a swipe lasts after the pointer stopped, so a contact ending just after still cuts.
    static constexpr float SwipeGrace = 0.1f;

    /// Cuts made (counted only with `limitCutCount`).
    int CutCount() const { return m_CutCount; }
    bool Pressing() const { return m_Pressing; }

    /// The camera, the sound source and the trail.
    void Awake() override;
    /// Follows the pointer.
    void Update() override;
    /// A link the cutter leaves may be cut.
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    bool CanCut(eng::Collider2D& c) const;
    /// Cuts the first rope link on the straight line the cutter jumped along this frame.
    void CutAlong(eng::Vector2 from, eng::Vector2 to);
    /// The per-part limit: whether this part may take one more cut (and counts it).
    bool TakePartCut(const eng::Object* part);
    void Cut(eng::Collider2D& c);

    bool m_Pressing = false;
    bool m_CanCut = true;
    int m_CutCount = 0;
    float m_LastCutTime = -1000;
    float m_TrailTime = 0;
    float m_PressTime = 0;
    float m_SwipeTime = -1000;
    eng::Vector2 m_LastPointer;
    eng::Ref<eng::Camera> m_Camera;
    eng::Ref<eng::AudioSource> m_CutAudio;
    eng::Ref<eng::TrailRenderer> m_Trail;
    std::map<const eng::Object*, int> m_CutsPerParent;
};
