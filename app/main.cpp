// toycars: the game in a window, or headless for scripts and tests (see --help).
#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/LevelPicture.h"

#include <cstdio>

int main(int argc, char** argv) {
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
