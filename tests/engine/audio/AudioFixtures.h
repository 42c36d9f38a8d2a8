#pragma once
// Small sounds made in code for the audio tests, a temporary content folder to put them in, and
// measurements of mixed output.
#include <span>
#include <string>
#include <vector>

namespace audiotest {

/// A sine tone, interleaved over `channels` (every channel the same).
std::vector<float> Sine(float hz, float seconds, int rate, float amplitude = 1.0f, int channels = 1);
/// `seconds` of silence.
std::vector<float> Silence(float seconds, int rate, int channels = 1);
std::vector<float> Concat(std::vector<float> a, const std::vector<float>& b);

/// A WAV file. `bits`: 8, 16, 24 or 32 for integer PCM, -32 for 32-bit float.
std::string WavBytes(const std::vector<float>& samples, int rate, int channels, int bits = 16);
/// An Ogg Vorbis file encoded with libvorbisenc.
std::string OggBytes(const std::vector<float>& samples, int rate, int channels);

/// A content folder under the system's temporary folder, removed again on destruction. It starts
/// with the game's Project.json and the root template "App", so the managers can boot on it.
class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::string& Dir() const { return m_Dir; }
    /// Writes `bytes` to DIR/relativePath, making folders as needed.
    void Write(const std::string& relativePath, const std::string& bytes) const;
    /// Writes content/Audios/NAME.wav as 16-bit PCM.
    void AddWav(const std::string& name, const std::vector<float>& samples, int rate, int channels = 1) const;

private:
    std::string m_Dir;
};

/// Largest absolute sample of one channel (0 left, 1 right) of interleaved stereo.
float Peak(std::span<const float> stereo, int channel = 0);
/// Upward zero crossings of one channel: a tone's frequency times its duration.
int RisingCrossings(std::span<const float> stereo, int channel = 0);
/// Index of the first stereo frame whose left sample is louder than `threshold`; -1 when none.
long FirstLoudFrame(std::span<const float> stereo, float threshold = 0.01f);
/// Index just past the last stereo frame whose left sample is louder than `threshold`; 0 when none.
long LastLoudFrameEnd(std::span<const float> stereo, float threshold = 0.01f);

} // namespace audiotest
