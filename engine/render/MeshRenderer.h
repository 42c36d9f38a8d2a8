#pragma once
// Draws a triangle mesh at its object in a flat colour or with a texture. The mesh is usually made
// by code (water, the paint quad); content may also give a fixed shape through `_Vertices`,
// `_UVs` and `_Triangles` (ground, hills).
#include "engine/core/Asset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace eng {

class Mesh;

class MeshRenderer : public Renderer {
public:
    using Base = Renderer;
    static constexpr const char* TypeName = "MeshRenderer";
    static void Describe(Fields<MeshRenderer>& f);

    /// Tint, multiplied with the texture and any vertex colours.
    Color _Color = Color::White();
    /// Picture drawn with the mesh's texture coordinates; none draws the flat colour.
    Asset<Texture> _Texture;
    /// A shape from content, in object space (read once, when the component wakes).
    std::vector<Vector2> _Vertices;
    std::vector<Vector2> _UVs;
    std::vector<int> _Triangles;

    /// The mesh drawn (shared: changes show at the next frame).
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
    void SetTexture(std::shared_ptr<Texture> texture) { _Texture = Asset<Texture>(std::move(texture)); }
    std::shared_ptr<Texture> GetTexture() const { return _Texture.Get(); }

    Color GetColor() const override { return _Color; }
    void SetColor(Color c) override { _Color = c; }

    void Awake() override;
    Rect WorldBounds() const override;
    void Draw(RenderContext& ctx) override;

private:
    std::shared_ptr<Mesh> m_Mesh;
    unsigned m_CheckedVersion = 0;
    const Mesh* m_CheckedMesh = nullptr;
    bool m_Valid = true;
};

} // namespace eng
