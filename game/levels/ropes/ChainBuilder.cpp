/*
 * Lays a chain of hinged links between two points, one link at a time, and clears the chains
 * again. Prepare makes a pool and records the state of an untouched link; without a pool, links
 * are copied from the template one by one. Build is a coroutine that places each link, hinges the
 * previous one to it, and ties or locks the ends. RemoveAll works from the lists filled along the
 * way: pooled links return to their recorded state, loose links and chain holders are destroyed,
 * and tied joints are freed.
 */
#include "game/levels/ropes/ChainBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "game/levels/ropes/UseLineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/// A link sits 1.9 half-widths from the next at least, so neighbours overlap a little.
constexpr float Spacing = 1.9f;
/// Anchors are tied this close.
constexpr float TieDistance = 0.01f;

eng::Vector2 Pos(const eng::Object& o) {
    return o.GetTransform().Position().XY();
}

/// The slope of the line from a to b, folded into [-90, 90] degrees.
float SlopeAngle(eng::Vector2 a, eng::Vector2 b) {
    float angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / float(M_PI);
    // A line and its reverse get the same slope: from (0, 0) to (-1, 1) atan2 gives 135 degrees,
    // which folds to -45.
    if (angle > 90) angle -= 180;
    if (angle < -90) angle += 180;
    return angle;
}

void SetRenderersEnabled(eng::Object& o, bool enabled) {
    std::vector<eng::Renderer*> renderers;
    o.GetComponents(renderers);
    for (eng::Renderer* r : renderers)
        r->SetEnabled(enabled);
}

void SetTrigger(eng::Object& o, bool trigger) {
    std::vector<eng::Collider2D*> colliders;
    o.GetComponents(colliders);
    for (eng::Collider2D* c : colliders)
        c->SetIsTrigger(trigger);
}

eng::Rigidbody2D& BodyOf(eng::Object& o) {
    auto* body = o.GetComponent<eng::Rigidbody2D>();
    // A missing body is added, so callers can tie or lock an object that has none.
    return body ? *body : *o.AddComponent<eng::Rigidbody2D>();
}

void Lock(eng::Object& o, bool locked) {
    BodyOf(o).SetBodyType(locked ? eng::RigidbodyType2D::Kinematic : eng::RigidbodyType2D::Dynamic);
}

} // namespace

int ChainBuilder::LinkCount(float distance, float halfWidth) {
    // Without a width there is no spacing to divide by. Otherwise the count includes the link at
    // the start: a distance of 10 with half-width 0.5 gives 10 / 0.95 = 10.5, cut to 10, plus 1
    // makes 11.
    if (halfWidth <= 0) return 1;
    // A hair of slack, so a distance that is an exact multiple of the spacing is not lost to rounding.
    return int(distance / (Spacing * halfWidth) + 1e-4f) + 1;
}

void ChainBuilder::Prepare(std::shared_ptr<eng::Template> tmpl, int count) {
    // An earlier holder among the scene's root objects is used again, unless it is already being
    // destroyed, so repeated calls do not pile up holders.
    m_PoolHolder = nullptr;
    if (eng::Scene* scene = eng::Engine::Get().Scenes().ActiveScene())
        for (eng::Object* root : scene->RootObjects())
            if (root->Name() == PoolHolderName && !root->IsDestroying()) m_PoolHolder = root;
    if (!m_PoolHolder) m_PoolHolder = eng::Object::Create(PoolHolderName);
    m_Pool = std::make_unique<ObjectPool>(std::move(tmpl), count, PooledName, m_PoolHolder.Get());
    // The defaults must be read before a link is laid, because laying changes triggers, renderers,
    // hinges and body types.
    if (!m_Pool->Objects().empty())
        if (eng::Object* first = m_Pool->Objects().front().Get()) CaptureDefaults(*first);
}

