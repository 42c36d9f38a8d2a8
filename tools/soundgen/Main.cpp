// soundgen: writes every sound clip of the game as mono Ogg Vorbis (or WAV with --wav, handy
// for listening to a clip in any player).
// Usage: soundgen CONTENT_DIR [--wav]
#include "Clips.h"
#include "Ogg.h"
#include "Wav.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    // The flag counts only as the second of exactly two arguments; other combinations print the
    // usage and exit with 2.
    const bool wav = argc == 3 && std::strcmp(argv[2], "--wav") == 0;
    if (argc != 2 && !wav) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR [--wav]\n", argv[0]);
        return 2;
    }
    const fs::path content = argv[1];
    int written = 0;
    std::string index =
        "# Sounds\n\nEvery clip here (and the paint-tool loops under \"Area Paint/\") is made by "
        "`tools/soundgen` (run `scripts/gen-content.sh`): mono Ogg Vorbis at 22 050 Hz. A clip is "
        "reached by its name without the \".ogg\"; names that carry an ending of their own "
        "(\"kids_good_time_1loop.mp3\") keep it. Loops repeat without a seam.\n\n"
        "| Clip | Seconds | Loop |\n|---|---|---|\n";
    for (const snd::Clip& clip : snd::AllClips()) {
        const snd::Buffer b = snd::RenderClip(clip);
        char row[256];
        // The duration comes from the rendered samples, so 44100 of them at 22 050 Hz show as
        // 2.00. Rows are cut at 255 characters.
        std::snprintf(row, sizeof row, "| `%s` | %.2f | %s |\n", clip.Path.c_str(),
                      static_cast<double>(b.size()) / snd::Rate, clip.Loop ? "yes" : "");
        index += row;
        // The ending is appended to the text, not set with replace_extension, which would strip
        // the ".mp3" from a name like "kids_good_time_1loop.mp3".
        const fs::path file = content / (clip.Path + (wav ? ".wav" : ".ogg"));
        fs::create_directories(file.parent_path());
        const bool ok = wav ? toolcommon::WriteWavMono16(file.string(), b, snd::Rate)
                            : toolcommon::WriteOggMono(file.string(), b, snd::Rate, snd::OggQuality,
                                                       snd::ClipSerial(clip.Path));
        // The first failure ends the run; clips already written stay on disk and the index is not
        // updated.
        if (!ok) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
        ++written;
    }
    // The index describes the Ogg files, so a WAV run leaves it alone.
    if (!wav) {
        std::ofstream f(content / "Audios" / "README.md");
        f << index;
        if (!f) {
            std::fprintf(stderr, "soundgen: cannot write the clip index\n");
            return 1;
        }
    }
    std::printf("soundgen: wrote %d clips\n", written);
    return 0;
}
