#pragma once
// A decoded sound, kept as 16-bit samples, loaded by resource path without ending: "Audios/engine_start"
// reads content/Audios/engine_start.ogg or .wav. A name that already ends in ".mp3" names the file
// NAME.mp3.ogg (or .wav); the engine never decodes MP3 itself.
#include "engine/audio/PcmData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    /// Takes the decoded samples down to 16 bits (a decoder's floats are let go).
    AudioClip(std::string path, PcmData pcm);
    /// A sample's value in -1..1 is its 16-bit value times this.
    static constexpr float SampleScale = 1.0f / 32768.0f;
    /// A clip made in code (tests, benchmarks, generated tones).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples);

    /// Resource path it was loaded from ("Audios/engine_start").
    const std::string& Path() const { return m_Path; }
    /// Last part of the path ("engine_start"): the name the trace shows.
    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }
    size_t Frames() const { return m_Samples.size() / size_t(m_Channels); }
    /// Length in seconds at pitch 1.
    float Length() const;
    /// Interleaved 16-bit samples, Frames() * Channels() of them.
    const std::vector<int16_t>& Samples() const { return m_Samples; }
    /// Sample `i` of Samples() in -1..1.
    float SampleAt(size_t i) const { return float(m_Samples[i]) * SampleScale; }
    /// Bytes the samples take.
    size_t SampleBytes() const { return m_Samples.size() * sizeof(int16_t); }

private:
    std::string m_Path;
    std::string m_Name;
    int m_SampleRate = 48000;
    int m_Channels = 1;
    std::vector<int16_t> m_Samples;
};

/// Lets Resources::Load<AudioClip> read .ogg and .wav files from content.
void RegisterAudioClipLoader();

} // namespace eng