void ChainBuilder::CaptureDefaults(eng::Object& link) {
    m_Defaults.captured = true;
    if (auto* body = link.GetComponent<eng::Rigidbody2D>()) m_Defaults.bodyType = body->BodyType();
    if (auto* collider = link.GetComponent<eng::Collider2D>()) m_Defaults.trigger = collider->IsTrigger();
    if (auto* renderer = link.GetComponent<eng::Renderer>()) {
        m_Defaults.rendererEnabled = renderer->Enabled();
        // The width is taken from the world bounds, so it includes the link's scale, and it sets
        // the spacing of the whole chain.
        m_Defaults.halfWidth = renderer->WorldBounds().w / 2;
    }
    if (auto* hinge = link.GetComponent<eng::HingeJoint2D>()) {
        m_Defaults.hingeUseLimits = hinge->UseLimits();
        m_Defaults.hingeLower = hinge->Limits()._Min;
        m_Defaults.hingeUpper = hinge->Limits()._Max;
        m_Defaults.hingeAnchor = hinge->Anchor();
    }
    m_Defaults.scale = link.GetTransform().LocalScale();
}

float ChainBuilder::HalfLinkWidth(const std::shared_ptr<eng::Template>& tmpl) {
    if (m_Defaults.captured) return m_Defaults.halfWidth;
    // No pool yet: measure a copy of the template once.
    eng::Object* probe = eng::Instantiate(tmpl.get());
    if (!probe) return 0;
    // The probe is switched off before it is measured and destroyed at once, so it never takes
    // part in the scene.
    probe->SetActive(false);
    CaptureDefaults(*probe);
    eng::DestroyImmediate(probe);
    return m_Defaults.halfWidth;
}

eng::Object* ChainBuilder::TakeLink(const std::shared_ptr<eng::Template>& tmpl) {
    eng::Object* link = m_Pool ? m_Pool->Get() : eng::Instantiate(tmpl.get());
    if (!link) return nullptr;
    // Loose links are remembered here because no pool keeps track of them; RemoveAll destroys them
    // from this list.
    if (!m_Pool) m_LooseLinks.emplace_back(link);
    // A hinge without its next link would pin the link to the world until the next one is laid.
    if (auto* hinge = link->GetComponent<eng::HingeJoint2D>()) hinge->SetEnabled(false);
    return link;
}

void ChainBuilder::TieToPoint(eng::Object& point, eng::Object& link, bool addWhenNone) {
    std::vector<eng::DistanceJoint2D*> joints;
    point.GetComponentsInChildren(joints, true);
    eng::DistanceJoint2D* joint = nullptr;
    // The search runs from the last joint back and skips those already holding a body, so several
    // chains can hang from one point. Point A must bring a free joint of its own, while point B is
    // given one when none is left.
    for (auto it = joints.rbegin(); it != joints.rend() && !joint; ++it)
        if (!(*it)->ConnectedBody()) joint = *it;
    if (!joint && addWhenNone) joint = point.AddComponent<eng::DistanceJoint2D>();
    if (!joint) return;
    joint->SetDistance(TieDistance);
    joint->SetConnectedBody(&BodyOf(link));
    joint->SetEnabled(true);
    m_TiedJoints.emplace_back(joint);
    // The point is made kinematic so the weight of the chain cannot drag it away.
    Lock(point, true);
}

