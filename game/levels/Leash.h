#pragma once
// What the two leashes share: loose parts that stray too far from their owner are put back nearer,
// along the same direction in the owner's space.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace leash {

/// Every placement farther than `limit` (world units) from `owner` gets its local position's
/// direction times `back`.
inline void KeepNear(const eng::Object& owner, const std::vector<eng::Ref<eng::Object>>& parts, float limit,
                     float back) {
    const eng::Vector3 home = owner.GetTransform().Position();
    for (const auto& part : parts) {
        eng::Object* p = part.Get();
        if (!p) continue;
        eng::Transform& t = p->GetTransform();
        if ((t.Position().XY() - home.XY()).Length() <= limit) continue;
        eng::Vector3 local = t.LocalPosition();
        float length = local.Length();
        if (length > 0) t.SetLocalPosition(local * (back / length));
    }
}

} // namespace leash
