/*
 * Runs the whole generation in a fixed sequence: one Output is passed to the drawing functions in
 * turn, and the file and failure counts are read from it at the end. The introduction to the index
 * is kept here as Markdown text.
 */
#include "Art.h"

namespace art {
namespace {

const char* IndexIntro = R"(# Textures

Every picture here is drawn by `tools/artgen` (run `scripts/gen-content.sh`); edit the generator,
not the PNG files. This index is written by the generator too.

Conventions:
- A whole picture is `content/NAME.png`, reached as "NAME" (for example "Textures/Level/Sky").
- An atlas is `content/NAME.png` plus `content/NAME.atlas.json`; a region is reached as
  "NAME#REGION" (for example "Textures/UI/Hud#Home"). Region rectangles are in pixels from
  the sheet's top-left corner.
- Pivots are fractions of the region: x from the left edge, y from the bottom edge (0.5, 0.5 is
  the centre, which every region uses unless its row says otherwise).
- World sprites are drawn at 100 pixels per world unit.
- Car bodies (`Textures/Cars/Body0..3`, 512 x 256) face right; their alpha is the paint mask.
  Their wheel, seat and decoration mount points are in `Jsons/CarBodies.json`.
- Frame runs are regions named PREFIX_N (for example "Laugh_0", "Laugh_1"), so a sprite
  animation picks them by the prefix "Laugh_".
- Sprites meant to be tinted by code or particles are drawn white.
)";

} // namespace

int Generate(const std::string& contentDir, std::string* report) {
    Output out(contentDir);
    DrawCars(out);
    DrawWheels(out);
    DrawDecorations(out);
    DrawStickers(out);
    DrawDrivers(out);
    DrawLevel(out);
    DrawProps(out);
    DrawMechanisms(out);
    DrawRopes(out);
    DrawFactory(out);
    DrawUi(out);
    DrawTitle(out);
    DrawPaint(out);
    DrawAds(out);
    // Stays after the last Draw call, so that the index is written when the drawing is done.
    out.WriteIndex(IndexIntro);
    // report may be null; the failure count is returned either way, with 0 meaning none.
    if (report) *report = std::to_string(out.Written()) + " files";
    return out.Failures();
}

} // namespace art
