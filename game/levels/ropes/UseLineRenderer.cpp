/*
 * Keeps the points of a line renderer on a chain's links and moves the far links to a new object
 * when the chain is cut. Links come one at a time through AddLink, or all at once from the
 * children, in Awake and after a split. LateUpdate copies their positions into the line and
 * destroys the object once it has no children. ApplyLook must run again after m_LinkCount changes,
 * because an unset texture scale follows that count.
 */
#include "game/levels/ropes/UseLineRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace {

// Searches only the root objects of the active scene, so several ropes share one holder. A root
// being destroyed is passed over, since links moved under it would go with it.
eng::Object* FindOrMakeRoot(const char* name) {
    if (eng::Scene* scene = eng::Engine::Get().Scenes().ActiveScene())
        for (eng::Object* root : scene->RootObjects())
            if (root->Name() == name && !root->IsDestroying()) return root;
    return eng::Object::Create(name);
}

/// The link's thickness as drawn (the line is as wide as a link is thick).
float DrawnWidth(const eng::Object& link) {
    auto* renderer = link.GetComponent<eng::Renderer>();
    if (!renderer || dynamic_cast<eng::LineRenderer*>(renderer)) return 0;
    // The shorter side counts: bounds of 0.1 by 0.4 give 0.1.
    eng::Rect r = renderer->WorldBounds();
    return std::min(r.w, r.h);
}

} // namespace

void UseLineRenderer::Describe(eng::Fields<UseLineRenderer>& f) {
    f.Add("ropeMaterial", &UseLineRenderer::ropeMaterial)
        .Add("width", &UseLineRenderer::width)
        .Add("textureScale", &UseLineRenderer::textureScale);
}

void UseLineRenderer::Awake() {
    m_BrokenHolder = FindOrMakeRoot(BrokenHolderName);
    // Links already handed over through AddLink are kept.
    if (!m_LinksKnown) TakeChildren();
    m_Line = GetObject().GetComponent<eng::LineRenderer>();
    if (!m_Links.empty() && !m_Line) EnsureLine().SetPositionCount(int(m_Links.size()));
    m_LinkCount = float(m_Links.size());
    ApplyLook();
    m_LineStarted = true;
}

void UseLineRenderer::TakeChildren() {
    m_Links.clear();
    for (eng::Transform* child : GetTransform().Children())
        m_Links.emplace_back(&child->GetObject());
    m_LinksKnown = true;
}

eng::LineRenderer& UseLineRenderer::EnsureLine() {
    if (!m_Line) m_Line = GetObject().GetComponent<eng::LineRenderer>();
    if (!m_Line) {
        auto* line = GetObject().AddComponent<eng::LineRenderer>();
        // The points are the links' world positions, so this object's own transform must not shift
        // them.
        line->_UseWorldSpace = true;
        // Drawn where the links would be.
        if (!m_Links.empty() && m_Links.front())
            if (auto* r = m_Links.front()->GetComponent<eng::Renderer>()) {
                line->_SortingLayer = r->_SortingLayer;
                line->_SortingOrder = r->_SortingOrder;
            }
        m_Line = line;
    }
    return *m_Line;
}

float UseLineRenderer::EffectiveTextureScale() const {
    // Unset, 12 links repeat the picture 12 times; a scale of 3 stays 3 whatever the count.
    return textureScale > 0 ? textureScale : m_LinkCount;
}

void UseLineRenderer::SetLook(eng::Asset<eng::Texture> material, float scale, float lineWidth) {
    ropeMaterial = std::move(material);
    textureScale = scale;
    width = lineWidth;
    ApplyLook();
}

void UseLineRenderer::ApplyLook() {
    eng::LineRenderer* line = m_Line.Get();
    if (!line) return;
    // Written back to the field, so it is measured once and Split can pass it to the new part. A
    // measured 0 leaves the line's width alone and is tried again next time.
    if (width <= 0 && !m_Links.empty() && m_Links.front()) width = DrawnWidth(*m_Links.front());
    if (width > 0) {
        line->_Width = width;
        line->_EndWidth = width;
    }
    if (auto texture = ropeMaterial.Get()) line->SetTexture(texture);
    line->_TextureScale.x = std::max(EffectiveTextureScale(), 0.0f);
}

