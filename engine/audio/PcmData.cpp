/*
 * Averages each frame's channels into one sample in place; frame f is written no further on than
 * it was read, so no unread sample is lost.
 */
#include "engine/audio/PcmData.h"

namespace eng {

void FoldToMono(PcmData& pcm, int channels) {
    if (channels <= 1) return;
    size_t frames = pcm.samples.size() / size_t(channels);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += pcm.samples[f * size_t(channels) + size_t(c)];
        pcm.samples[f] = sum / float(channels);
    }
    pcm.samples.resize(frames);
    pcm.channels = 1;
}

} // namespace eng
