#pragma once
// A picture of a saved car for the grown-ups to keep: the car as it stands in the garage (painted
// body, wheels, top light, decorations) with its driver, on a backdrop, drawn off screen at 1024
// pixels wide and written as a new PNG into the pictures folder under "Toy Car Workshop/". A
// picture never replaces a file; a picture that cannot be written says so on the log, and the car
// itself is never touched.
#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace eng {
class Image;
class Object;
} // namespace eng

class CarPicture {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 640;
    /// The folder inside the pictures folder.
    static constexpr const char* FolderName = "Toy Car Workshop";
    static constexpr const char* BackdropPath = "Textures/UI/PictureBackdrop";
    static constexpr const char* DriverPath = "Prefabs/Cars/Driver";

    /// Draws `car` (every renderer below it) with the driver in its seat, the wheels on the
    /// backdrop's meadow; `view`, when given, receives the world rectangle shown. Nothing when no
    /// picture can be drawn.
    static std::optional<eng::Image> Render(eng::Object& car, eng::Rect* view = nullptr);
    /// Writes `picture` into `folder` (made when missing) as a new file "Car YYYY-MM-DD HH-MM-SS.png",
    /// " (2)", " (3)" ... added when that name is taken. The path written, or empty with an error on
    /// the log.
    static std::string Write(const eng::Image& picture, const std::string& folder);
    /// Render and Write into the pictures folder's "Toy Car Workshop"; logs the file's name.
    static std::string Save(eng::Object& car);
    /// `path` as a person reads it: the home folder shown as "~".
    static std::string ShownPath(const std::string& path);
    /// Where Save writes: the pictures folder's "Toy Car Workshop"; empty when there is none.
    static std::string Folder();
};
