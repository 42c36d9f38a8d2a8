// soundgen: writes every sound clip of the game as 16-bit mono PCM WAV.
// Usage: soundgen CONTENT_DIR
#include "Clips.h"
#include "Wav.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace snd {

Buffer Looped(double seconds, const std::function<Buffer(double)>& gen) {
    const double fade = std::min(0.25, seconds * 0.2);
    Buffer longer = gen(seconds + fade + 0.01);
    return MakeLoop(longer, Samples(seconds), Samples(fade));
}

} // namespace snd

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path content = argv[1];
    snd::ClipList clips;
    snd::AddCarClips(clips);
    snd::AddMechanismClips(clips);
    snd::AddVoiceClips(clips);
    snd::AddInterfaceClips(clips);
    snd::AddMusicClips(clips);

    int written = 0;
    for (const snd::Clip& clip : clips) {
        snd::Buffer b = clip.Make();
        if (!clip.Loop) snd::FadeEdges(b);
        snd::Normalize(b, clip.Peak);
        const fs::path file = content / (clip.Path + ".wav");
        fs::create_directories(file.parent_path());
        if (!toolcommon::WriteWavMono16(file.string(), b, snd::Rate)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("soundgen: wrote %d clips\n", written);
    return 0;
}
