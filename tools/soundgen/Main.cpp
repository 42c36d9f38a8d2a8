// soundgen: writes every sound clip of the game as mono Ogg Vorbis (or WAV with --wav, handy
// for listening to a clip in any player).
// Usage: soundgen CONTENT_DIR [--wav]
#include "Clips.h"
#include "Ogg.h"
#include "Wav.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const bool wav = argc == 3 && std::strcmp(argv[2], "--wav") == 0;
    if (argc != 2 && !wav) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR [--wav]\n", argv[0]);
        return 2;
    }
    const fs::path content = argv[1];
    int written = 0;
    for (const snd::Clip& clip : snd::AllClips()) {
        const snd::Buffer b = snd::RenderClip(clip);
        const fs::path file = content / (clip.Path + (wav ? ".wav" : ".ogg"));
        fs::create_directories(file.parent_path());
        const bool ok = wav ? toolcommon::WriteWavMono16(file.string(), b, snd::Rate)
                            : toolcommon::WriteOggMono(file.string(), b, snd::Rate, snd::OggQuality,
                                                       snd::ClipSerial(clip.Path));
        if (!ok) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("soundgen: wrote %d clips\n", written);
    return 0;
}
