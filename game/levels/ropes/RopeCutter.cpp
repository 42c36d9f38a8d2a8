/*
 * Moves a cutter under the mouse or first touch and cuts the rope links it passes through. Update
 * keeps the press and swipe times and casts a ray over any long jump between frames. That ray and
 * the physics trigger exits both end in OnTriggerExit2D, which asks CanCut and, if set,
 * TakePartCut before Cut disables the link's hinge. The time of the last cut and the cut counts
 * carry over from one cut to the next and limit the following ones.
 */
#include "game/levels/ropes/RopeCutter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/levels/ropes/UseLineRenderer.h"

#include <vector>

namespace {
constexpr const char* RopeTag = "rope2D";
constexpr float CutterZ = -1;
constexpr float EffectSeconds = 1;
} // namespace

void RopeCutter::Describe(eng::Fields<RopeCutter>& f) {
    f.Add("useTouch", &RopeCutter::useTouch)
        .Add("cutSound", &RopeCutter::cutSound)
        .Add("cutFX", &RopeCutter::cutFX)
        .Add("limitCutCount", &RopeCutter::limitCutCount)
        .Add("maxCutCount", &RopeCutter::maxCutCount)
        .Add("limitCutPerObject", &RopeCutter::limitCutPerObject)
        .Add("maxCutPerObject", &RopeCutter::maxCutPerObject)
        .Add("newMatPerChunk", &RopeCutter::newMatPerChunk)
        .Add("swipeOnly", &RopeCutter::swipeOnly);
}

void RopeCutter::Awake() {
    m_Camera = eng::Camera::Main();
    auto* audio = GetObject().GetComponent<eng::AudioSource>();
    if (!audio) {
        audio = GetObject().AddComponent<eng::AudioSource>();
        audio->SetPlayOnAwake(false);
    }
    m_CutAudio = audio;
    m_Trail = GetObject().GetComponent<eng::TrailRenderer>();
    // The trail's own time is saved here because Update sets it to 0 to hide the streak and needs
    // the value to show it again.
    if (m_Trail) m_TrailTime = m_Trail->_Time;
    // Without the limit the count never grows, so it never reaches the maximum.
    if (!limitCutCount) maxCutCount = m_CutCount + 1;
}

void RopeCutter::Update() {
    const bool pressed = useTouch ? eng::Input::TouchCount() > 0 : eng::Input::GetMouseButton(0);
    const float now = eng::Time::TimeSinceStart();
    if (!pressed) {
        m_Pressing = false;
        if (m_Trail) m_Trail->_Time = 0;
        // Follows the clock while nothing is pressed, so once a press begins it holds the last
        // released frame and the trail delay counts from there.
        m_PressTime = now;
        return;
    }
    if (!m_Camera) m_Camera = eng::Camera::Main();
    eng::Vector2 screen = useTouch ? eng::Input::GetTouch(0).position : eng::Input::MousePosition();
    const float dt = eng::Time::UnscaledDeltaTime();
    // The threshold scales with the frame time: a frame of 0.02 s needs more than SwipeSpeed *
    // 0.02 of pointer movement. m_Pressing still holds last frame's value, so the first frame of a
    // press, with an old m_LastPointer, is not taken for a swipe.
    if (m_Pressing && dt > 0 && (screen - m_LastPointer).Length() > SwipeSpeed * dt) m_SwipeTime = now;
    m_LastPointer = screen;
    if (m_Camera) {
        eng::Vector3 world = m_Camera->ScreenToWorldPoint({screen.x, screen.y, 10});
        // A fast swipe jumps further in a frame than the cutter is wide: what it jumped over is cut too.
        if (m_Pressing) CutAlong(GetTransform().Position().XY(), world.XY());
        // Moved only after CutAlong has read the old position as the start of its ray.
        GetTransform().SetPosition({world.x, world.y, CutterZ});
        // A resting rope sleeps; only an awake cutter still notices it passing through.
        if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) body->WakeUp();
    }
    // Set late on purpose: the swipe test and CutAlong above must skip the first frame of a press,
    // when the pointer may have landed far from the cutter.
    m_Pressing = true;
    // With swipes only, a finger held still draws no streak as the view scrolls under it.
    const bool swiping = !swipeOnly || now - m_SwipeTime <= SwipeGrace;
    // The conditional binds last, so the delay must have passed and the swipe test must hold for
    // the trail to show.
    if (m_Trail) m_Trail->_Time = now - m_PressTime > TrailDelay && swiping ? m_TrailTime : 0;
}

