#pragma once
// The picture families the generator draws, one file each, and the few pictures that several
// families share (a car body on a garage button, a wheel on a shelf).
#include "Atlas.h"
#include "Style.h"

#include <string>
#include <vector>

namespace art {

// Car bodies: 512 x 256 px each, facing right, wheels standing on the bottom edge.
constexpr int BodyWidth = 512;
constexpr int BodyHeight = 256;
constexpr int BodyCount = 4;
constexpr double WheelRadius = 52; ///< px; a wheel picture is 2 * (radius + 6) square

struct BodyMounts {
    std::string Name;
    Pt BackWheel, FrontWheel, TopLight, Rocket, Smoke, Prop, Seat;
    std::vector<Pt> Outline; ///< a simplified convex-ish outline for the body's collider
    bool HasTopLight = true;
};
const BodyMounts& BodyInfo(int id);
Image DrawCarBody(int id);
Image DrawWheel(int kind, double radius = WheelRadius);
constexpr int WheelKinds = 8;
constexpr int StickerCount = 12;
/// A driver frame: mood is one of the animator's state names, frame counts from 0.
Image DrawDriver(const std::string& mood, int frame);
/// The colour bar's colours, in item order (also written to Jsons/PaintColors).
const std::vector<Color>& PaintColors();
/// A wrapped sweet centred on (cx, cy), about 90 x 52 px at scale 1.
void Candy(cairo_t* cr, double cx, double cy, double s, const Color& c);
/// A car with its wheels and driver, scaled to fit w x h (garage tiles, buttons, cards).
void DrawCarThumbnail(cairo_t* cr, int bodyId, double cx, double cy, double width);

void DrawCars(Output& out);        // Cars.cpp: bodies and Jsons/CarBodies
void DrawWheels(Output& out);      // Wheels.cpp: atlas Textures/Wheels
void DrawDecorations(Output& out); // Decorations.cpp: top lights, rockets, flames, smokes, props
void DrawStickers(Output& out);    // Stickers.cpp: atlas Textures/Stickers
void DrawDrivers(Output& out);     // Driver.cpp: atlas Textures/Driver
void DrawLevel(Output& out);       // Level.cpp: ground, grass, sky, hills, loop track, chain lines
void DrawProps(Output& out);       // Props.cpp: atlas Textures/Props
void DrawMechanisms(Output& out);  // Mechanisms.cpp: atlas Textures/Mechanisms, Textures/Effects
void DrawRopes(Output& out);       // Ropes.cpp: atlas Textures/Ropes, the rope line texture
void DrawFactory(Output& out);     // Factory.cpp: the factory line, stations, brush buttons, colour bar
void DrawUi(Output& out);          // Ui.cpp: buttons, garage, level cards, page dots, parental gate
void DrawTitle(Output& out);       // Title.cpp: studio logo, title artwork in English and Chinese
void DrawPaint(Output& out);       // Paint.cpp: the brush pictures under "Area Paint/"
void DrawAds(Output& out);         // Ads.cpp: frames and placeholders of the house advertising
/// The sample ad catalogue's pictures ("Texture/NAME.png" under `folder`, which tools/adserver
/// serves); returns the number of files that could not be written.
int DrawAdCatalogue(const std::string& folder);

/// Draws everything into contentDir; returns the number of files that could not be written.
int Generate(const std::string& contentDir, std::string* report = nullptr);

} // namespace art
