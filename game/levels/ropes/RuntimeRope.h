#pragma once
// Hangs chains between anchor points at run time: one chain from point A to point B, or a path of
// chains through the children of a points holder. Key C builds them (only while none are up), key R
// removes them all; `buildOnStart` builds them as the scene starts.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "game/levels/ropes/ChainBuilder.h"

#include <vector>

namespace eng {
class Object;
} // namespace eng

class RuntimeRope : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "RuntimeRope";
    static void Describe(eng::Fields<RuntimeRope>& f);

    static constexpr int PoolSize = 50;

    /// The link template: a 2D body, a collider, a renderer and a hinge joint.
    eng::Asset<eng::Template> chainObject;
    /// Optional: its children, in order, are the anchor points of a path of chains.
    eng::Ref<eng::Object> pointsHolder;
    /// With a points holder: also chain the last point back to the first.
    bool connectEndPoints = true;
    eng::Ref<eng::Object> pointA;
    eng::Ref<eng::Object> pointB;
    /// Make the first / last link immovable when it is not tied to its anchor.
    bool lockFirstChain = false;
    bool lockLastChain = false;
    /// Tie the first / last link to its anchor with a distance joint.
    bool connectToA = true;
    bool connectToB = true;
    bool hideEndChains = true;
    /// Draw each chain as one line instead of link by link.
    bool useLineRenderer = false;
    eng::Asset<eng::Texture> ropeMat;
    /// Seconds between placing two links; 0 lays a chain at once.
    float delay = 0.01f;
    /// Line width; 0 or less is the link template's drawn width.
    float ropeWidth = 0;
    /// Build the chains when the scene starts, without waiting for the key.
    bool buildOnStart = false;
    /// Whether the keys C and R build and remove the chains.
    bool useKeys = true;

    /// Builds the chains (the key C): nothing while chains built earlier are still up.
    void CreateChains();
    /// One chain from `pointA` to `pointB`.
    void CreateRope();
    /// Removes every chain built (the key R).
    void RemoveChains();

    ChainBuilder& Builder() { return m_ChainBuilder; }
    eng::Object* ChainsHolder() const { return m_ChainsHolder.Get(); }

    /// Fills the link pool.
    void Awake() override;
    void Start() override;
    /// The keys.
    void Update() override;

private:
    /// Adds a free distance joint to `point` when it has none to spare; its body becomes kinematic.
    static void PrepareAnchor(eng::Object& point);
    ChainSettings Settings() const;

    eng::Ref<eng::Object> m_ChainsHolder;
    std::vector<eng::Ref<eng::Object>> m_PointList;
    ChainBuilder m_ChainBuilder;
};
