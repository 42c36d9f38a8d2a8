#pragma once
// A box (or a bone) on the road: the car's first knock clatters it, and a moment later the car
// drives through it. Once it has left the screen it is solid for the car again.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace eng {
class Object;
struct Collision2D;
} // namespace eng

class Box : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Box";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Box>& f);

    /// Seconds after the knock before the car passes through.
    static constexpr float PassAfter = 0.1f;

    /// A box ("hit_box"); false: a bone ("bone_touch").
    bool _IsBox = true;

    /// Subscribes to its own contacts and visibility.
    void Start() override;

private:
    void OnHit(eng::Object& self, const eng::Collision2D& c);
    void OnInvisible();
};
