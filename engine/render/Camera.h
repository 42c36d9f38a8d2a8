#pragma once
// An orthographic camera looking along +z: `_OrthographicSize` world units from the view's centre to
// its top edge, the width following the screen's aspect. Screen points are pixels with y up from the
// bottom-left corner (as touches are), z the distance in front of the camera.
#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace eng {

class Camera : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "Camera";
    static void Describe(Fields<Camera>& f);

    Camera();

    /// Half the view's height in world units.
    float _OrthographicSize = 5;
    /// Only orthographic projection is drawn; the flag is kept for code that checks it.
    bool _Orthographic = true;
    Color _BackgroundColor{0.55f, 0.8f, 0.98f, 1};
    /// Fill the screen with the background colour before drawing (off for cameras drawn on top).
    bool _Clear = true;
    /// Cameras draw in increasing depth.
    float _Depth = 0;
    /// Layers this camera draws, one bit per object layer (-1: all).
    int _CullingMask = -1;

    /// The camera tagged "MainCamera" (enabled, on an active object), else the first enabled camera;
    /// nullptr when there is none.
    static Camera* Main();
    /// Every enabled camera, in drawing order (depth, then creation).
    static std::vector<Camera*> AllEnabled();

    /// Width / height of the screen.
    float Aspect() const;
    /// World point to screen pixels (y up); z = distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Screen pixels (y up) and a distance in front of the camera to a world point.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    struct Ray {
        Vector3 origin;
        Vector3 direction; ///< unit length
    };
    /// The line of sight through screen point `screen` (pixels, y up): it starts on the camera's
    /// plane and runs along the view (+z for an unturned camera).
    Ray ScreenPointToRay(Vector2 screen) const;
    /// World point to 0..1 across the view (y up).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// The world rectangle the camera sees (the bounding box when the camera is turned).
    Rect WorldViewRect() const;
    /// World (x, y) to target pixels with y down, for a target of `width` x `height`.
    Affine2 WorldToPixels(int width, int height) const;
    /// Whether objects on `layer` are drawn by this camera.
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((uint32_t(_CullingMask) >> layer) & 1u);
    }

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    uint64_t m_Serial;
    bool m_Listed = false;
};

} // namespace eng
