/*
 * Stores triangle data and raises a version number on each change, so the cached bounds here and
 * the index check in MeshRenderer are redone only when needed.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace eng {

void Mesh::SetVertices(std::vector<Vector3> v) {
    m_Vertices = std::move(v);
    ++m_Version;
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
    m_UVs = std::move(uv);
    ++m_Version;
}
void Mesh::SetColors(std::vector<Color> c) {
    m_Colors = std::move(c);
    ++m_Version;
}
void Mesh::SetTriangles(std::vector<int> t) {
    m_Triangles = std::move(t);
    ++m_Version;
}
void Mesh::Clear() {
    m_Vertices.clear();
    m_UVs.clear();
    m_Colors.clear();
    m_Triangles.clear();
    ++m_Version;
}

Rect Mesh::LocalBounds() const {
    // The versions start at 1 and 0, so the first call computes.
    if (m_BoundsVersion == m_Version) return m_Bounds;
    m_BoundsVersion = m_Version;
    if (m_Vertices.empty()) return m_Bounds = {};
    // Starting from the first vertex keeps the origin out: x values 2 and 5 give x 2, width 3.
    float x0 = m_Vertices[0].x, x1 = x0, y0 = m_Vertices[0].y, y1 = y0;
    for (const Vector3& p : m_Vertices) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return m_Bounds = {x0, y0, x1 - x0, y1 - y0};
}

} // namespace eng
