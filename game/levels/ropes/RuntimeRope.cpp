/*
 * Builds physical rope chains between anchor objects by handing a link template and a bundle of
 * settings to the chain builder. Awake fills the link pool; CreateChains then checks the inputs
 * and calls CreateRope for each pair of anchors, either pointA and pointB or neighbours among the
 * holder's children. CreateRope readies the anchors, makes a holder object and starts the routine
 * that lays the links. On the path route pointA and pointB are working state, overwritten for each
 * chain.
 */
#include "game/levels/ropes/RuntimeRope.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"

void RuntimeRope::Describe(eng::Fields<RuntimeRope>& f) {
    f.Add("chainObject", &RuntimeRope::chainObject)
        .Add("pointsHolder", &RuntimeRope::pointsHolder)
        .Add("connectEndPoints", &RuntimeRope::connectEndPoints)
        .Add("pointA", &RuntimeRope::pointA)
        .Add("pointB", &RuntimeRope::pointB)
        .Add("lockFirstChain", &RuntimeRope::lockFirstChain)
        .Add("lockLastChain", &RuntimeRope::lockLastChain)
        .Add("connectToA", &RuntimeRope::connectToA)
        .Add("connectToB", &RuntimeRope::connectToB)
        .Add("hideEndChains", &RuntimeRope::hideEndChains)
        .Add("useLineRenderer", &RuntimeRope::useLineRenderer)
        .Add("ropeMat", &RuntimeRope::ropeMat)
        .Add("delay", &RuntimeRope::delay)
        .Add("ropeWidth", &RuntimeRope::ropeWidth)
        .Add("buildOnStart", &RuntimeRope::buildOnStart)
        .Add("useKeys", &RuntimeRope::useKeys);
}

void RuntimeRope::Awake() {
    auto tmpl = chainObject.Get();
    if (!tmpl) return;
    m_ChainBuilder.Prepare(tmpl, PoolSize);
    ObjectPool* pool = m_ChainBuilder.Pool();
    // The hinge is looked for on the first pooled link; a missing one is only logged, and the pool
    // stays in place.
    eng::Object* sample = pool && !pool->Objects().empty() ? pool->Objects().front().Get() : nullptr;
    if (sample && !sample->GetComponent<eng::HingeJoint2D>())
        eng::Log::Error("Chain Object Doesn't Have 'HingeJoint2D' Component Attached");
}

void RuntimeRope::Start() {
    if (buildOnStart) CreateChains();
}

void RuntimeRope::Update() {
    if (!useKeys) return;
    if (eng::Input::GetKeyDown("C")) CreateChains();
    if (eng::Input::GetKeyDown("R")) RemoveChains();
}

// Bundles the field values for one Build call. CreateRope has by then replaced a ropeWidth of 0 or
// less with the measured one.
ChainSettings RuntimeRope::Settings() const {
    ChainSettings s;
    s.lockFirstChain = lockFirstChain;
    s.lockLastChain = lockLastChain;
    s.connectToA = connectToA;
    s.connectToB = connectToB;
    s.hideEndChains = hideEndChains;
    s.useLineRenderer = useLineRenderer;
    s.ropeMat = ropeMat;
    s.ropeWidth = ropeWidth;
    s.delay = delay;
    return s;
}

void RuntimeRope::CreateChains() {
    if (!pointA && !pointsHolder) {
        eng::Log::Warning("PointA Isn't Assigned");
        return;
    }
    if (!pointB && !pointsHolder) {
        eng::Log::Warning("PointB Isn't Assigned");
        return;
    }
    if (!chainObject.Get()) {
        eng::Log::Warning("Chain Object Isn't Assigned");
        return;
    }
    if (pointA && pointB && pointA.Get() == pointB.Get()) {
        eng::Log::Warning("Same Object Is Assigned For Both PointA and PointB");
        return;
    }
    // Chains already up stay as they are: another set would only pile up on the same anchors.
    if (m_ChainBuilder.HasChains()) return;
    if (!pointsHolder) {
        CreateRope();
        return;
    }
    // Read again at each build, so points added or removed since the last one count.
    m_PointList.clear();
    for (eng::Transform* child : pointsHolder->GetTransform().Children())
        m_PointList.emplace_back(&child->GetObject());
    // Four points give the chains 0-1, 1-2 and 2-3; fewer than two points give none.
    for (size_t k = 1; k < m_PointList.size(); ++k) {
        pointA = m_PointList[k - 1];
        pointB = m_PointList[k];
        CreateRope();
    }
    if (connectEndPoints && m_PointList.size() > 1) {
        pointA = m_PointList.back();
        pointB = m_PointList.front();
        CreateRope();
    }
}

// A joint is spare only while it has no connected body, so one that already holds a link is left
// alone and a new one is added.
void RuntimeRope::PrepareAnchor(eng::Object& point) {
    auto* joint = point.GetComponent<eng::DistanceJoint2D>();
    if (!joint || joint->ConnectedBody()) {
        joint = point.AddComponent<eng::DistanceJoint2D>();
        // Idle until a link is tied to it.
        joint->SetEnabled(false);
    }
    auto* body = point.GetComponent<eng::Rigidbody2D>();
    if (!body) body = point.AddComponent<eng::Rigidbody2D>();
    // Forces do not move a kinematic body, so the rope's weight cannot drag the anchor. This also
    // changes a body the point already had.
    body->SetBodyType(eng::RigidbodyType2D::Kinematic);
}

void RuntimeRope::CreateRope() {
    auto tmpl = chainObject.Get();
    if (!tmpl || !pointA || !pointB) return;
    // Stored in the field, so later chains reuse the first measurement: a half width of 0.1 gives
    // 0.2.
    if (ropeWidth <= 0) ropeWidth = 2 * m_ChainBuilder.HalfLinkWidth(tmpl);
    if (connectToA) PrepareAnchor(*pointA);
    if (connectToB) PrepareAnchor(*pointB);
    eng::Object* holder = eng::Object::Create("Chains Holder");
    // After a path only the last chain's holder is kept here.
    m_ChainsHolder = holder;
    StartRoutine(m_ChainBuilder.Build(holder, tmpl, pointA, pointB, Settings()));
}

void RuntimeRope::RemoveChains() {
    // A chain still growing stops with the rest.
    StopAllRoutines();
    // Comes after the stop, so no routine can lay a link into a builder just emptied.
    m_ChainBuilder.RemoveAll();
    m_ChainsHolder = nullptr;
}