bool RopeCutter::CanCut(eng::Collider2D& c) const {
    if (eng::Time::TimeSinceStart() - m_LastCutTime <= CutInterval) return false;
    // Cut turns a link's collider into a trigger, so the trigger test also keeps a cut link from
    // being cut again.
    if (c.IsTrigger() || m_CutCount >= maxCutCount || !m_Pressing) return false;
    if (swipeOnly && eng::Time::TimeSinceStart() - m_SwipeTime > SwipeGrace) return false;
    eng::Object& link = c.GetObject();
    return link.Parent() && link.CompareTag(RopeTag) && link.GetComponent<eng::HingeJoint2D>();
}

// Stores the cuts taken from a part minus one. With a maximum of 3, the first call inserts 0, the
// next two raise it to 1 and 2, and the fourth finds 2 >= 2 and refuses. The pointer serves just
// as a key and is not followed.
bool RopeCutter::TakePartCut(const eng::Object* part) {
    auto [it, fresh] = m_CutsPerParent.try_emplace(part, 0);
    if (fresh) return true;
    if (it->second >= maxCutPerObject - 1) return false;
    ++it->second;
    return true;
}

void RopeCutter::CutAlong(eng::Vector2 from, eng::Vector2 to) {
    eng::Vector2 d = to - from;
    const float length = d.Length();
    auto* own = GetObject().GetComponent<eng::CircleCollider2D>();
    // Short steps are left to the trigger callbacks. A step of zero length returns here too, which
    // keeps the division below valid.
    if (!own || length <= own->Radius()) return;
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll(from, d * (1 / length), length, ~0u))
        if (hit.collider && hit.collider->GetObject().CompareTag(RopeTag)) {
            // Called by hand so that a ray hit passes the same limits as a real trigger exit. The
            // loop ends at the first rope hit, whether or not it was cut.
            OnTriggerExit2D(*hit.collider);
            return;
        }
}

void RopeCutter::OnTriggerExit2D(eng::Collider2D& other) {
    if (!m_CanCut || !CanCut(other)) return;
    // TakePartCut counts as it answers, so it must come after CanCut, or refused links would use
    // up the part's allowance. A refusal here also restarts the cut interval.
    if (limitCutPerObject && !TakePartCut(other.GetObject().Parent())) {
        m_LastCutTime = eng::Time::TimeSinceStart();
        return;
    }
    Cut(other);
}

void RopeCutter::Cut(eng::Collider2D& c) {
    eng::Object& link = c.GetObject();
    if (eng::AudioSource* audio = m_CutAudio.Get(); audio && !audio->IsPlaying())
        if (auto clip = cutSound.Get()) {
            audio->SetClip(clip);
            audio->Play();
        }
    // The hinge is used unchecked because CanCut has already required one, so Cut must be reached
    // through that test. A disabled hinge is what DropGate and RopeControl read as a broken link.
    link.GetComponent<eng::HingeJoint2D>()->SetEnabled(false);
    c.SetIsTrigger(true);
    std::vector<eng::Renderer*> renderers;
    link.GetComponents(renderers);
    for (eng::Renderer* r : renderers)
        r->SetEnabled(false);
    if (auto fx = cutFX.Get())
        if (eng::Object* effect =
                eng::Instantiate(fx.get(), link.GetTransform().Position(), eng::Quaternion::Identity()))
            eng::Destroy(effect, EffectSeconds);
    if (eng::Object* part = link.Parent())
        if (auto* line = part->GetComponent<UseLineRenderer>()) line->Split(link.Name(), newMatPerChunk);
    if (limitCutCount) ++m_CutCount;
    m_LastCutTime = eng::Time::TimeSinceStart();
}
