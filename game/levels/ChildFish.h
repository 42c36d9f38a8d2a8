#pragma once
// A young fish: after each swim of its mother it follows, a moment later, to her target plus the
// offset it had from her the first time, and a little drift.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Fish;

class ChildFish : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ChildFish";

    /// Follows `mother`'s swim after 0.3 to 1 s.
    void Follow(Fish& mother);
    eng::Vector3 Offset() const { return m_Offset; }
    float Size() const { return m_Scale; }

    /// Takes its size.
    void Start() override;

private:
    void SwimAfter(const Fish& mother);

    float m_Scale = 1;
    eng::Vector3 m_Offset;
};
