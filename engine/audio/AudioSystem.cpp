#include "engine/audio/AudioSystem.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

AudioSystem::AudioSystem() : AudioSystem(nullptr) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : m_Device(std::move(device)) {
    if (!m_Device) m_Device = std::make_unique<SilentAudioDevice>();
    m_Silent = dynamic_cast<SilentAudioDevice*>(m_Device.get());
    m_Mixer = std::make_unique<Mixer>(m_Device->SampleRate());
    m_Device->Start(*m_Mixer);
}

AudioSystem::~AudioSystem() {
    m_Device.reset(); // stop the device's thread before the mixer it reads goes
    m_Mixer.reset();
}

AudioSystem* AudioSystem::Find() {
    return Engine::Exists() ? Engine::Get().GetSystem<AudioSystem>() : nullptr;
}

std::span<const float> AudioSystem::LastMixed() const {
    return m_Device->LastMixed();
}

// Real time, like a real device: sound goes on while the game is paused with time scale 0.
void AudioSystem::EndFrame() {
    m_Device->Advance(Time::UnscaledDeltaTime());
}

} // namespace eng
