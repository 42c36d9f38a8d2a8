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

namespace {

std::string LastPart(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

AudioClip::AudioClip(std::string path, PcmData pcm) : m_Path(std::move(path)), m_Name(LastPart(m_Path)) {
    if (pcm.channels >= 1) m_Channels = pcm.channels;
    if (pcm.sampleRate >= 1) m_SampleRate = pcm.sampleRate;
    m_Frames = pcm.samples.size() / size_t(m_Channels); // whole frames only
    m_Samples.resize(m_Frames * size_t(m_Channels));
    for (size_t i = 0; i < m_Samples.size(); ++i)
        m_Samples[i] = ToSample16(pcm.samples[i]);
}

AudioClip::AudioClip(std::string path, std::shared_ptr<const std::string> encoded, int sampleRate,
                     int channels, size_t frames)
    : m_Path(std::move(path)), m_Name(LastPart(m_Path)), m_Frames(frames), m_Encoded(std::move(encoded)) {
    if (channels >= 1) m_Channels = channels;
    if (sampleRate >= 1) m_SampleRate = sampleRate;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples) {
    PcmData pcm{sampleRate, channels, std::move(samples)};
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

float AudioClip::Length() const {
    return float(double(Frames()) / double(SampleRate()));
}

namespace {

/// A long Ogg file in one or two channels as a clip that streams; nullptr for anything else, which
/// is decoded whole (wider files fold into mono, which only a whole decode does).
std::shared_ptr<AudioClip> StreamedClip(const std::string& path, std::string& bytes) {
    std::optional<OggInfo> info = ProbeOgg(bytes);
    if (!info || info->channels > 2 || info->frames == 0) return nullptr;
    if (float(double(info->frames) / double(info->sampleRate)) <= AudioClip::StreamAboveSeconds)
        return nullptr;
    auto encoded = std::make_shared<const std::string>(std::move(bytes));
    return std::make_shared<AudioClip>(path, std::move(encoded), info->sampleRate, info->channels,
                                       info->frames);
}

} // namespace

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
        const bool wav = bytes->starts_with("RIFF");
        if (!wav)
            if (auto streamed = StreamedClip(path, *bytes)) return streamed;
        std::optional<PcmData> pcm = wav ? DecodeWav(*bytes, &error) : DecodeOgg(*bytes, &error);
        if (!pcm) {
            Log::Error("Cannot decode audio file " + *file + ": " + error);
            return nullptr;
        }
        return std::make_shared<AudioClip>(path, std::move(*pcm));
    });
}

} // namespace eng
