/*
 * Holds the settings of a floating object for other code to read: it works out the box centre in
 * world space and tests whether density and height can be used, but applies no force itself.
 */
#include "game/levels/FloatingObject.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void FloatingObject::Describe(eng::Fields<FloatingObject>& f) {
    f.Add("_Center", &FloatingObject::_Center)
        .Add("_Size", &FloatingObject::_Size)
        .Add("_Density", &FloatingObject::_Density)
        .Add("_SinikDepth", &FloatingObject::_SinikDepth)
        .Add("_FixRotation", &FloatingObject::_FixRotation);
}

eng::Vector2 FloatingObject::GetWorldCenter() const {
    return GetTransform().TransformPoint(eng::Vector3(_Center)).XY();
}

bool FloatingObject::CanFloat() const {
    // NaN already fails the comparisons with 0; the finite checks are there to turn away infinity.
    return _Density > 0 && _Size.y > 0 && std::isfinite(_Density) && std::isfinite(_Size.y);
}

void FloatingObject::Awake() {
    if (!CanFloat())
        eng::Log::Error("FloatingObject on " + GetObject().Name() +
                        ": density and box height must be above 0; it will not float");
}
