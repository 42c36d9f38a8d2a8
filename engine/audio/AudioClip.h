#pragma once
// A decoded sound, loaded by resource path without ending: "Audios/engine_start" reads
// content/Audios/engine_start.ogg or .wav. A name that already ends in ".mp3" names the file
// NAME.mp3.ogg (or .wav); the engine never decodes MP3 itself.
#include "engine/audio/PcmData.h"

#include <memory>
#include <string>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string path, PcmData pcm);
    /// A clip made in code (tests, benchmarks, generated tones).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples);

    /// Resource path it was loaded from ("Audios/engine_start").
    const std::string& Path() const { return m_Path; }
    /// Last part of the path ("engine_start"): the name the trace shows.
    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_Pcm.sampleRate; }
    int Channels() const { return m_Pcm.channels; }
    size_t Frames() const { return m_Pcm.Frames(); }
    /// Length in seconds at pitch 1.
    float Length() const;
    /// Interleaved samples, Frames() * Channels() of them.
    const std::vector<float>& Samples() const { return m_Pcm.samples; }

private:
    std::string m_Path;
    std::string m_Name;
    PcmData m_Pcm;
};

/// Lets Resources::Load<AudioClip> read .ogg and .wav files from content.
void RegisterAudioClipLoader();

} // namespace eng
