#pragma once
// The car the child works on in the factory: a body on a 2D rigid body, two wheels on wheel joints
// and hinge springs, an optional top light on its anchor, rockets, smokes and props stuck to the
// body, the paintable body picture and the driver on a rocking seat. At start it dresses itself
// from the current car record and uncovers the screen. Held wheels and top lights ask it which slot
// they are near and hand themselves over to be mounted; wheel and light choices go into the record
// at once (decorations are stored by the factory when it is left).
//
// Two joints of a kind on the root cannot be named apart by an object path: when the settings do not
// name them, the root's wheel joints and hinge joints are taken in order, left then right.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <memory>

namespace eng {
class Animator;
class HingeJoint2D;
class Object;
class Texture;
class Transform;
class WheelJoint2D;
} // namespace eng
class AreaPaint;
struct CarData;
class Decorate;
class MS_Builder;
class Wheel;

class CarModel : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CarModel";
    static void Describe(eng::Fields<CarModel>& f);
    static void Messages(eng::MessageTable<CarModel>& m);

    /// The answer of the slot tests. The tests give only None, Left, Right and TopLight; a released
    /// top light treats FrontLight like TopLight.
    enum class CarSlot { None = 0, Left = 1, Right = 2, TopLight = 3, FrontLight = 4 };

    /// Seconds a part flies into its place.
    static constexpr float BindSeconds = 0.3f;
    /// Seconds after assembly until the parts made from the record count as mounted.
    static constexpr float AssemblyBindDelay = 0.1f;
    /// Seconds without a finger on the screen before the driver dozes or wonders.
    static constexpr float IdleAfter = 8;

    // ---- Settings (the model template) ----
    eng::Ref<eng::WheelJoint2D> _LeftWheelJoint;
    eng::Ref<eng::WheelJoint2D> _RightWheelJoint;
    /// The mounted wheels; the template's placeholders stand where the wheel slots are.
    eng::Ref<Wheel> _LeftWheel;
    eng::Ref<Wheel> _RightWheel;
    eng::Ref<eng::HingeJoint2D> _LeftSpring;
    eng::Ref<eng::HingeJoint2D> _RightSpring;
    /// Its local (x, y) becomes the body's centre of mass.
    eng::Ref<eng::Object> _GCenter;
    /// Anchor of the top light.
    eng::Ref<eng::Object> _TopLightPos;
    /// The mounted top light, or none.
    eng::Ref<Decorate> _TopLight;
    /// Shown while a top light is held.
    eng::Ref<eng::Object> _TopLightHint;
    /// The paintable body surface.
    eng::Ref<AreaPaint> _AreaPaint;
    /// The driver character (it has an animator).
    eng::Asset<eng::Template> _ZuboPrefab;
    /// The rocking seat the driver sits on.
    eng::Ref<eng::Object> _Rocker;
    /// The body's picture object; drags passing over it are watched.
    eng::Ref<eng::Object> _Body;

    // ---- For the held parts ----
    /// The wheel slot a held wheel at `node` would take (the left one when both are near), fading
    /// the mounted wheel it would replace.
    CarSlot FindWheelSlot(const eng::Transform& node);
    /// Flies `w` onto the left (right) slot; its kind goes into the record at once, the old wheel
    /// goes when the new one arrives.
    void BindLeftWheel(Wheel& w);
    void BindRightWheel(Wheel& w);
    /// TopLight when `d` is a top light near the anchor, else None; fades the mounted top light.
    CarSlot FindLightSlot(Decorate& d);
    /// Flies a top light onto the anchor, replacing the mounted one; others are ignored.
    void BindTopLight(Decorate& d);

    // ---- The driver ----
    /// "Laugh" or "AO", at random: a part was mounted.
    void PlayReaction();
    /// "Laugh": the car is finished.
    void PlayLaugh();
    /// Dozes ("Sleep" after a long interval) or wonders ("Doubt") when nobody touched the screen
    /// for 8 s and the driver stands in "Default".
    void IdleCheck(float interval);
    /// A finger painting over the driver makes him flinch ("AT").
    void OnDriverDragOver(eng::Object& driver, eng::Object* dragged);
    /// A finger sliding from the colour bar onto the car stops picking colours.
    void OnBodyDragOver(eng::Object& body, eng::Object* dragged);

    // ---- Readings ----
    eng::Animator* DriverAnimator() const { return m_DriverAnimator.Get(); }
    eng::Object* Driver() const { return m_Driver.Get(); }
    /// The body picture the child paints: a fresh texture, never the template's own.
    std::shared_ptr<eng::Texture> BodyTexture() const;
    /// The model's turn about the screen axis, degrees in (-180, 180].
    float Incline() const;

    void Awake() override;
    /// The start sequence: centre of mass, assembly from the record, the driver, then the screen
    /// is uncovered whatever happened before.
    void Start() override;
    /// Notes when a finger was last on the screen.
    void Update() override;

private:
    void AssembleFromRecord();
    void CreateDriver();
    /// The paint surface takes the record's painted picture, or the unpainted body when the picture
    /// is missing, undecodable or of another size.
    void AssembleBodyPicture(const CarData& car);
    void AssembleWheel(eng::Ref<Wheel>& slot, int id, eng::WheelJoint2D* joint, eng::HingeJoint2D* spring);
    void AssembleTopLight(const CarData& car);
    void AssembleDecorations(const CarData& car);
    void BindWheel(Wheel& w, bool left);
    void ConnectWheel(Wheel& w, bool left);
    void PlayDriver(const char* state);
    static float Now();

    float m_WheelSnapDistance = 2;
    float m_LightSnapDistance = 1.2f;
    eng::Ref<MS_Builder> m_Builder;
    eng::Ref<eng::Object> m_Driver;
    eng::Ref<eng::Animator> m_DriverAnimator;
    eng::Vector2 m_DriverOffset{-3.54f, -1.58f};
    float m_LastTouchTime = 0;
};