void UseLineRenderer::AddLink(eng::Object* link) {
    if (!link) return;
    // Keeps a later Awake from replacing this list with the children.
    m_LinksKnown = true;
    m_Links.emplace_back(link);
    eng::LineRenderer& line = EnsureLine();
    line.SetPositionCount(int(m_Links.size()));
    line.SetPosition(int(m_Links.size()) - 1, link->GetTransform().Position());
    m_LinkCount = float(m_Links.size());
    ApplyLook();
}

void UseLineRenderer::LateUpdate() {
    // The children decide, not m_Links, because a link moved to another parent can still be in the
    // list.
    if (GetTransform().ChildCount() == 0) {
        eng::Destroy(&GetObject());
        return;
    }
    eng::LineRenderer* line = m_Line.Get();
    if (!line) return;
    // Destroyed links turn null and must go first, as the loop below reads every entry.
    // m_LinkCount stays, so the texture scale does not jump.
    std::erase_if(m_Links, [](const eng::Ref<eng::Object>& l) { return !l; });
    line->SetPositionCount(int(m_Links.size()));
    for (size_t k = 0; k < m_Links.size(); ++k)
        line->SetPosition(int(k), m_Links[k]->GetTransform().Position());
}

void UseLineRenderer::Split(const std::string& cutName, bool newMaterialPerPart) {
    if (!m_LineStarted) Awake();
    if (m_Links.empty()) return;
    eng::Object* part = eng::Object::Create(NewPartName);
    if (!m_BrokenHolder) m_BrokenHolder = FindOrMakeRoot(BrokenHolderName);
    bool past = false;
    const size_t last = m_Links.size() - 1;
    for (size_t k = 0; k < m_Links.size(); ++k) {
        eng::Object* link = m_Links[k].Get();
        if (!link) continue;
        // Links before the first one of that name stay here; every link from it on moves out.
        if (!past && link->Name() != cutName) continue;
        past = true;
        auto* hinge = link->GetComponent<eng::HingeJoint2D>();
        // A link goes with the new part while its hinge is enabled and connected. One without a
        // hinge does so only at either end of the chain.
        bool holds = hinge && hinge->Enabled() && hinge->ConnectedBody();
        bool endLink = !hinge && (k == 0 || k == last);
        if (holds || endLink) {
            link->GetTransform().SetParent(&part->GetTransform(), true);
        } else {
            link->GetTransform().SetParent(&m_BrokenHolder->GetTransform(), true);
            // A trigger no longer pushes other bodies, so loose links fall through them.
            if (auto* collider = link->GetComponent<eng::Collider2D>()) collider->SetIsTrigger(true);
        }
    }
    if (m_Line) m_Line->SetPositionCount(0);
    TakeChildren();
    if (m_Line) m_Line->SetPositionCount(int(m_Links.size()));
    const float remaining = float(m_Links.size());
    // Read before m_LinkCount changes, since an unset scale is that count.
    const float before = EffectiveTextureScale();
    // Added after the links have moved, so the new component finds them as its children.
    auto* rest = part->AddComponent<UseLineRenderer>();
    if (!newMaterialPerPart) {
        rest->SetLook(ropeMaterial, 0, width);
    } else if (m_LinkCount > 0) {
        // With 10 links at scale 10 and 4 left here, the new part gets 10 * (10 - 4 - 1) / 10 = 5
        // and this one 10 * 4 / 10 = 4. The 1 taken off is the cut link, which belongs to neither.
        rest->SetLook(ropeMaterial, before * (m_LinkCount - remaining - 1) / m_LinkCount, width);
        if (remaining > 0) textureScale = before * remaining / m_LinkCount;
    }
    m_LinkCount = remaining;
    ApplyLook();
}
