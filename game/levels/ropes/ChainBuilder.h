#pragma once
// Lays a chain of links from point A to point B and joins them: each link's hinge holds the next, the
// first hangs from A and the last from B by short distance joints (or is locked in place). Links come
// from a pool and go back to it, reset, when the chains are removed.
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Texture.h"
#include "game/levels/ropes/ObjectPool.h"

#include <memory>
#include <vector>

namespace eng {
class DistanceJoint2D;
class Object;
class Template;
} // namespace eng

/// How one chain is laid (the settings of the rope that asks for it).
struct ChainSettings {
    bool lockFirstChain = false;
    bool lockLastChain = false;
    bool connectToA = true;
    bool connectToB = true;
    bool hideEndChains = true;
    bool useLineRenderer = false;
    eng::Asset<eng::Texture> ropeMat;
    float ropeWidth = 0;
    /// Seconds between two links; 0 or less lays the whole chain at once.
    float delay = 0.01f;
};

class ChainBuilder {
public:
    static constexpr const char* PoolHolderName = "Available Chains Holder";
    static constexpr const char* PooledName = "availableChain";

    /// Fills the pool with `count` idle copies of `tmpl` under "Available Chains Holder".
    void Prepare(std::shared_ptr<eng::Template> tmpl, int count);
    /// Lays the links from `pointA` to `pointB` under `holder`, one every `delay` seconds (a routine
    /// for the rope to run). Stops when the holder is destroyed.
    eng::Routine Build(eng::Ref<eng::Object> holder, std::shared_ptr<eng::Template> tmpl,
                       eng::Ref<eng::Object> pointA, eng::Ref<eng::Object> pointB, ChainSettings settings);
    /// Removes every chain built: links back to the pool (reset), anchors untied, holders destroyed.
    void RemoveAll();

    /// Whether any chain built is still there.
    bool HasChains();
    /// Half the drawn width of a link of `tmpl` (the spacing unit), world units.
    float HalfLinkWidth(const std::shared_ptr<eng::Template>& tmpl);
    /// Number of links a chain between two points `distance` apart gets.
    static int LinkCount(float distance, float halfWidth);

    ObjectPool* Pool() const { return m_Pool.get(); }
    eng::Object* ChainHolder() const { return m_ChainHolder.Get(); }
    eng::Object* PoolHolder() const { return m_PoolHolder.Get(); }

private:
    /// What a fresh link of the template looks like, so a used one can be put back the same.
    struct LinkDefaults {
        bool captured = false;
        eng::RigidbodyType2D bodyType = eng::RigidbodyType2D::Dynamic;
        bool trigger = false;
        bool rendererEnabled = true;
        bool hingeUseLimits = false;
        float hingeLower = 0, hingeUpper = 0;
        eng::Vector2 hingeAnchor;
        eng::Vector3 scale = eng::Vector3::One();
        float halfWidth = 0;
    };

    eng::Object* TakeLink(const std::shared_ptr<eng::Template>& tmpl);
    void CaptureDefaults(eng::Object& link);
    /// Puts a used link back as the template made it.
    void ResetLink(eng::Object& link);
    /// Connects the last free distance joint on `point` (or its children) to `link`; with
    /// `addWhenNone` one is added when there is none. The point's body becomes kinematic.
    void TieToPoint(eng::Object& point, eng::Object& link, bool addWhenNone);
    void PruneChains();
    /// The previous link's hinge takes `link`; the second link also takes over the first one's hinge.
    void JoinToPrevious(eng::Object& previous, eng::Object& link, eng::Object& first, int index,
                        bool connectToA, float halfWidth);
    /// The last link: tied to B (or locked), its own hinge gone.
    void FinishAtB(eng::Object* previous, eng::Object& link, eng::Object& pointB, const ChainSettings& s);

    eng::Ref<eng::Object> m_ChainHolder;
    eng::Ref<eng::Object> m_PoolHolder;
    std::unique_ptr<ObjectPool> m_Pool;
    LinkDefaults m_Defaults;
    /// Every chain holder built and not removed yet.
    std::vector<eng::Ref<eng::Object>> m_Chains;
    /// Links made without a pool (destroyed on removal rather than kept).
    std::vector<eng::Ref<eng::Object>> m_LooseLinks;
    /// Anchor joints tied to links, untied on removal so the next build reuses them.
    std::vector<eng::Ref<eng::DistanceJoint2D>> m_TiedJoints;
};
