#include "engine/backend/sdl/SdlAudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace eng::sdl {

SdlAudioDevice::SdlAudioDevice() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::OutputChannels;
    want.samples = 1024; // about 21 ms: short enough for taps, long enough for a phone's scheduler
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts format and channel count for us; only the rate may change, and the mixer follows it.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_Device == 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    m_Rate = have.freq;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_Device) SDL_CloseAudioDevice(m_Device); // waits for a running callback
}

void SdlAudioDevice::Start(Mixer& mixer) {
    if (!m_Device) return;
    SDL_LockAudioDevice(m_Device);
    m_Mixer = &mixer;
    SDL_UnlockAudioDevice(m_Device);
    SDL_PauseAudioDevice(m_Device, 0);
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    size_t frames = size_t(bytes) / (sizeof(float) * Mixer::OutputChannels);
    if (!device->m_Mixer) {
        std::memset(stream, 0, size_t(bytes));
        return;
    }
    device->m_Mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless) {
    if (!headless) {
        auto device = std::make_unique<SdlAudioDevice>();
        if (device->Ok()) return device;
    }
    return std::make_unique<SilentAudioDevice>();
}

} // namespace eng::sdl
