#pragma once
// Draws a chain as one textured line through its links instead of link by link, and splits that line
// in two where the chain is cut, each part keeping the texture's density along it.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace eng {
class LineRenderer;
class Object;
class Transform;
} // namespace eng

class UseLineRenderer : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "UseLineRenderer";
    static void Describe(eng::Fields<UseLineRenderer>& f);

    static constexpr const char* BrokenHolderName = "Broken Chains Holder";
    static constexpr const char* NewPartName = "new part";

    /// The line's picture (the rope's material).
    eng::Asset<eng::Texture> ropeMaterial;
    /// Line width; 0 or less takes the first link's drawn width.
    float width = 0;
    /// Repeats of the picture along the whole line (the material's texture scale); 0 or less repeats
    /// it once a link, kept in step while links are added.
    float textureScale = 0;

    /// Appends a link to the line.
    void AddLink(eng::Object* link);
    /// Splits the line at the link named `cutName`: the links after it become a part of their own,
    /// the cut link (and any already cut) goes to "Broken Chains Holder". With `newMaterialPerPart`
    /// each part's texture scale is cut to its share of the links, so the texture keeps its density.
    void Split(const std::string& cutName, bool newMaterialPerPart);
    /// Sets the look of the line (and of its line renderer when it has one).
    void SetLook(eng::Asset<eng::Texture> material, float scale, float lineWidth);

    /// Repeats of the texture along the line as drawn.
    float EffectiveTextureScale() const;
    int LinkCount() const { return int(m_Links.size()); }
    const std::vector<eng::Ref<eng::Object>>& Links() const { return m_Links; }
    eng::LineRenderer* Line() const { return m_Line.Get(); }

    /// Takes the links (its children) and makes the line.
    void Awake() override;
    /// Follows the links; destroys the part once its last link has left.
    void LateUpdate() override;

private:
    /// The line renderer on this object, added when there is none.
    eng::LineRenderer& EnsureLine();
    void ApplyLook();
    void TakeChildren();

    eng::Ref<eng::LineRenderer> m_Line;
    std::vector<eng::Ref<eng::Object>> m_Links;
    eng::Ref<eng::Object> m_BrokenHolder;
    bool m_LineStarted = false;
    bool m_LinksKnown = false;
    float m_LinkCount = 0;
};
