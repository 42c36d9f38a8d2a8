#pragma once
// Decoded sound: interleaved float samples in -1..1, one or two channels.
#include <cstddef>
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

/// Folds `channels` interleaved channels into mono in place (for files with more than two).
void FoldToMono(PcmData& pcm, int channels);

} // namespace eng
