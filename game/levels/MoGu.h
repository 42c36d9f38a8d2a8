#pragma once
// A springy mushroom by the road: every 2 to 5 s, while it is on screen, it pops open ("Open");
// the animation's Burst throws its pad (and whatever stands on it) into the air and tosses its
// items out, which fade away and are back inside 1.2 s later, ready for the next pop.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Object;
class Rigidbody2D;
} // namespace eng

class MoGu : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MoGu";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<MoGu>& f);
    static void Messages(eng::MessageTable<MoGu>& m);

    static constexpr float LandLift = 6;       ///< upward speed the pad is given, units/s
    static constexpr float LandSeconds = 0.3f; ///< before the pad goes back
    static constexpr float ItemSeconds = 1.2f; ///< before the items are back and it can pop again

    /// Thrown out at every burst; kinematic and hidden in between.
    std::vector<eng::Ref<eng::Rigidbody2D>> _Items;
    /// The pad the car drives over, with a kinematic rigid body.
    eng::Ref<eng::Object> _Land;

    /// Pops it open unless it is open already or off screen.
    void Open();
    /// The same, for the level content.
    void OpenNow() { Open(); }
    /// The moment of the pop (the "Open" animation calls it).
    void Burst();
    bool IsOpen() const { return m_Open; }

    /// Remembers where the pad and the items start, and starts popping now and then.
    void Start() override;

private:
    void ResetLand();
    void ResetItems();

    std::vector<eng::Vector3> m_ItemStarts;
    eng::Vector3 m_LandStart;
    bool m_Open = false;
};
