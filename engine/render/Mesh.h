#pragma once
// Triangles for a MeshRenderer: vertex positions (object space), texture coordinates, optional
// per-vertex colours, three indices per triangle. Rewriting the vertices every step is cheap:
// change them in place through MutableVertices() and call MarkChanged().
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace eng {

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    const std::vector<Vector2>& UVs() const { return m_UVs; }
    const std::vector<Color>& Colors() const { return m_Colors; }
    const std::vector<int>& Triangles() const { return m_Triangles; }

    void SetVertices(std::vector<Vector3> v);
    /// Texture coordinates, one per vertex (missing ones read as (0, 0)).
    void SetUVs(std::vector<Vector2> uv);
    /// Per-vertex colours, one per vertex, or empty for none.
    void SetColors(std::vector<Color> c);
    /// Three vertex indices per triangle; triangles naming a missing vertex are not drawn.
    void SetTriangles(std::vector<int> t);
    /// Vertices to change in place; call MarkChanged() afterwards.
    std::vector<Vector3>& MutableVertices() { return m_Vertices; }
    void MarkChanged() { ++m_Version; }
    void Clear();

    /// Bounding rectangle of the vertices in object space.
    Rect LocalBounds() const;
    /// Bumped by every change.
    unsigned Version() const { return m_Version; }

private:
    std::vector<Vector3> m_Vertices;
    std::vector<Vector2> m_UVs;
    std::vector<Color> m_Colors;
    std::vector<int> m_Triangles;
    unsigned m_Version = 1;
    mutable unsigned m_BoundsVersion = 0;
    mutable Rect m_Bounds;
};

} // namespace eng
