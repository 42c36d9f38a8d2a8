#pragma once
// Dresses a car from its saved record: the painted body picture, a top light on its anchor, the
// wheels on their suspension and the decorations where the child stuck them. The level's car, the
// garage's photo and the factory's model dress theirs with it and finish each part their own way.
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class HingeJoint2D;
class Object;
class Rigidbody2D;
class Texture;
class WheelJoint2D;
} // namespace eng
struct CarData;
struct DecorateData;

class CarDresser {
public:
    using Prefabs = std::vector<eng::Asset<eng::Template>>;
    /// What a caller does to each decoration once it stands on the car.
    using Finish = std::function<void(eng::Object& decoration, const DecorateData& record)>;

    explicit CarDresser(eng::Object& car) : m_Car(car) {}

    /// The record's painted body as a texture of its own, named after the picture; nullptr when the
    /// car was never painted or its picture cannot be read.
    static std::shared_ptr<eng::Texture> PaintedBody(const CarData& car);
    /// Takes `part` out of the world at once, so nothing new meets it in this frame's steps, and
    /// empties the handle.
    static void RemoveNow(eng::Ref<eng::Object>& part);
    /// Hangs `wheel` on the suspension `joint` and the `spring` (either may be missing).
    static void Connect(eng::Rigidbody2D* wheel, eng::WheelJoint2D* joint, eng::HingeJoint2D* spring);

    /// The car's body turns about the local (x, y) of `centre` (nothing when either is missing).
    void SetCentreOfMass(const eng::Object* centre) const;
    /// A copy of top light `id` of `prefabs` at the origin of `anchor` (the car itself when none),
    /// unscaled; nullptr when none could be made.
    eng::Object* AddTopLight(const Prefabs& prefabs, int id, eng::Object* anchor) const;
    /// Removes the wheel behind `wheel` and puts wheel `id` of `prefabs` on the car in its place,
    /// connected to `joint` and `spring`; the handle then names the new wheel (or nothing).
    eng::Object* ReplaceWheel(eng::Ref<eng::Object>& wheel, const Prefabs& prefabs, int id,
                              eng::WheelJoint2D* joint, eng::HingeJoint2D* spring) const;
    /// Copies of the decorations of `list` from `prefabs` ("rocket" names them in log lines) on the
    /// car where the child stuck them, at `scale` and the record's drawing order; `finish` then
    /// sees each one.
    void AddDecorations(const std::vector<DecorateData>& list, const Prefabs& prefabs, const char* what,
                        float scale, const Finish& finish = {}) const;

private:
    eng::Object& m_Car;
};
