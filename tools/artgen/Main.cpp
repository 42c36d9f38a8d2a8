// artgen: draws every picture of the game as vector shapes into PNG files and sprite atlases.
// Usage: artgen CONTENT_DIR            (writes the pictures)
//        artgen --preview CONTENT_DIR OUT.png  (a made-up level drawn from them, for a look)
//        artgen --ad-catalogue FOLDER          (the sample ad catalogue's pictures)
#include "Art.h"
#include "Preview.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--preview") == 0)
        return art::DrawPreview(argv[2], argv[3]) ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "--ad-catalogue") == 0)
        return art::DrawAdCatalogue(argv[2]) == 0 ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR | --preview CONTENT_DIR OUT.png\n", argv[0]);
        return 2;
    }
    std::string report;
    const int failures = art::Generate(argv[1], &report);
    std::printf("artgen: wrote %s\n", report.c_str());
    return failures == 0 ? 0 : 1;
}
