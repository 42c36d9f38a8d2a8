#pragma once
// Recognises a tap with four fingers at once: four fingers on the screen together, none sliding
// far, all lifted soon. A phone has no keyboard, so this is how a tester opens the debug console.
#include "engine/input/Input.h"

#include <vector>

namespace eng {

class FourFingerTap {
public:
    /// The longest a finger may stay down, in seconds of real time.
    static constexpr float MaxDuration = 0.6f;
    /// How far a finger may slide, as a share of the screen height.
    static constexpr float MaxSlide = 0.05f;

    /// Reads this frame's touches; true in the frame the last finger of a four-finger tap lifts.
    bool Update(const std::vector<Touch>& touches, float screenHeight);

private:
    bool m_Tracking = false;
    int m_MostFingers = 0;
    bool m_Spoiled = false;
};

} // namespace eng
