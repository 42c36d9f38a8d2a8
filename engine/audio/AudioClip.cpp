#include "engine/audio/AudioClip.h"

#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/ScenePreload.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string path, PcmData pcm) : m_Path(std::move(path)) {
    size_t slash = m_Path.find_last_of('/');
    m_Name = slash == std::string::npos ? m_Path : m_Path.substr(slash + 1);
    if (pcm.channels >= 1) m_Channels = pcm.channels;
    if (pcm.sampleRate >= 1) m_SampleRate = pcm.sampleRate;
    const size_t count = pcm.samples.size() / size_t(m_Channels) * size_t(m_Channels); // whole frames only
    m_Samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float x = std::isfinite(pcm.samples[i]) ? pcm.samples[i] : 0.0f;
        m_Samples[i] = int16_t(std::lrint(std::clamp(x, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
    }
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
    // Scene loads decode the sounds a scene names on worker threads.
    ScenePreload::RegisterKind<AudioClip>({".ogg", ".wav"});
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
