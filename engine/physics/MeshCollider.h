#pragma once
// A triangle mesh that 3D rays can hit (Physics::Raycast), reporting the texture coordinate of the hit;
// the finger-painting surface is a flat textured quad. Vertices are in the object's local space.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <vector>

namespace eng {

class MeshCollider : public Component {
public:
    static constexpr const char* TypeName = "MeshCollider";
    static void Describe(Fields<MeshCollider>& f);

    std::vector<Vector3> _Vertices;
    /// One texture coordinate per vertex.
    std::vector<Vector2> _UV;
    /// Three vertex indices a triangle.
    std::vector<int> _Triangles;

    void OnEnable() override;
    void OnDisable() override;

    void SetMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv, std::vector<int> triangles);
    /// A quad of `width` x `height` local units centred on the object in its x-y plane, texture
    /// coordinates (0, 0) at the bottom left to (1, 1) at the top right.
    void SetQuad(float width, float height);
};

} // namespace eng
