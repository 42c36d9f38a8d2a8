#pragma once
// The drivable car of a level. It dresses itself from the current car record (body picture, wheels,
// top light, decorations), seats the driver, and drives under 2D physics: a finger left or right of
// the car reverses or goes forward, lifting it coasts, tapping the car hops. Level mechanisms change
// the car only through the operations below.
//
// The car's template is laid out as CarParts.h says, with the child objects named by the settings.
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/car/CarParts.h"
#include "game/car/ControlMode.h"
#include "game/car/DriveState.h"
#include "game/car/GravityMode.h"
#include <map>
#include <string>
#include <vector>

namespace eng {
class Animator;
class AudioSource;
class Collider2D;
class Object;
class Rigidbody2D;
struct Collision2D;
struct FingerEvent;
} // namespace eng

class Car : public CarParts {
public:
    using Base = CarParts;
    static constexpr const char* TypeName = "Car";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    /// The part templates the current car record will take, read ahead without the others.
    static void PreloadPicks(std::map<std::string, std::vector<int>>& picks);
    static void Describe(eng::Fields<Car>& f);
    static void Messages(eng::MessageTable<Car>& m);

    // Tuning the drive was built around (world units, seconds, physics units).
    static constexpr float JumpForce = 1'500'000;
    static constexpr float UprightLimit = 70; ///< degrees: beyond it the car always rights itself
    static constexpr float GroundedUprightLimit = 50;
    static constexpr float AirUprightLimit = 15;
    static constexpr float StuckSeconds = 3;
    static constexpr float MoodCooldown = 5;
    static constexpr float IdleAfter = 8;

    // ---- Settings (the car template), besides the parts (mechanisms may retune the suspension) ----
    /// The driver character; it has an animator.
    eng::Asset<eng::Template> _ZuboPrefab;
    /// Trigger that notices lasting contact with terrain (the stuck check).
    eng::Ref<eng::Object> _TerrainDetection;
    /// Carries the body's collider.
    eng::Ref<eng::Object> _BodyCollider;
    /// Parent of the driver.
    eng::Ref<eng::Object> _Rocker;
    /// Exhaust flame of a rocket boost; hidden at start.
    eng::Ref<eng::Object> _HuoYan;

    // ---- Operations for the touch handlers and the level's mechanisms ----
    /// Asks for a drive state; refused (nothing happens) unless the child is in control with
    /// gravity on, the state differs, and the car has not arrived (after PreArrived only Arrived).
    void SetDriveState(DriveState s);
    DriveState GetDriveState() const { return m_DriveState; }
    /// Stores the mode when it differs; nothing else.
    void SetControlMode(ControlMode c);
    ControlMode GetControlMode() const { return m_ControlMode; }
    /// Gravity on, or off with the car pushing itself along its own axis.
    void SetGravityMode(GravityMode g);
    GravityMode GetGravityMode() const { return m_GravityMode; }
    /// Stops (or restores) contacts between `collider` and the body and wheel colliders.
    void IgnoreCollision(eng::Collider2D* collider, bool ignore);
    /// The speed tween's update: the target wheel speed, world units per second.
    void ChangeSpeed(float value) { m_Speed = value; }
    /// The driver's moods; each has a 5 s cooldown ("Happy" and "Laugh" share one).
    void PlayHappy();
    void PlayLaugh();
    void PlaySurprise();
    /// An accelerator pad's push, scaled by `k` (one physics step of force).
    void Accelerate(float k);
    /// A rocket pad's kick, scaled by `k` (negative pushes backwards), with the exhaust flame.
    void RocketBoost(float k);
    /// A bubble takes the car: the mechanism holds it and its spring joint pulls the body.
    void AttachToBubble(eng::Object* bubble);
    /// The bubble lets go: the child is in control again and the car brakes.
    void DetachFromBubble(eng::Object* bubble);
    /// After a mechanism let the car go: drive as the fingers on the screen say.
    void ResumeFromFingers();
    /// Gesture handlers for any finger anywhere on the screen.
    void OnFingerDown(const eng::FingerEvent& e);
    void OnFingerUp(const eng::FingerEvent& e);

