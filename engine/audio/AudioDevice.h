#pragma once
// Where mixed sound goes: a platform's output device, or the silent device of headless runs.
#include <span>

namespace eng {

class Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Output frames per second; the mixer is made for this rate.
    virtual int SampleRate() const = 0;
    /// Begins taking sound from `mixer`, which outlives the device's use of it.
    virtual void Start(Mixer& mixer) = 0;
    /// Called once a frame with the frame's real seconds. A real device pulls on its own thread and
    /// ignores this; the silent device mixes exactly that much here.
    virtual void Advance(float /*seconds*/) {}
    /// The frames mixed in the last Advance (interleaved stereo); empty for a real device.
    virtual std::span<const float> LastMixed() const { return {}; }
};

} // namespace eng
