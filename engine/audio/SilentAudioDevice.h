#pragma once
// The headless "device": plays nothing, but mixes as much sound as each frame's time covers, so
// tests and scripts can see what played and how loud.
#include "engine/audio/AudioDevice.h"

#include <vector>

namespace eng {

class SilentAudioDevice : public AudioDevice {
public:
    explicit SilentAudioDevice(int sampleRate = 48000) : m_Rate(sampleRate) {}
    int SampleRate() const override { return m_Rate; }
    /// Once, when the audio system is made: remembers the mixer to pull from.
    void Start(Mixer& mixer) override { m_Mixer = &mixer; }
    /// Mixes `seconds` worth of frames (fractions carry over to the next call).
    void Advance(float seconds) override;
    std::span<const float> LastMixed() const override { return m_Last; }

    /// Keeps every mixed frame from now on, until StopCapture.
    void StartCapture();
    /// The frames mixed since StartCapture (interleaved stereo), and stops keeping them.
    std::vector<float> StopCapture();
    /// Frames mixed since the device started.
    long long MixedFrames() const { return m_Total; }

private:
    int m_Rate;
    Mixer* m_Mixer = nullptr;
    double m_Owed = 0; // frames of time passed but not yet mixed (below one frame)
    long long m_Total = 0;
    std::vector<float> m_Last;
    bool m_Capturing = false;
    std::vector<float> m_Captured;
};

} // namespace eng
