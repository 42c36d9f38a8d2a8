#pragma once
// A fish swimming about its home spot: every 3 s, and the moment it comes into view, it picks a
// new target within its ranges and swims there in 3 s, facing its way. A mother fish leads her
// young (the ChildFish below `_Children`), which follow each swim a moment later. Off screen it
// rests.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

class Fish : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Fish";
    static void Describe(eng::Fields<Fish>& f);

    static constexpr float SwimSeconds = 3;

    /// The far corner of where it swims, relative to its home (x halved and scaled by its size).
    eng::Vector2 _MaxRange{15, 5};
    eng::Vector2 _MinRange{-15, -5};
    /// Object whose descendants carry ChildFish (not a child of this fish: they swim on their own).
    eng::Ref<eng::Object> _Children;
    /// The current swim target (world); the young read it.
    eng::Vector3 _TargetPos;
    /// A mother is bigger and keeps the sorting order the level gave her.
    bool _IsMother = false;

    /// A new target and a swim there; nothing while it is off screen.
    void Swim();
    float Size() const { return m_Scale; }
    eng::Vector3 Home() const { return m_Home; }

    /// Takes its size, sorting and home, and starts swimming every 3 s and whenever it comes into view.
    void Start() override;

private:
    eng::Vector3 m_Home;
    float m_Scale = 1;
};
