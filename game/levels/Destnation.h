#pragma once
// The end of a level. Its own trigger is the destination; a trigger placed before it makes the car
// roll on by itself. Arriving stops the car, reports the level as completed, asks the store for a
// review, plays the closing jingle, sets off the celebration (confetti and a firework's bang) and goes
// back to the garage 4 s later.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
class ParticleSystem;
} // namespace eng

class Destnation : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Destnation";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Destnation>& f);

    /// The scene the game goes back to, and how.
    static constexpr const char* ReturnScene = "newcar";
    static constexpr float ReturnDelay = 4.0f;

    /// Object with the trigger before the destination.
    eng::Ref<eng::Object> _PreEndTri;
    /// The level's name for the completion event.
    std::string _SceneName;
    /// Object whose particle systems (and its children's) burst when the car arrives; may be empty.
    eng::Ref<eng::Object> _Celebration;
    /// The bangs the celebration picks one of.
    static inline const std::vector<std::string> CelebrationSounds = {"fireworks_1", "fireworks_2",
                                                                      "fireworks_3"};

    /// The car reached the pre-end trigger: it drives on by itself.
    void OnPreEnd(eng::Object& self, eng::Collider2D& other);
    /// The car reached the destination.
    void OnArrive(eng::Object& self, eng::Collider2D& other);
    /// Whether the level was completed (the completion was reported).
    bool Arrived() const { return m_Reported; }

    /// Subscribes to both triggers and makes the celebration ready to burst.
    void Start() override;

private:
    void Celebrate();

    bool m_Reported = false;
    /// The celebration's particle systems, found at start with room for their bursts: the car
    /// arrives inside a physics step.
    std::vector<eng::Ref<eng::ParticleSystem>> m_Bursts;
};
