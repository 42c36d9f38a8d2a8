#pragma once
// A barrier hung on a rope: it stands fast while every link of its rope holds (the car cannot push
// it), and drops once the rope is cut or breaks anywhere.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Object;
} // namespace eng

class DropGate : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "DropGate";
    /// The drop sound it plays unless its scene names another.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<DropGate>& f);

    /// The rope's holder; its children, in order, are the links from the anchor to the gate.
    eng::Ref<eng::Object> _Rope;
    /// Played when the gate drops (a sound name under "Audios/").
    static constexpr const char* DefaultDropSound = "door_open";
    std::string _DropSound = DefaultDropSound;

    bool Dropped() const { return m_Dropped; }
    /// Lets the gate fall.
    void Drop();

    /// Takes the links and holds the gate still.
    void Start() override;
    /// Drops the gate once a link of its rope let go.
    void FixedUpdate() override;

private:
    bool RopeHolds() const;

    std::vector<eng::Ref<eng::Object>> m_Links;
    bool m_Dropped = false;
};
