// artgen: draws every picture of the game as vector shapes into PNG files and sprite atlases.
// Usage: artgen CONTENT_DIR
#include "Art.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR\n", argv[0]);
        return 2;
    }
    art::Output out(argv[1]);
    art::DrawCars(out);
    art::DrawWheels(out);
    art::DrawDecorations(out);
    art::DrawStickers(out);
    art::DrawDrivers(out);
    art::DrawLevel(out);
    art::DrawProps(out);
    art::DrawMechanisms(out);
    art::DrawFactory(out);
    art::DrawUi(out);
    art::DrawTitle(out);
    art::DrawPaint(out);
    std::printf("artgen: wrote %d files\n", out.Written());
    return out.Failures() == 0 ? 0 : 1;
}
