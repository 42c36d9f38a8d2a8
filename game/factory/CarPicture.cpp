/*
 * Draws a car with a borrowed driver off screen and stores the result as a new PNG. Save runs the
 * whole path: Render seats the driver, measures the visible renderers, frames them and takes the
 * photograph, then Write encodes it and looks for a free name in Folder. Nothing is kept between
 * calls. Failures come back as an empty optional or an empty path, with the reason on the log.
 */
#include "game/factory/CarPicture.h"

#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/image/Image.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/render/Photograph.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/App.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

/// Where the driving car seats its driver, in the car's own units.
constexpr eng::Vector3 DriverSeat{-0.24f, 0.10f, 0};
/// How much of the picture the car may fill across and up, and where its wheels stand (the top of
/// the backdrop's floor line, as a share of the height from the bottom).
constexpr float FillAcross = 0.72f;
constexpr float FillUp = 0.62f;
// FloorLine and FillUp add up to 0.85, so at least 15% of the height stays free above the car; a
// sum over 1 would cut off its top.
constexpr float FloorLine = 0.23f;
/// Names tried before giving up on a folder full of same-second pictures.
constexpr int MaxNameTries = 1000;

// The union of the visible renderers' world bounds. With nothing visible it is a rectangle of zero
// size, which Render refuses.
eng::Rect BoundsOf(const std::vector<eng::Renderer*>& renderers) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (eng::Renderer* r : renderers) {
        if (!r->IsActiveAndEnabled()) continue;
        const eng::Rect b = r->WorldBounds();
        if (b.w <= 0 || b.h <= 0) continue;
        // The first rectangle is taken as it is. Merging it with the zeros would pull the world
        // origin in: a car from x 10 to 14 would measure 0 to 14.
        x0 = any ? std::min(x0, b.x) : b.x;
        y0 = any ? std::min(y0, b.y) : b.y;
        x1 = any ? std::max(x1, b.x + b.w) : b.x + b.w;
        y1 = any ? std::max(y1, b.y + b.h) : b.y + b.h;
        any = true;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

/// The world rectangle that shows `car` in the picture's proportions, standing on the floor line.
eng::Rect Framing(eng::Rect car) {
    // A car of 4 x 2 units: the aspect is 1.6, the height needs 2 / 0.62 = 3.23 and the width 4 /
    // 0.72 / 1.6 = 3.47. The larger wins, so the view is 5.56 x 3.47, and its lower edge lies 0.23
    // * 3.47 = 0.80 below the wheels.
    const float aspect = float(CarPicture::Width) / float(CarPicture::Height);
    const float h = std::max(car.h / FillUp, car.w / FillAcross / aspect);
    const float w = h * aspect;
    return {car.x + car.w / 2 - w / 2, car.y - FloorLine * h, w, h};
}

// Exact to the second only, so two pictures within one second get the same stamp and Write has to
// number them.
std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &local);
    return text;
}

} // namespace

std::optional<eng::Image> CarPicture::Render(eng::Object& car, eng::Rect* view) {
    // The garage's cars stand without their driver: one sits in for the picture only.
    eng::Object* driver = eng::Instantiate(std::string(DriverPath), &car);
    // A missing driver is no failure; the car is then drawn without one.
    if (driver) {
        driver->GetTransform().SetLocalPosition(DriverSeat);
        driver->SetLayerRecursively(car.Layer());
    }
    // Collected after the driver is seated, so that he counts in the bounds and appears in the
    // picture.
    std::vector<eng::Renderer*> renderers;
    car.GetComponentsInChildren(renderers);
    const eng::Rect bounds = BoundsOf(renderers);
    std::optional<eng::Image> picture;
    if (bounds.w > 0 && bounds.h > 0) {
        auto backdrop = eng::Resources::Load<eng::Texture>(BackdropPath);
        if (!backdrop) App::LogWarning("CarPicture: the picture's backdrop is missing");
        const eng::Rect shown = Framing(bounds);
        if (view) *view = shown;
        picture = eng::Photograph::Take(renderers, shown, Width, Height, backdrop.get());
    } else {
        App::LogError("CarPicture: the car has nothing to draw");
    }
    // Only after the photograph, since `renderers` still points to the driver's renderers, and on
    // both branches, so the car is left without him.
    if (driver) eng::DestroyImmediate(driver);
    return picture;
}

std::string CarPicture::Write(const eng::Image& picture, const std::string& folder) {
    std::string error;
    std::optional<std::string> png = picture.EncodePng(&error);
    if (!png) {
        App::LogError("Could not save the car's picture: " + error);
        return {};
    }
    // Folder gives an empty name when there is no pictures folder, and that case ends here.
    if (folder.empty() || !eng::Files::MakeDirs(folder)) {
        App::LogError("Could not save the car's picture: the folder \"" + folder + "\" cannot be made");
        return {};
    }
    const std::string base = eng::Files::Join(folder, "Car " + Stamp());
    for (int n = 1; n <= MaxNameTries; ++n) {
        const std::string path = base + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + ".png";
        bool taken = false;
        if (eng::Files::WriteNew(path, *png, &error, &taken)) return path;
        // Only a taken name leads to the next number; after another error the loop ends at once.
        if (!taken) {
            App::LogError("Could not save the car's picture to " + path + ": " + error);
            return {};
        }
    }
    App::LogError("Could not save the car's picture: every name for it in " + folder + " is taken");
    return {};
}

std::string CarPicture::Folder() {
    const std::string pictures = eng::PicturesFolder::Path();
    return pictures.empty() ? std::string() : eng::Files::Join(pictures, FolderName);
}

std::string CarPicture::ShownPath(const std::string& path) {
    const char* home = std::getenv("HOME");
    // The closing slash keeps a home of /home/kid from matching /home/kids/a.png. Without HOME the
    // prefix is empty and would match every path, hence the size test below.
    const std::string prefix = home && *home ? std::string(home) + "/" : std::string();
    if (prefix.size() > 1 && path.starts_with(prefix)) return "~/" + path.substr(prefix.size());
    return path;
}

std::string CarPicture::Save(eng::Object& car) {
    std::optional<eng::Image> picture = Render(car);
    if (!picture) {
        App::LogError("Could not save the car's picture: it could not be drawn");
        return {};
    }
    const std::string path = Write(*picture, Folder());
    if (!path.empty()) App::Log("Saved a picture of the car to " + path);
    return path;
}
