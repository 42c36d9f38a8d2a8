#include "engine/audio/AudioClip.h"

#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {

AudioClip::AudioClip(std::string path, PcmData pcm) : m_Path(std::move(path)), m_Pcm(std::move(pcm)) {
    size_t slash = m_Path.find_last_of('/');
    m_Name = slash == std::string::npos ? m_Path : m_Path.substr(slash + 1);
    if (m_Pcm.channels < 1) m_Pcm.channels = 1;
    if (m_Pcm.sampleRate < 1) m_Pcm.sampleRate = 48000;
    m_Pcm.samples.resize(m_Pcm.Frames() * size_t(m_Pcm.channels)); // whole frames only
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples) {
    PcmData pcm{sampleRate, channels, std::move(samples)};
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

float AudioClip::Length() const {
    return float(double(Frames()) / double(SampleRate()));
}

void RegisterAudioClipLoader() {
    Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        auto file = Resources::Locate(path, {".ogg", ".wav"});
        if (!file) return nullptr;
        auto bytes = Files::ReadContentFile(*file);
        if (!bytes) {
            Log::Error("Cannot read audio file " + *file);
            return nullptr;
        }
        // Decide by content, not by ending: a WAV saved as .ogg still plays.
        std::string error;
        std::optional<PcmData> pcm =
            bytes->starts_with("RIFF") ? DecodeWav(*bytes, &error) : DecodeOgg(*bytes, &error);
        if (!pcm) {
            Log::Error("Cannot decode audio file " + *file + ": " + error);
            return nullptr;
        }
        return std::make_shared<AudioClip>(path, std::move(*pcm));
    });
}

} // namespace eng
