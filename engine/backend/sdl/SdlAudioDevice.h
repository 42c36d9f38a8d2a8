#pragma once
// The SDL audio device: float stereo, pulled by SDL's audio thread straight from our mixer.
#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <memory>

namespace eng::sdl {

class SdlAudioDevice : public AudioDevice {
public:
    /// Opens the default output device; check Ok() (SDL's audio must be initialised or startable).
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    bool Ok() const { return m_Device != 0; }
    int SampleRate() const override { return m_Rate; }
    /// Unpauses the device; from then on SDL's thread mixes.
    void Start(Mixer& mixer) override;

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    std::uint32_t m_Device = 0;
    int m_Rate = 48000;
    Mixer* m_Mixer = nullptr;
};

/// The device a run should use: the silent one when headless or when no output device opens
/// (that is logged), SDL's otherwise.
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

} // namespace eng::sdl
