#pragma once
// The parts a car dressed from its record is made of, as the level's car and the garage's photo both
// carry them: the part templates, the placeholder wheels with their suspension, the top light and
// its anchor, the centre of mass and the body picture, with the dressing the two share.
//
// The template carries on its root the body's Rigidbody2D, two WheelJoint2D (left, then right) and
// two HingeJoint2D (left, then right) whose connected bodies are the wheels. The joints are taken in
// that order from the root when the settings do not name them (two joints on one object cannot be
// told apart by an object path).
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <functional>
#include <vector>

namespace eng {
class HingeJoint2D;
class Object;
class WheelJoint2D;
} // namespace eng
struct CarData;

class CarParts : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CarParts";
    static void Describe(eng::Fields<CarParts>& f);

    // ---- Settings (the template) ----
    std::vector<eng::Asset<eng::Template>> _WheelPrefabs;
    std::vector<eng::Asset<eng::Template>> _TopLightPrefabs;
    std::vector<eng::Asset<eng::Template>> _RocketPrefabs;
    std::vector<eng::Asset<eng::Template>> _SmokePrefabs;
    std::vector<eng::Asset<eng::Template>> _PropPrefabs;
    /// Placeholder wheels, replaced by the record's; then the car's own wheels.
    eng::Ref<eng::Object> _LeftWheel;
    eng::Ref<eng::Object> _RightWheel;
    /// Suspension of each wheel.
    eng::Ref<eng::WheelJoint2D> _LeftWheelJoint;
    eng::Ref<eng::WheelJoint2D> _RightWheelJoint;
    eng::Ref<eng::HingeJoint2D> _LeftWheelSpring;
    eng::Ref<eng::HingeJoint2D> _RightWheelSpring;
    /// The template's placeholder top light, and the anchor a record's top light goes on.
    eng::Ref<eng::Object> _TopLight;
    eng::Ref<eng::Object> _TopLightPos;
    /// Its local (x, y) becomes the body's centre of mass.
    eng::Ref<eng::Object> _GCenter;
    /// Shows the body picture.
    eng::Ref<eng::Object> _Body;

    /// Takes the root's joint pairs in order where the settings leave them open.
    void Awake() override;

protected:
    /// The record's painted picture on `_Body`; false when the car was painted but its picture
    /// cannot be read (it then keeps the template's body).
    bool ShowPaintedBody(const CarData& car);
    /// Removes the placeholder top light and mounts top light `id` (none when negative).
    void ReplaceTopLight(int id);
    /// Both placeholder wheels give way to the record's.
    void ReplaceWheels(const CarData& car);
    /// The record's rockets, smokes and props at `scale`; a rocket's flame (its first child) is drawn
    /// just behind it and then handed to `flame`.
    void AddDecorations(const CarData& car, float scale,
                        const std::function<void(eng::Object& flame)>& flame = {});
};
