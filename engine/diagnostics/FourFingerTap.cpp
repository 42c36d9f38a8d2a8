/*
 * Follows one gesture from the first finger down to the last one up, remembering the highest
 * finger count and whether a touch spoiled it. The verdict falls in the frame that leaves no
 * finger down.
 */
#include "engine/diagnostics/FourFingerTap.h"

#include <algorithm>

namespace eng {

namespace {
bool IsDown(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}
} // namespace

bool FourFingerTap::Update(const std::vector<Touch>& touches, float screenHeight) {
    int down = int(std::count_if(touches.begin(), touches.end(), IsDown));
    if (!m_Tracking) {
        if (down == 0) return false;
        m_Tracking = true;
        m_MostFingers = 0;
        m_Spoiled = false;
    }
    m_MostFingers = std::max(m_MostFingers, down);
    // A 1000-pixel-high screen allows 50 pixels; below 160 the floor of 8 applies.
    float slide = std::max(MaxSlide * screenHeight, 8.0f);
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Canceled || t.duration > MaxDuration ||
            (t.position - t.startPosition).Length() > slide)
            m_Spoiled = true;
    }
    if (down > 0) return false;
    // Every finger is up: the gesture is over, whatever it was.
    m_Tracking = false;
    return m_MostFingers == 4 && !m_Spoiled;
}

} // namespace eng
