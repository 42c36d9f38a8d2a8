// artgen: draws every picture of the game as vector shapes into PNG files and sprite atlases.
// Usage: artgen CONTENT_DIR
#include "Art.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR\n", argv[0]);
        return 2;
    }
    std::string report;
    const int failures = art::Generate(argv[1], &report);
    std::printf("artgen: wrote %s\n", report.c_str());
    return failures == 0 ? 0 : 1;
}
