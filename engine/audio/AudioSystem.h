#pragma once
// The engine's sound: owns the mixer and the output device. Headless runs get the silent device,
// which mixes as the frames' time passes so tests can read what played.
#include "engine/core/System.h"

#include <memory>
#include <span>

namespace eng {

class AudioDevice;
class Mixer;
class SilentAudioDevice;

class AudioSystem : public System {
public:
    /// With the silent device.
    AudioSystem();
    /// With `device` (the silent one when nullptr).
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    /// The running engine's audio system; nullptr when there is no engine or it has none.
    static AudioSystem* Find();

    Mixer& GetMixer() { return *m_Mixer; }
    AudioDevice& Device() { return *m_Device; }
    /// The silent device of headless runs; nullptr with a real device.
    SilentAudioDevice* Silent() const { return m_Silent; }
    /// Interleaved stereo frames mixed during the last frame (headless only; empty otherwise).
    std::span<const float> LastMixed() const;

    /// After the frame's drawing: the silent device mixes the frame's real time.
    void EndFrame() override;
    int Order() const override { return 100; }

private:
    std::unique_ptr<AudioDevice> m_Device;
    std::unique_ptr<Mixer> m_Mixer;
    SilentAudioDevice* m_Silent = nullptr;
};

} // namespace eng
