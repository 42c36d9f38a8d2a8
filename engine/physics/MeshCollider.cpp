/*
 * Enters an enabled mesh into the 3D ray caster's list and takes it out on disable. The cast reads
 * the three arrays directly, so a new mesh counts from the next ray on.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/FieldCodecs.h"
#include "engine/physics/Physics.h"

#include <utility>

namespace eng {

void MeshCollider::Describe(Fields<MeshCollider>& f) {
    f.Add("_Vertices", &MeshCollider::_Vertices)
        .Add("_UV", &MeshCollider::_UV)
        .Add("_Triangles", &MeshCollider::_Triangles);
}

void MeshCollider::OnEnable() {
    Physics::Add(*this);
}

void MeshCollider::OnDisable() {
    Physics::Remove(*this);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv,
                           std::vector<int> triangles) {
    _Vertices = std::move(vertices);
    _UV = std::move(uv);
    _Triangles = std::move(triangles);
}

void MeshCollider::SetQuad(float width, float height) {
    float c = width * 0.5f, d = height * 0.5f;
    // Corners run bottom left, top left, top right, bottom right, so a 2 x 1 quad starts at (-1,
    // -0.5). The two triangles share the diagonal from corner 0 to corner 2.
    SetMesh({{-c, -d, 0}, {-c, d, 0}, {c, d, 0}, {c, -d, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            {0, 1, 2, 0, 2, 3});
}

} // namespace eng
