/*
 * Keeps a list of enabled cameras and converts points between world, viewport, screen and target
 * pixels. Enabling lists a camera; disabling or destroying it takes it off, and Main() and
 * AllEnabled() choose from that list. Screen conversions go through the 0..1 viewport, while
 * WorldToPixels() builds one matrix for a target of given size.
 */
#include "engine/render/Camera.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace eng {

namespace {
// Serials rise with creation and break ties between cameras of equal depth.
uint64_t g_NextSerial = 1;
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> r;
    return r;
}
} // namespace

void Camera::Describe(Fields<Camera>& f) {
    f.Add("_OrthographicSize", &Camera::_OrthographicSize)
        .Add("_Orthographic", &Camera::_Orthographic)
        .Add("_BackgroundColor", &Camera::_BackgroundColor)
        .Add("_Clear", &Camera::_Clear)
        .Add("_Depth", &Camera::_Depth)
        .Add("_CullingMask", &Camera::_CullingMask);
}

Camera::Camera() : m_Serial(g_NextSerial++) {}

Camera::~Camera() {
    // The list holds raw pointers, so a camera must leave it before its memory goes.
    if (m_Listed) std::erase(Registry(), this);
}

void Camera::OnEnable() {
    // The flag keeps a repeated enable from listing the camera twice.
    if (!m_Listed) Registry().push_back(this);
    m_Listed = true;
}

void Camera::OnDisable() {
    if (m_Listed) std::erase(Registry(), this);
    m_Listed = false;
}

Camera* Camera::Main() {
    // Called often (every step by followers and water), so no list is built here.
    Camera *tagged = nullptr, *first = nullptr;
    // Same order as AllEnabled(): lower depth wins, then the older camera. A null b means nothing
    // is chosen yet, so any candidate beats it.
    auto before = [](Camera* a, Camera* b) {
        return !b || (a->_Depth != b->_Depth ? a->_Depth < b->_Depth : a->m_Serial < b->m_Serial);
    };
    for (Camera* c : Registry()) {
        if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        // Both candidates are tracked in one pass, so the untagged fallback needs no second
        // search.
        if (c->GetObject().CompareTag("MainCamera") && before(c, tagged)) tagged = c;
        if (before(c, first)) first = c;
    }
    return tagged ? tagged : first;
}

std::vector<Camera*> Camera::AllEnabled() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (!c->IsDestroying() && c->IsActiveAndEnabled()) out.push_back(c);
    // std::sort is not stable; the serial makes the order of equal depths definite.
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        return a->_Depth != b->_Depth ? a->_Depth < b->_Depth : a->m_Serial < b->m_Serial;
    });
    return out;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    // The inverse rotation brings the offset into the camera's own axes, so a turned camera still
    // measures along its own right and up.
    Vector3 d = t.Rotation().Inverse() * (world - t.Position());
    // The floor prevents division by zero. With size 5 the view is 10 units high, so a point 2.5
    // above the centre gets y = 2.5 / 10 + 0.5 = 0.75.
    float h = std::max(_OrthographicSize, 1e-6f) * 2.0f;
    float w = h * Aspect();
    return {d.x / w + 0.5f, d.y / h + 0.5f, d.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    const Transform& t = GetTransform();
    float h = _OrthographicSize * 2.0f;
    float w = h * Aspect();
    Vector3 local{(vp.x - 0.5f) * w, (vp.y - 0.5f) * h, vp.z};
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 vp = WorldToViewportPoint(world);
    return {vp.x * float(Screen::Width()), vp.y * float(Screen::Height()), vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // A screen without size counts as one pixel, which avoids dividing by zero.
    float w = float(std::max(1, Screen::Width())), h = float(std::max(1, Screen::Height()));
    return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Camera::Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    return {origin, (GetTransform().Rotation() * Vector3{0, 0, 1}).Normalized()};
}

Rect Camera::WorldViewRect() const {
    // All four corners are needed, since on a turned camera any of them may be an extreme.
    Vector3 c[4] = {ViewportToWorldPoint({0, 0, 0}), ViewportToWorldPoint({1, 0, 0}),
                    ViewportToWorldPoint({1, 1, 0}), ViewportToWorldPoint({0, 1, 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine2 Camera::WorldToPixels(int width, int height) const {
    const Transform& t = GetTransform();
    Vector3 pos = t.Position();
    // Negated to undo the camera's own turn.
    float angle = -t.Angle() * Deg2Rad;
    float cs = std::cos(angle), sn = std::sin(angle);
    float hWorld = std::max(_OrthographicSize, 1e-6f) * 2.0f;
    float wWorld = hWorld * (height > 0 ? float(width) / float(height) : 1.0f);
    // For size 5 and height 600, sy is -60: a point 2.5 above the centre lands at 300 - 150 = 150
    // pixels from the top.
    float sx = float(width) / wWorld, sy = -float(height) / hWorld; // y flips: pixels grow downward
    // pixels = S * R(-angle) * (p - pos) + centre
    Affine2 rot{cs, sn, -sn, cs, 0, 0};
    Affine2 toCam{1, 0, 0, 1, -pos.x, -pos.y};
    Affine2 scale{sx, 0, 0, sy, float(width) * 0.5f, float(height) * 0.5f};
    // Applied right to left: move to the camera, unturn, then scale and centre. Another order
    // would turn points about the world origin or skew them.
    return scale * rot * toCam;
}

} // namespace eng
