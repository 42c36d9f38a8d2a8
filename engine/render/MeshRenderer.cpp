/*
 * Draws a shared mesh by moving its vertices to pixels and submitting them with the mesh's own
 * index list. The mesh comes from SetMesh or is built in Awake from the content fields. Before the
 * vertices are used, the indices are checked against them, and the result is kept until the mesh
 * or its version changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace eng {

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
    f.Add("_Color", &MeshRenderer::_Color)
        .Add("_Texture", &MeshRenderer::_Texture)
        .Add("_Vertices", &MeshRenderer::_Vertices)
        .Add("_UVs", &MeshRenderer::_UVs)
        .Add("_Triangles", &MeshRenderer::_Triangles);
}

// A mesh set before waking wins over the content fields. Once built, the mesh holds copies, so
// later edits to `_Vertices` do not show.
void MeshRenderer::Awake() {
    if (m_Mesh || _Vertices.empty()) return;
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v;
    v.reserve(_Vertices.size());
    for (Vector2 p : _Vertices)
        v.emplace_back(p);
    mesh->SetVertices(std::move(v));
    mesh->SetUVs(_UVs);
    mesh->SetTriangles(_Triangles);
    m_Mesh = std::move(mesh);
}

Rect MeshRenderer::WorldBounds() const {
    Matrix4 m = GetTransform().LocalToWorld();
    if (!m_Mesh) return TransformRect(m, {});
    return TransformRect(m, m_Mesh->LocalBounds());
}

void MeshRenderer::Draw(RenderContext& ctx) {
    if (!m_Mesh || _Color.a <= 0) return;
    const Mesh& mesh = *m_Mesh;
    const auto& verts = mesh.Vertices();
    const auto& tris = mesh.Triangles();
    // Both the address and the version are compared, since two different meshes can have the same
    // version number.
    if (m_CheckedMesh != &mesh || m_CheckedVersion != mesh.Version()) {
        // Checked once per change rather than every frame.
        m_CheckedMesh = &mesh;
        m_CheckedVersion = mesh.Version();
        m_Valid = tris.size() % 3 == 0;
        for (int i : tris)
            if (i < 0 || size_t(i) >= verts.size()) m_Valid = false;
        if (!m_Valid)
            Log::Warning("Mesh " + mesh.name + " on " + GetObject().Name() +
                         " has triangles naming missing vertices; it is not drawn");
    }
    if (!m_Valid || tris.empty()) return;

    Affine2 toPx = ctx.ObjectToPixels(GetTransform().LocalToWorld());
    const auto& uvs = mesh.UVs();
    const auto& colors = mesh.Colors();
    // Vertex colours count only when there is exactly one per vertex; otherwise the whole mesh
    // takes the flat tint. This also keeps `colors[i]` in range below.
    bool perVertexColor = colors.size() == verts.size();
    auto& out = ctx.Vertices();
    // The buffer is shared through the context and is not cleared here, so old vertices may remain
    // in it. The loop therefore has to write position, texture coordinate and colour for each one,
    // even when the mesh has no coordinates for it.
    out.resize(verts.size());
    RenderVertex base;
    RenderContext::SetColor(base, _Color);
    for (size_t i = 0; i < verts.size(); ++i) {
        RenderVertex& v = out[i];
        Vector2 p = toPx.Apply(verts[i].XY());
        v.x = p.x;
        v.y = p.y;
        if (i < uvs.size()) {
            v.u = uvs[i].x;
            v.v = uvs[i].y;
        } else {
            v.u = v.v = 0;
        }
        if (perVertexColor)
            RenderContext::SetColor(v, _Color * colors[i]);
        else {
            v.r = base.r;
            v.g = base.g;
            v.b = base.b;
            v.a = base.a;
        }
    }
    auto tex = _Texture.Get();
    ctx.Submit(tex.get(), out.data(), int(out.size()), tris.data(), int(tris.size() / 3 * 3));
}

} // namespace eng
