// toycars: the game in a window, or headless for scripts and tests (see --help).
#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/LevelPicture.h"

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Scene loads decode pictures and sounds into large buffers that live a moment: glibc's sliding
    // threshold would put them on the heap, which keeps the memory after they are freed. A fixed one
    // gives it back to the system at once (peak memory of a level change: about a quarter less).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Every thread that allocates (picture decoders, the sound threads, the ad fetch) would get a
    // heap arena of its own, each keeping its freed small blocks; two arenas are plenty for them.
    mallopt(M_ARENA_MAX, 2);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = ParseCommandLine(args, error);
    if (!cl) {
        std::fprintf(stderr, "toycars: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (cl->help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (!cl->levelPictures.empty()) return DrawLevelPictures(*cl);
    return RunGame(*cl);
}