eng::Routine ChainBuilder::Build(eng::Ref<eng::Object> holder, std::shared_ptr<eng::Template> tmpl,
                                 eng::Ref<eng::Object> pointA, eng::Ref<eng::Object> pointB,
                                 ChainSettings s) {
    if (!holder || !pointA || !pointB || !tmpl) co_return;
    m_ChainHolder = holder;
    // The holder is listed before anything can fail, so RemoveAll also clears a chain that stopped
    // halfway.
    m_Chains.push_back(holder);
    const float e = HalfLinkWidth(tmpl);
    if (e <= 0) {
        eng::Log::Warning("The chain link has no drawn width, so no chain can be laid");
        co_return;
    }
    eng::Ref<UseLineRenderer> line;
    if (s.useLineRenderer) {
        line = holder->AddComponent<UseLineRenderer>();
        line->SetLook(s.ropeMat, 0, s.ropeWidth);
    }
    const float angle = SlopeAngle(Pos(*pointA), Pos(*pointB));
    eng::Ref<eng::Object> previous;
    eng::Ref<eng::Object> first;
    int n = LinkCount(eng::Vector2::Distance(Pos(*pointA), Pos(*pointB)), e) - 1;
    for (int i = 0;; ++i) {
        // The objects can be destroyed while the routine waits between links, so they are checked
        // again on each pass.
        if (!holder || !pointA || !pointB) co_return;
        eng::Object* link = TakeLink(tmpl);
        if (!link) co_return;
        // When a line draws the chain, the links keep their physics but are not drawn themselves.
        SetRenderersEnabled(*link, !s.useLineRenderer);
        const float z = pointA->GetTransform().Position().z;
        if (!previous) {
            link->GetTransform().SetPosition({Pos(*pointA).x, Pos(*pointA).y, z});
            link->SetName("chain 1");
            SetTrigger(*link, true);
            if (s.hideEndChains) SetRenderersEnabled(*link, false);
            if (s.connectToA)
                TieToPoint(*pointA, *link, false);
            else
                Lock(*link, s.lockFirstChain);
            first = link;
        } else {
            eng::Vector2 from = Pos(*previous);
            // Each step covers 1/n of what remains, with n counted afresh after every link, so the
            // chain still ends on B if B moves meanwhile. Over a distance of 10 with half-width
            // 0.5, n runs 10, 9, 8 and so on, each step is 1 long, and the eleventh link lands on
            // B.
            eng::Vector2 at = from + (Pos(*pointB) - from) * (1.0f / float(std::max(n, 1)));
            link->GetTransform().SetPosition({at.x, at.y, z});
            link->SetName("chain " + std::to_string(i + 1));
        }
        // The angle must be set before joining, because the hinge anchors are worked out in the
        // link's local space.
        link->GetTransform().SetAngle(angle);
        if (line) {
            line->AddLink(link);
        } else if (s.useLineRenderer) {
            // The line was asked for but has since gone, so laying stops rather than going on with
            // links nobody can see.
            co_return;
        }
        if (previous) JoinToPrevious(*previous, *link, *first, i, s.connectToA, e);
        n = LinkCount(eng::Vector2::Distance(Pos(*link), Pos(*pointB)), e) - 1;
        // No further link fits, so this one is the last. On the first pass this means A and B are
        // closer than one spacing, and FinishAtB only logs a warning.
        if (n < 1) {
            FinishAtB(previous.Get(), *link, *pointB, s);
            link->GetTransform().SetParent(&holder->GetTransform(), true);
            co_return;
        }
        if (!holder) co_return;
        link->GetTransform().SetParent(&holder->GetTransform(), true);
        previous = link;
        // Without a delay the loop never suspends, and the whole chain is laid in one go.
        if (s.delay > 0) co_await eng::WaitSeconds(s.delay);
    }
}

void ChainBuilder::JoinToPrevious(eng::Object& previous, eng::Object& link, eng::Object& first, int index,
                                  bool connectToA, float halfWidth) {
    eng::Vector2 from = Pos(previous);
    // The pivot lies one half-width from the previous link towards the new one, and both anchors
    // name that same world point. With links at x = 0 and x = 1 and a half-width of 0.5, it is at
    // x = 0.5.
    eng::Vector2 m = from + (Pos(link) - from).Normalized() * halfWidth;
    eng::Vector3 m3{m.x, m.y, 0};
    if (auto* hinge = previous.GetComponent<eng::HingeJoint2D>()) {
        hinge->SetAnchor(previous.GetTransform().InverseTransformPoint(m3).XY());
        hinge->SetConnectedAnchor(link.GetTransform().InverseTransformPoint(m3).XY());
        hinge->SetConnectedBody(&BodyOf(link));
        hinge->SetEnabled(true);
    }
    if (index != 1) return;
    // The second link takes over the first one's hinge, turned the other way round.
    auto* firstHinge = first.GetComponent<eng::HingeJoint2D>();
    auto* back = link.AddComponent<eng::HingeJoint2D>();
    if (connectToA) {
        // When tied to A, the first link turns about its own centre, which sits on the point.
        back->SetAnchor(link.GetTransform().InverseTransformPoint(first.GetTransform().Position()).XY());
    } else if (firstHinge) {
        // Both links share one angle, so negating the anchors mirrors the pivot: an anchor of 0.5
        // on the first link becomes -0.5 on the second, the same spot between them. The anchors
        // are read here, before the old hinge is destroyed below.
        back->SetAnchor(firstHinge->Anchor() * -1.0f);
        back->SetConnectedAnchor(firstHinge->ConnectedAnchor() * -1.0f);
    }
    back->SetConnectedBody(&BodyOf(first));
    if (firstHinge) eng::DestroyImmediate(firstHinge);
}