    /// Where the stuck check puts the car back (world); the car's own position when it starts,
    /// unless the level set it.
    void SetStartPosition(eng::Vector3 p);
    eng::Vector3 StartPosition() const { return m_StartPosition; }

    // ---- Readings for mechanisms, the camera and tests ----
    /// Target wheel speed, world units per second.
    float Speed() const { return m_Speed; }
    bool IsGrounded() const { return m_IsGrounded; }
    eng::Rigidbody2D* Chassis() const { return m_Chassis.Get(); }
    /// 0 = left wheel, 1 = right wheel; nullptr before start or once gone.
    eng::Rigidbody2D* WheelBody(int index) const { return m_WheelBodies[index & 1].Get(); }
    eng::Animator* DriverAnimator() const { return m_DriverAnimator.Get(); }
    eng::Object* Driver() const { return m_Driver.Get(); }
    eng::AudioSource* EngineLoop() const { return m_EngineLoop.Get(); }
    eng::Vector2 AgravicDirection() const { return m_AgravicDirection; }
    eng::Vector2 StickForce() const { return m_StickForce; }
    /// Seconds the terrain detector has touched terrain without a break.
    float TerrainTime() const { return m_TerrainTime; }
    bool FlameRunning() const { return bool(m_FlameRoutine); }

    void Awake() override;
    void Start() override;
    /// The physics step: stuck check, drive, engine volume, idle clock, wind.
    void FixedUpdate() override;

private:
    void ComputeStickForce();
    void BuildFromCarData();
    void BindContactEvents();
    void CreateDriver();
    void StartEngineLoop();

    void TweenSpeed(float from, float to, float time);
    void SetDriving(bool driving);
    void SetWheelsFrozen(bool frozen);
    void BrakeActions();
    void PlayMood(const char* state);
    void PlayWind();
    void ArrivalLaugh() { PlayLaugh(); }
    void IdleCheck(float interval);

    void CheckStuck();
    void ResetToStart();
    void DriveOnGround();
    void DriveAgravic();
    void KeepUpright();
    void UpdateEngineVolume();
    eng::Routine FlameRoutine();
    /// Whether finger `finger`, at world point `world`, is on the car body or a wheel.
    bool TouchesCar(int finger, eng::Vector2 world) const;
    /// The finger went down on a widget that takes touches (a button), which then owns the touch.
    bool TouchesButton(int finger) const;
    /// The root, a wheel or the body's collider object.
    bool IsCarPart(const eng::Object* o) const;

    void OnBodyTriggerEnter(eng::Object& self, eng::Collider2D& other);
    void OnWheelCollisionStay(eng::Object& self, const eng::Collision2D& c);
    void OnWheelCollisionExit(eng::Object& self, const eng::Collision2D& c);
    void OnWheelTriggerExit(eng::Object& self, eng::Collider2D& other);
    void OnWheelCollisionEnter(eng::Object& self, const eng::Collision2D& c);
    void OnTerrainStay(eng::Object& self, eng::Collider2D& other);
    void OnTerrainExit(eng::Object& self, eng::Collider2D& other);

    eng::Vector2 Velocity() const;
    static float Now();

    eng::Ref<eng::Rigidbody2D> m_WheelBodies[2];
    eng::Ref<eng::Rigidbody2D> m_Chassis;
    eng::Ref<eng::Object> m_Driver;
    eng::Ref<eng::Animator> m_DriverAnimator;
    eng::Ref<eng::AudioSource> m_EngineLoop;
    bool m_IsGrounded = true;
    eng::Vector2 m_StickForce;
    eng::Vector2 m_AgravicDirection{1, 0};
    eng::Vector2 m_DriverOffset{-3.54f, -1.58f};
    eng::Vector3 m_StartPosition;
    bool m_StartPositionSet = false;
    float m_LastTouchTime = 0;
    float m_ForwardSpeed = 15;
    float m_BackSpeed = -15;
    float m_Speed = 0;
    ControlMode m_ControlMode = ControlMode::PlayerControl;
    GravityMode m_GravityMode = GravityMode::Default;
    DriveState m_DriveState = DriveState::Inertia;
    float m_LastSurpriseTime = -5;
    float m_LastJoyTime = -5;
    eng::RoutineId m_FlameRoutine;
    float m_TerrainTime = 0;
};
