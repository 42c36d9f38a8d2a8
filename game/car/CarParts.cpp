/*
 * Holds the dressing steps that a car component calls with its record, passing its own handles and
 * template lists to a short-lived CarDresser. Awake settles the joint references first, because
 * replacing the wheels connects the new ones to whatever those references hold at that moment. The
 * wheel and top light handles are updated in place, so afterwards they name the mounted parts, or
 * nothing when a part could not be made.
 */
#include "game/car/CarParts.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/car/CarDresser.h"
#include "game/car/JointPair.h"
#include "game/data/CarData.h"

void CarParts::Describe(eng::Fields<CarParts>& f) {
    f.Add("_WheelPrefabs", &CarParts::_WheelPrefabs)
        .Add("_TopLightPrefabs", &CarParts::_TopLightPrefabs)
        .Add("_RocketPrefabs", &CarParts::_RocketPrefabs)
        .Add("_SmokePrefabs", &CarParts::_SmokePrefabs)
        .Add("_PropPrefabs", &CarParts::_PropPrefabs)
        .Add("_LeftWheel", &CarParts::_LeftWheel)
        .Add("_RightWheel", &CarParts::_RightWheel)
        .Add("_LeftWheelJoint", &CarParts::_LeftWheelJoint)
        .Add("_RightWheelJoint", &CarParts::_RightWheelJoint)
        .Add("_LeftWheelSpring", &CarParts::_LeftWheelSpring)
        .Add("_RightWheelSpring", &CarParts::_RightWheelSpring)
        .Add("_TopLight", &CarParts::_TopLight)
        .Add("_TopLightPos", &CarParts::_TopLightPos)
        .Add("_GCenter", &CarParts::_GCenter)
        .Add("_Body", &CarParts::_Body);
}

// A derived class that overrides Awake must call this one, or joints left open in the settings
// stay unset and new wheels hang on nothing. Wheel joints and springs are resolved separately, so
// the settings may name one pair and leave the other open.
void CarParts::Awake() {
    TakeJointPairInOrder(GetObject(), _LeftWheelJoint, _RightWheelJoint);
    TakeJointPairInOrder(GetObject(), _LeftWheelSpring, _RightWheelSpring);
}

bool CarParts::ShowPaintedBody(const CarData& car) {
    // A missing `_Body` also counts as success, because false is kept for a painted picture that
    // could not be loaded.
    if (car._BodyName.empty() || !_Body) return true; // never painted: the template's body
    std::shared_ptr<eng::Texture> texture = CarDresser::PaintedBody(car);
    if (!texture) return false;
    if (auto* renderer = _Body->GetComponent<eng::SpriteRenderer>())
        renderer->SetSprite(eng::Sprite::FromTexture(texture));
    return true;
}

void CarParts::ReplaceTopLight(int id) {
    CarDresser::RemoveNow(_TopLight);
    // Id 0 is a real choice, so only negative ids leave the car without a light.
    if (id >= 0) _TopLight = CarDresser(GetObject()).AddTopLight(_TopLightPrefabs, id, _TopLightPos.Get());
}

void CarParts::ReplaceWheels(const CarData& car) {
    CarDresser dresser(GetObject());
    dresser.ReplaceWheel(_LeftWheel, _WheelPrefabs, car._LeftWheelID, _LeftWheelJoint.Get(),
                         _LeftWheelSpring.Get());
    dresser.ReplaceWheel(_RightWheel, _WheelPrefabs, car._RightWheelID, _RightWheelJoint.Get(),
                         _RightWheelSpring.Get());
}

void CarParts::AddDecorations(const CarData& car, float scale,
                              const std::function<void(eng::Object&)>& flame) {
    CarDresser dresser(GetObject());
    // Capturing `flame` by reference is sound because the dresser calls this lambda only during
    // the call below, before `flame` goes out of scope.
    auto rocket = [&flame](eng::Object& deco, const DecorateData& d) {
        eng::Transform& t = deco.GetTransform();
        // A rocket without children has no flame, so the callback is not called for it.
        if (t.ChildCount() == 0) return;
        eng::Object& fire = t.Child(0)->GetObject();
        // A rocket recorded at order 5 gets its flame at 4.
        if (auto* sprite = fire.GetComponent<eng::SpriteRenderer>()) sprite->_SortingOrder = d._Ord - 1;
        if (flame) flame(fire);
    };
    dresser.AddDecorations(car._Rockets, _RocketPrefabs, "rocket", scale, rocket);
    dresser.AddDecorations(car._Smokes, _SmokePrefabs, "smoke", scale);
    dresser.AddDecorations(car._Props, _PropPrefabs, "prop", scale);
}
