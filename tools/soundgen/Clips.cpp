/*
 * Gathers the clip groups into one list and renders a clip on request: make the samples, fade the
 * edges unless it loops, then normalise. Normalising comes last so that the fades cannot pull the
 * result below its peak.
 */
#include "Clips.h"

#include <algorithm>

namespace snd {

Buffer Looped(double seconds, const std::function<Buffer(double)>& gen) {
    // A 2 s loop fades over 0.25 s and a 1 s loop over 0.2 s; the generator is asked for that much
    // extra.
    const double fade = std::min(0.25, seconds * 0.2);
    Buffer longer = gen(seconds + fade + 0.01);
    return MakeLoop(longer, Samples(seconds), Samples(fade));
}

ClipList AllClips() {
    ClipList clips;
    AddCarClips(clips);
    AddMechanismClips(clips);
    AddVoiceClips(clips);
    AddInterfaceClips(clips);
    AddMusicClips(clips);
    return clips;
}

Buffer RenderClip(const Clip& clip) {
    Buffer b = clip.Make();
    if (!clip.Loop) FadeEdges(b);
    Normalize(b, clip.Peak);
    return b;
}

int ClipSerial(const std::string& path) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    uint32_t h = 2166136261u;
    for (unsigned char c : path)
        h = (h ^ c) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

} // namespace snd
