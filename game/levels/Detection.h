#pragma once
// Wide-screen placement of a few interface elements: screens wider than 2:1 leave room at the sides,
// so the home button, the ad button and the rating button move out to new local x positions.
#include "game/levels/DetectionKind.h"

#include <functional>

namespace eng {
class Object;
}

class Detection {
public:
    /// Screens whose aspect (width / height) is above this count as wide.
    static constexpr float WideAspect = 2.0f;

    /// Aspect (width / height) of the main camera, or of the screen when there is no camera.
    static float Aspect();
    /// True when Aspect() is strictly above WideAspect.
    static bool IsWideScreen();
    /// Runs `action` at once on a wide screen; otherwise (or when it is empty) does nothing.
    static void IfWideScreen(const std::function<void()>& action);
    /// Place(object, kind) on a wide screen only.
    static void PlaceForWideScreen(eng::Object* object, DetectionKind kind);
    /// Sets the object's local x for `kind` (Home 50, Ad -170, AdClose -432.3, Rate -3.5), keeping
    /// y and z. `None`, unknown kinds and a missing object change nothing.
    static void Place(eng::Object* object, DetectionKind kind);
};
