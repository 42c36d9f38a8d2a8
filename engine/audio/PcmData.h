#pragma once
// Decoded sound: interleaved float samples in -1..1, one or two channels.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct PcmData {
    int sampleRate = 0;
    /// 1 (mono) or 2 (stereo); decoders fold anything wider into mono.
    int channels = 0;
    /// Interleaved: frame i of channel c is samples[i * channels + c].
    std::vector<float> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
};

/// A sample in -1..1 as 16 bits (what every clip keeps); anything not finite is silence.
inline int16_t ToSample16(float x) {
    if (!std::isfinite(x)) return 0;
    return int16_t(std::lrint(std::clamp(x, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
}

/// Folds `channels` interleaved channels into mono in place (for files with more than two).
void FoldToMono(PcmData& pcm, int channels);

} // namespace eng
