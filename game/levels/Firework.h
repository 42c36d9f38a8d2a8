#pragma once
// Fireworks beside the road: every time the car passes their trigger they bang and every particle
// effect on the object and its children fires once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
class ParticleSystem;
} // namespace eng

class Firework : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Firework";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);

    /// Takes its effects (set to fire once) and subscribes to its own trigger.
    void Start() override;
    int EffectCount() const { return int(m_Particles.size()); }

private:
    void OnTouch(eng::Object& self, eng::Collider2D& other);
    std::vector<eng::Ref<eng::ParticleSystem>> m_Particles;
};
