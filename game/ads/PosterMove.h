#pragma once
// The ad panel's poster carousel: every few seconds, or when a poster is dragged, all posters
// glide one step sideways and the one that left an end comes round to the other.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace eng {
class Object;
}

class PosterMove : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "PosterMove";
    static void Describe(eng::Fields<PosterMove>& f);
    /// Fewer posters than this never move: there is nothing to bring round.
    static constexpr int MinPosters = 3;

    /// Ease of every step: (progress, value) points, see TweenCurve.h.
    std::vector<eng::Vector2> _AniCurve;
    /// The posters, in creation order.
    std::vector<eng::Ref<eng::Object>> _PosterLists;
    /// Distance of one step, layout units; the panel lays the posters out at the same spacing.
    int MoveDis = 532;
    /// Seconds one step takes.
    float MoveTime = 1;
    /// A step is running.
    bool isMove = false;

    /// Steps once in `direction` (+1 to the left, -1 to the right) unless a step runs; restarts the
    /// count to the next automatic step either way.
    void Move(int direction);
    /// Seconds since the last step or drag.
    float Timer() const { return m_Timer; }

    void Update() override;

private:
    eng::Routine Step(int direction);
    void Wrap(int direction);
    std::vector<eng::Vector3> m_Targets;
    float m_Interval = 5;
    float m_Timer = 0;
};
