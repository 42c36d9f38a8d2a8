/*
 * Shifts a few interface elements sideways on wide screens. Aspect prefers the main camera to the
 * screen, and IsWideScreen compares the result with the limit. IfWideScreen and PlaceForWideScreen
 * act only when that holds, whereas Place moves the object whatever the screen.
 */
#include "game/levels/Detection.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

const eng::EnumTable& EnumNames(DetectionKind) {
    static const eng::EnumTable t{{0, "None"}, {1, "Home"}, {2, "Ad"}, {3, "AdClose"}, {4, "Rate"}};
    return t;
}

float Detection::Aspect() {
    if (eng::Camera* cam = eng::Camera::Main()) return cam->Aspect();
    return eng::Screen::Aspect();
}

bool Detection::IsWideScreen() {
    // The limit itself is not wide: 2400 by 1080 gives about 2.22 and passes, 2000 by 1000 gives
    // exactly 2 and does not.
    return Aspect() > WideAspect;
}

void Detection::IfWideScreen(const std::function<void()>& action) {
    if (action && IsWideScreen()) action();
}

void Detection::PlaceForWideScreen(eng::Object* object, DetectionKind kind) {
    if (IsWideScreen()) Place(object, kind);
}

void Detection::Place(eng::Object* object, DetectionKind kind) {
    if (!object) return;
    float x = 0;
    switch (kind) {
    case DetectionKind::Home:
        x = 50.0f;
        break;
    case DetectionKind::Ad:
        x = -170.0f;
        break;
    case DetectionKind::AdClose:
        x = -432.3f;
        break;
    case DetectionKind::Rate:
        x = -3.5f;
        break;
    default:
        return;
    }
    eng::Transform& t = object->GetTransform();
    eng::Vector3 p = t.LocalPosition();
    p.x = x;
    t.SetLocalPosition(p);
}