void ChainBuilder::FinishAtB(eng::Object* previous, eng::Object& link, eng::Object& pointB,
                             const ChainSettings& s) {
    if (!previous) {
        eng::Log::Warning("Distance from pointA to pointB is very small, increase distance");
        return;
    }
    // In a two-link chain the previous link is the first one, whose hinge has already been
    // replaced, so this step is skipped.
    if (auto* hinge = previous->GetComponent<eng::HingeJoint2D>()) {
        hinge->SetUseLimits(false);
        if (s.connectToB) {
            // Both anchors now name the last link's centre, so the chain swings about the end that
            // is tied to B.
            hinge->SetConnectedAnchor({0, 0});
            hinge->SetAnchor(
                previous->GetTransform().InverseTransformPoint(link.GetTransform().Position()).XY());
        }
    }
    SetTrigger(link, true);
    if (s.hideEndChains) SetRenderersEnabled(link, false);
    if (s.connectToB)
        TieToPoint(pointB, link, true);
    else if (s.lockLastChain)
        Lock(link, true);
    // Only the link's own hinge: the second link of a two-link chain keeps the one holding the first.
    if (auto* own = link.GetComponent<eng::HingeJoint2D>()) eng::DestroyImmediate(own);
}

void ChainBuilder::PruneChains() {
    // Holders destroyed elsewhere drop out here, so HasChains counts only those that still exist.
    std::erase_if(m_Chains, [](const eng::Ref<eng::Object>& c) { return !c || c->IsDestroying(); });
}

bool ChainBuilder::HasChains() {
    PruneChains();
    return !m_Chains.empty();
}

void ChainBuilder::ResetLink(eng::Object& link) {
    std::vector<eng::HingeJoint2D*> hinges;
    link.GetComponents(hinges);
    // The second link of a chain carries an extra hinge back to the first, added after its own, so
    // everything past the front one goes. First and last links may have lost theirs and are given
    // a new one.
    for (size_t k = 1; k < hinges.size(); ++k)
        eng::DestroyImmediate(hinges[k]);
    eng::HingeJoint2D* hinge = hinges.empty() ? link.AddComponent<eng::HingeJoint2D>() : hinges.front();
    hinge->SetEnabled(false);
    hinge->SetConnectedBody(nullptr);
    hinge->SetAnchor(m_Defaults.hingeAnchor);
    hinge->SetAutoConfigureConnectedAnchor(true);
    hinge->SetUseLimits(m_Defaults.hingeUseLimits);
    hinge->SetLimits(m_Defaults.hingeLower, m_Defaults.hingeUpper);
    SetTrigger(link, m_Defaults.trigger);
    SetRenderersEnabled(link, m_Defaults.rendererEnabled);
    eng::Rigidbody2D& body = BodyOf(link);
    // End links may have been locked as kinematic, and the speed left from swinging would carry
    // over into the next chain.
    body.SetBodyType(m_Defaults.bodyType);
    body.SetVelocity({});
    body.SetAngularVelocity(0);
    link.GetTransform().SetLocalScale(m_Defaults.scale);
    link.GetTransform().SetRotation(eng::Quaternion::Identity());
}

void ChainBuilder::RemoveAll() {
    // The loop walks a copy of the list, so Release may change the pool's own list meanwhile.
    // Inactive links are skipped as not in use. Laid links are children of the chain holders, so
    // they go back to the pool before the holders are destroyed below.
    if (m_Pool)
        for (const auto& ref : std::vector<eng::Ref<eng::Object>>(m_Pool->Objects()))
            if (eng::Object* link = ref.Get(); link && link->ActiveSelf() && !link->IsDestroying()) {
                ResetLink(*link);
                m_Pool->Release(link);
            }
    for (auto& loose : m_LooseLinks)
        if (loose) eng::Destroy(loose.Get());
    m_LooseLinks.clear();
    for (auto& joint : m_TiedJoints)
        if (joint) {
            // Clearing the body makes the joint count as free again, so TieToPoint can pick it for
            // the next chain.
            joint->SetConnectedBody(nullptr);
            joint->SetEnabled(false);
        }
    m_TiedJoints.clear();
    for (auto& chain : m_Chains)
        if (chain) eng::Destroy(chain.Get());
    m_Chains.clear();
    m_ChainHolder = nullptr;
}
