/*
 * Turns elapsed time into whole mixed frames, keeping the last block and, while capturing, a
 * growing copy.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SilentAudioDevice::Advance(float seconds) {
    if (!m_Mixer || !(seconds > 0)) {
        m_Last.clear();
        return;
    }
    // At 44100 Hz, 1/64 s is 689.0625 frames: 689 are mixed, 0.0625 stays owed, and the sixteenth
    // such call mixes 690.
    m_Owed += double(seconds) * double(m_Rate);
    double whole = std::floor(m_Owed + 1e-6); // 1/60 s frames should not lose a sample to rounding
    // The small nudge can round up past m_Owed, so the remainder is held at 0.
    m_Owed = std::max(0.0, m_Owed - whole);
    size_t frames = size_t(whole);
    m_Last.resize(frames * Mixer::OutputChannels);
    if (frames > 0) m_Mixer->Mix(m_Last.data(), frames);
    m_Total += (long long)frames;
    if (m_Capturing) m_Captured.insert(m_Captured.end(), m_Last.begin(), m_Last.end());
}

void SilentAudioDevice::StartCapture() {
    m_Captured.clear();
    m_Capturing = true;
}

std::vector<float> SilentAudioDevice::StopCapture() {
    m_Capturing = false;
    std::vector<float> out = std::move(m_Captured);
    m_Captured.clear();
    return out;
}

} // namespace eng
