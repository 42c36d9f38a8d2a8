#pragma once
// A sound loaded by resource path without ending: "Audios/engine_start" reads
// content/Audios/engine_start.ogg or .wav. A name that already ends in ".mp3" names the file
// NAME.mp3.ogg (or .wav); the engine never decodes MP3 itself. Sound effects are decoded whole and
// kept as 16-bit samples; long Ogg files (music) stream: the clip keeps the file's bytes and each
// voice playing it decodes a little ahead of where it plays, off the game's thread.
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
    /// A clip that streams the Ogg Vorbis file `encoded`, of `frames` frames, as it plays.
    AudioClip(std::string path, std::shared_ptr<const std::string> encoded, int sampleRate, int channels,
              size_t frames);
    /// Ogg files longer than this stream instead of being decoded whole.
    static constexpr float StreamAboveSeconds = 10.0f;
    /// A clip made in code (tests, benchmarks, generated tones).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples);

    /// Resource path it was loaded from ("Audios/engine_start").
    const std::string& Path() const { return m_Path; }
    /// Last part of the path ("engine_start"): the name the trace shows.
    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }
    size_t Frames() const { return m_Frames; }
    /// Length in seconds at pitch 1.
    float Length() const;
    /// Whether the clip streams (Samples() is then empty and Encoded() holds the file).
    bool Streams() const { return m_Encoded != nullptr; }
    /// The Ogg Vorbis file a streaming clip decodes from; nullptr for a decoded clip.
    const std::shared_ptr<const std::string>& Encoded() const { return m_Encoded; }
    /// Interleaved 16-bit samples, Frames() * Channels() of them (none when the clip streams).
    const std::vector<int16_t>& Samples() const { return m_Samples; }
    /// Sample `i` of Samples() in -1..1.
    float SampleAt(size_t i) const { return float(m_Samples[i]) * SampleScale; }
    /// Bytes the samples take.
    size_t SampleBytes() const { return m_Samples.size() * sizeof(int16_t); }
    /// Bytes the clip holds: its samples, or the file it streams from.
    size_t MemoryBytes() const { return SampleBytes() + (m_Encoded ? m_Encoded->size() : 0); }

private:
    std::string m_Path;
    std::string m_Name;
    int m_SampleRate = 48000;
    int m_Channels = 1;
    size_t m_Frames = 0;
    std::vector<int16_t> m_Samples;
    std::shared_ptr<const std::string> m_Encoded;
};

/// Lets Resources::Load<AudioClip> read .ogg and .wav files from content.
void RegisterAudioClipLoader();

} // namespace eng
