/*
 * Turns finger presses and named messages into drive states, and drive states into wheel speeds,
 * forces, sounds and driver moods. Start mounts the parts before it binds their contact events.
 * SetDriveState decides which requests count and starts a tween that reports to ChangeSpeed, while
 * FixedUpdate pushes the bodies according to m_Speed. The contact handlers keep m_IsGrounded and
 * m_TerrainTime, which jumping, uprighting and the stuck check read. The control and gravity modes
 * decide whether the player's requests or a mechanism rule the car.
 */
#include "game/car/Car.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/ScaleTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIEventListener.h"
#include "game/car/CarDresser.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/Fire.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

/// Degrees brought into (-180, 180].
float SignedAngle(float degrees) {
    // fmod keeps the sign of its input, so both ends need folding: 350 becomes -10, -190 becomes
    // 170 and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

/// The object that carries `c`: the one whose tag the car's handlers read.
const std::string& TagOf(const eng::Collider2D& c) {
    return c.GetObject().Tag();
}

// A collision may come without another collider; the static empty string then gives the returned
// reference something that outlives the call.
const std::string& TagOf(const eng::Collision2D& c) {
    static const std::string none;
    return c.OtherCollider() ? c.OtherCollider()->GetObject().Tag() : none;
}

// An object that is being destroyed counts as absent, so its last contacts do not change the
// ground flag.
bool OtherExists(const eng::Collision2D& c) {
    return c.OtherCollider() && !c.OtherCollider()->GetObject().IsDestroying();
}

} // namespace

// These are the sounds this class plays by name; a clip added to one of the play calls below
// belongs here too.
void Car::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"engine_loop_low", "engine_start", "engine_stop", "digger_brakes",
                               "engine_rev", "gas_release", "chain_1", "chain_2", "chain_3", "chain_4",
                               "car_falldown_hit", "wood_rotate"});
}

void Car::PreloadPicks(std::map<std::string, std::vector<int>>& picks) {
    auto ids = [](const std::vector<DecorateData>& list) {
        std::vector<int> out;
        for (const DecorateData& d : list)
            out.push_back(d._ID);
        return out;
    };
    MgrData* data = App::Data();
    // Without a record the car keeps its template's parts: none of the lists is used.
    const CarData* car = data ? data->_Car.get() : nullptr;
    picks["_WheelPrefabs"] =
        car ? std::vector<int>{car->_LeftWheelID, car->_RightWheelID} : std::vector<int>{};
    // A negative id means the car has no top light; BuildFromCarData makes the same test before it
    // mounts one.
    picks["_TopLightPrefabs"] =
        car && car->_TopLightID >= 0 ? std::vector<int>{car->_TopLightID} : std::vector<int>{};
    picks["_RocketPrefabs"] = car ? ids(car->_Rockets) : std::vector<int>{};
    picks["_SmokePrefabs"] = car ? ids(car->_Smokes) : std::vector<int>{};
    picks["_PropPrefabs"] = car ? ids(car->_Props) : std::vector<int>{};
}

void Car::Describe(eng::Fields<Car>& f) {
    f.Add("_ZuboPrefab", &Car::_ZuboPrefab)
        .Add("_TerrainDetection", &Car::_TerrainDetection)
        .Add("_BodyCollider", &Car::_BodyCollider)
        .Add("_Rocker", &Car::_Rocker)
        .Add("_HuoYan", &Car::_HuoYan);
}

// TweenSpeed names "ChangeSpeed" as a string, so renaming that entry means changing the string
// there as well.
void Car::Messages(eng::MessageTable<Car>& m) {
    m.Add("ChangeSpeed", &Car::ChangeSpeed)
        .Add("PlayHappy", &Car::PlayHappy)
        .Add("PlayLaugh", &Car::PlayLaugh)
        .Add("PlaySurprise", &Car::PlaySurprise)
        .Add("Accelerate", &Car::Accelerate)
        .Add("RocketBoost", &Car::RocketBoost)
        .Add("ResumeFromFingers", &Car::ResumeFromFingers);
}

float Car::Now() {
    return eng::Time::TimeSinceStart();
}

eng::Vector2 Car::Velocity() const {
    eng::Rigidbody2D* body = m_Chassis.Get();
    return body ? body->Velocity() : eng::Vector2{};
}

// ---------------------------------------------------------------------------------------------
// Creation and start

void Car::Awake() {
    m_Chassis = GetObject().GetComponent<eng::Rigidbody2D>();
    CarParts::Awake();
}

void Car::Start() {
    // A place given through SetStartPosition before this point wins over where the object stands.
    // ResetToStart later returns the car to it.
    if (!m_StartPositionSet) m_StartPosition = GetTransform().Position();
    CarDresser(GetObject()).SetCentreOfMass(_GCenter.Get());
    m_LastTouchTime = Now();
    ComputeStickForce();
    // Must come before BindContactEvents, which attaches its relays to whatever wheels are mounted
    // at that moment.
    BuildFromCarData();
    BindContactEvents();
    CreateDriver();
    StartEngineLoop();
    eng::Gestures::AddFingerDown(*this, &Car::OnFingerDown);
    eng::Gestures::AddFingerUp(*this, &Car::OnFingerUp);
}

void Car::SetStartPosition(eng::Vector3 p) {
    m_StartPosition = p;
    m_StartPositionSet = true;
}

void Car::ComputeStickForce() {
    float m = m_Chassis ? m_Chassis->Mass() : 1.0f;
    float incline = App::Data() ? App::Data()->_Incline : 0.0f;
    float theta = incline * std::numbers::pi_v<float> / 180.0f;
    // The push has the fixed size 40 * m and leans with the slope: an incline of 0 gives (0,
    // -40m), one of 30 degrees about (-20m, -34.6m). DriveAgravic applies it in the car's own
    // frame.
    m_StickForce = {-40 * m * std::sin(theta), -40 * m * std::cos(theta)};
}

void Car::BuildFromCarData() {
    MgrData* data = App::Data();
    if (!data || !data->_Car) {
        App::LogError("Car: no current car record");
        return;
    }
    const CarData& car = *data->_Car;
    ShowPaintedBody(car);
    if (car._TopLightID >= 0) ReplaceTopLight(car._TopLightID);
    ReplaceWheels(car);
    // Looked up only after ReplaceWheels, so the drive code works on the wheels now mounted. A
    // wheel may be missing or have no body, hence the null checks wherever these are used.
    m_WheelBodies[0] = _LeftWheel ? _LeftWheel->GetComponent<eng::Rigidbody2D>() : nullptr;
    m_WheelBodies[1] = _RightWheel ? _RightWheel->GetComponent<eng::Rigidbody2D>() : nullptr;
    // The size they had on the body in the factory; a rocket's flame burns.
    AddDecorations(car, DecorateData::MountedScale, [](eng::Object& flame) {
        if (!flame.GetComponent<Fire>()) flame.AddComponent<Fire>();
    });
    // The flame stays hidden until FlameRoutine shows it for a boost.
    if (_HuoYan) _HuoYan->SetActive(false);
}

// Contacts are reported on the object that owns the collider, so the root, the wheels and the
// terrain detector each get a relay that hands them on to the car. A part for which Attach gives
// no relay is passed over.
void Car::BindContactEvents() {
    if (Collider2DEvent* root = Collider2DEvent::Attach(GetObject()))
        root->Event_TriggerEnter2D.Add(
            *this, [this](eng::Object& self, eng::Collider2D& other) { OnBodyTriggerEnter(self, other); });
    for (eng::Object* wheel : {_LeftWheel.Get(), _RightWheel.Get()}) {
        Collider2DEvent* relay = Collider2DEvent::Attach(wheel);
        if (!relay) continue;
        relay->Event_ColliderStay2D.Add(
            *this, [this](eng::Object& self, const eng::Collision2D& c) { OnWheelCollisionStay(self, c); });
        relay->Event_TriggerExit2D.Add(
            *this, [this](eng::Object& self, eng::Collider2D& other) { OnWheelTriggerExit(self, other); });
        relay->Event_ColliderExit2D.Add(
            *this, [this](eng::Object& self, const eng::Collision2D& c) { OnWheelCollisionExit(self, c); });
    }
    for (eng::Object* wheel : {_RightWheel.Get(), _LeftWheel.Get()}) {
        if (Collider2DEvent* relay = Collider2DEvent::Attach(wheel))
            relay->Event_ColliderEnter2D.Add(*this, [this](eng::Object& self, const eng::Collision2D& c) {
                OnWheelCollisionEnter(self, c);
            });
    }
    if (Collider2DEvent* detector = Collider2DEvent::Attach(_TerrainDetection.Get())) {
        detector->Event_TriggerStay2D.Add(
            *this, [this](eng::Object& self, eng::Collider2D& other) { OnTerrainStay(self, other); });
        detector->Event_TriggerExit2D.Add(
            *this, [this](eng::Object& self, eng::Collider2D& other) { OnTerrainExit(self, other); });
    }
}

void Car::CreateDriver() {
    eng::Object* parent = _Rocker ? _Rocker.Get() : &GetObject();
    eng::Object* driver = eng::Instantiate(_ZuboPrefab.Get(), parent);
    if (!driver) {
        App::LogWarning("Car: the driver template is missing");
    } else {
        eng::Transform& t = driver->GetTransform();
        t.SetLocalScale(GetTransform().LocalScale());
        t.SetLocalPosition({m_DriverOffset.x, m_DriverOffset.y, t.LocalPosition().z});
        m_Driver = driver;
        m_DriverAnimator = driver->GetComponentInChildren<eng::Animator>(true);
        if (m_DriverAnimator) m_DriverAnimator->SetBool("IsDriving", false);
    }
    // Set up even when there is no driver, as IdleCheck tests for the animator itself.
    if (MgrTool* tool = App::Tool())
        tool->RepeatRandomly(
            &GetObject(), std::function<void(float)>([this](float interval) { IdleCheck(interval); }), 3, 7);
}

void Car::StartEngineLoop() {
    // The handle is kept because UpdateEngineVolume sets the loop's volume in each physics step;
    // while it is empty, that method returns early.
    if (MgrAudio* audio = App::Audio()) m_EngineLoop = audio->PlayKeyed("engine_loop_low", true, 0, 1);
}

// ---------------------------------------------------------------------------------------------
// Drive states

void Car::SetDriveState(DriveState s) {
    // Requests count only while the player has control and gravity is on. Arrived is final and
    // PreArrived gives way to Arrived alone, so fingers cannot pull the car back from the finish.
    if (m_ControlMode != ControlMode::PlayerControl || m_GravityMode == GravityMode::Agravic) return;
    if (s == m_DriveState) return;
    if (m_DriveState == DriveState::Arrived) return;
    if (m_DriveState == DriveState::PreArrived && s != DriveState::Arrived) return;

    // The running speed tween ends before a new one starts, or both would report to ChangeSpeed.
    eng::Tween::Stop(GetObject());
    eng::Vector2 v = Velocity();
    float speed = v.Length();
    MgrAudio* audio = App::Audio();

    switch (s) {
    case DriveState::Forward:
        SetDriving(true);
        SetWheelsFrozen(false);
        // A car rolling the other way brakes first. In Back at v.x = -4, a Forward request ends in
        // Brake, and the return keeps this call from overwriting that state. The next Forward
        // request gets through, since Brake is not among the states tested.
        if ((m_DriveState == DriveState::Back || m_DriveState == DriveState::Inertia) && v.x < -1) {
            SetDriveState(DriveState::Brake);
            return;
        }
        if (speed < 2 && audio) audio->PlayKeyed("engine_start", false, 1, 1);
        // Starting at 3 does not slow a car that already rolls faster: DriveOnGround leaves the
        // wheels alone until m_Speed has caught up with them.
        TweenSpeed(3, m_ForwardSpeed, 1.5f);
        break;
    case DriveState::Back:
        SetDriving(true);
        SetWheelsFrozen(false);
        if ((m_DriveState == DriveState::Forward || m_DriveState == DriveState::Inertia) && v.x > 1) {
            SetDriveState(DriveState::Brake);
            return;
        }
        if (speed < 2 && audio) audio->PlayKeyed("engine_start", false, 1, 1);
        TweenSpeed(-3, m_BackSpeed, 1.5f);
        break;
    case DriveState::Brake:
        BrakeActions();
        break;
    case DriveState::Jump:
        // A jump in the air is refused and the state stays as it was. After a successful jump the
        // state is Jump, so the next one needs another state in between, which lifting the last
        // finger gives.
        if (!m_IsGrounded) return;
        PlaySurprise();
        if (m_Chassis) m_Chassis->AddRelativeForce({0, JumpForce}, eng::ForceMode2D::Force);
        break;
    case DriveState::Inertia:
        SetDriving(false);
        TweenSpeed(m_Speed, 0, 1);
        break;
    case DriveState::Arrived: {
        BrakeActions();
        if (audio) audio->PlayKeyed("engine_stop", false, 1, 1);
        // The car may be gone by then (a scene change): the call checks.
        eng::Ref<Car> self(this);
        if (MgrTool* tool = App::Tool())
            tool->DelayCall(1, [self] {
                if (Car* car = self.Get()) car->ArrivalLaugh();
            });
        break;
    }
    // The car now drives on by itself: lifting the finger asks for Inertia, which the checks at
    // the top refuse in this state.
    case DriveState::PreArrived:
        SetDriving(true);
        SetWheelsFrozen(false);
        TweenSpeed(3, m_ForwardSpeed, 1.5f);
        break;
    }
    // Reached only when the request took effect; the brake detour and the refused jump have
    // returned before this.
    m_DriveState = s;
}

void Car::BrakeActions() {
    if (m_IsGrounded) {
        if (MgrAudio* audio = App::Audio()) {
            audio->ReleaseKeyed("engine_start", 0);
            float speed = Velocity().Length();
            // Both values rise with speed and stop at 1: speed 4 gives 0.4 and 0.9, and from speed
            // 10 on both are 1.
            audio->PlayOneShot("digger_brakes", Clamp01(0.1f * speed), Clamp01(0.1f * speed + 0.5f));
        }
    }
    SetDriving(false);
    PlaySurprise();
    // Locking works in the air too, unlike the sound. While the left wheel is locked DriveOnGround
    // sets no speed. Forward, Back, PreArrived and the weightless mode unlock the wheels; Inertia
    // leaves them as they are.
    SetWheelsFrozen(true);
}

void Car::TweenSpeed(float from, float to, float time) {
    eng::Tween::ValueTo(
        GetObject(),
        {{"from", from}, {"to", to}, {"time", time}, {"easetype", "linear"}, {"onupdate", "ChangeSpeed"}});
}

void Car::SetDriving(bool driving) {
    if (m_DriverAnimator) m_DriverAnimator->SetBool("IsDriving", driving);
}

void Car::SetWheelsFrozen(bool frozen) {
    for (auto& wheel : m_WheelBodies)
        if (wheel) wheel->SetFreezeRotation(frozen);
}

void Car::SetControlMode(ControlMode c) {
    if (c != m_ControlMode) m_ControlMode = c;
}

void Car::SetGravityMode(GravityMode g) {
    if (g == m_GravityMode) return;
    if (g == GravityMode::Agravic) {
        // The push follows the way the car is moving now; a car with no sideways speed keeps the
        // direction it had before.
        float vx = Velocity().x;
        if (vx > 0)
            m_AgravicDirection = {1, 0};
        else if (vx < 0)
            m_AgravicDirection = {-1, 0};
        SetWheelsFrozen(false);
        for (auto& wheel : m_WheelBodies)
            if (wheel) wheel->SetGravityScale(0);
        if (m_Chassis) m_Chassis->SetGravityScale(0);
        eng::Tween::Stop(GetObject());
        // The speed heads for 15 in the direction it already has: -6 goes to -15, while 0 counts
        // as forward and goes to 15. A direct call is needed, because SetDriveState refuses
        // requests in this mode.
        TweenSpeed(m_Speed, (m_Speed < 0 ? -1.0f : 1.0f) * 15.0f, 1);
        SetDriving(true);
    } else {
        for (auto& wheel : m_WheelBodies)
            if (wheel) wheel->SetGravityScale(1);
        if (m_Chassis) m_Chassis->SetGravityScale(1);
    }
    m_GravityMode = g;
}

// ---------------------------------------------------------------------------------------------
// The physics step

void Car::FixedUpdate() {
    // A resting body would fall asleep and stop reporting its contacts: the stuck check and the
    // ground check need them while the child's car lies still.
    if (eng::Rigidbody2D* body = m_Chassis.Get(); body && !body->IsAwake()) body->WakeUp();
    CheckStuck();
    // A car held by a mechanism, such as a bubble, is not driven, but the stuck check, the engine
    // sound and the touch time go on.
    if (m_ControlMode != ControlMode::SystemControl) {
        if (m_GravityMode == GravityMode::Agravic)
            DriveAgravic();
        else
            DriveOnGround();
    }
    UpdateEngineVolume();
    // A finger that is held down counts as a fresh touch in each step, so IdleCheck does not find
    // the car idle during a long drive.
    if (eng::Gestures::FingerCount() > 0) m_LastTouchTime = Now();
    if (Velocity().Length() > 20) PlayWind();
}

void Car::CheckStuck() {
    // OnTerrainStay adds to this time and OnTerrainExit clears it, so it measures unbroken
    // contact. It is zeroed before the reset, or the next step would send the car back again.
    if (m_TerrainTime <= StuckSeconds) return;
    m_TerrainTime = 0;
    ResetToStart();
    // A car stuck while a mechanism held it (a magnet it fell out of) gets gravity and the
    // child's control back, or it would hang at the start ignoring every touch.
    SetGravityMode(GravityMode::Default);
    SetControlMode(ControlMode::PlayerControl);
    // Has to follow the two mode changes, since SetDriveState ignores requests while the car is
    // weightless or under system control.
    ResumeFromFingers();
}

void Car::ResetToStart() {
    eng::Rigidbody2D* body = m_Chassis.Get();
    if (!body) {
        GetTransform().SetPosition(m_StartPosition);
        GetTransform().SetRotation(eng::Quaternion::Identity());
        return;
    }
    // The wheels are bodies of their own: they keep their place relative to the car.
    eng::Vector2 wheelLocal[2];
    // The offsets are read before the car moves; afterwards they would be measured from the new
    // place, and the wheels would stay behind.
    for (int i = 0; i < 2; ++i)
        if (m_WheelBodies[i]) wheelLocal[i] = body->GetLocalPoint(m_WheelBodies[i]->Position());
    GetTransform().SetPosition(m_StartPosition);
    GetTransform().SetRotation(eng::Quaternion::Identity());
    // The body is moved along with the transform so that GetWorldPoint below works from the start
    // position and zero rotation.
    body->SetPosition(m_StartPosition.XY());
    body->SetRotation(0);
    for (int i = 0; i < 2; ++i)
        if (eng::Rigidbody2D* wheel = m_WheelBodies[i].Get())
            wheel->SetPosition(body->GetWorldPoint(wheelLocal[i]));
}

void Car::DriveOnGround() {
    KeepUpright();
    eng::Rigidbody2D* left = m_WheelBodies[0].Get();
    // A locked wheel means the car is braking, and setting a speed would work against that.
    if (!left || left->FreezeRotation()) return;
    // A wheel already faster than wanted rolls on: with m_Speed at 8, a car doing 12 downhill is
    // not held back.
    if (std::abs(left->Velocity().x) > std::abs(m_Speed)) return;
    // The wheels take over the chassis's vertical speed, so setting the horizontal one does not
    // cancel a fall or a climb.
    float vy = Velocity().y;
    for (auto& wheel : m_WheelBodies)
        if (wheel) wheel->SetVelocity({m_Speed, vy});
}

// The torque acts against the tilt and grows with it: 50 degrees, if past UprightLimit, gives
// -3000 * 50 = -150000. That limit is tested first, on the ground or off it. Smaller tilts get a
// weaker push, with separate limits for ground and air, and below those the car may lean freely.
void Car::KeepUpright() {
    eng::Rigidbody2D* body = m_Chassis.Get();
    if (!body) return;
    float a = SignedAngle(GetTransform().Angle());
    if (a > UprightLimit || a < -UprightLimit)
        body->AddTorque(-3000 * a);
    else if (m_IsGrounded) {
        if (a > GroundedUprightLimit || a < -GroundedUprightLimit) body->AddTorque(-2000 * a);
    } else if (a > AirUprightLimit || a < -AirUprightLimit) {
        body->AddTorque(-1000 * a);
    }
}

void Car::DriveAgravic() {
    eng::Rigidbody2D* body = m_Chassis.Get();
    if (!body) return;
    // The forward push ends at speed 15, the same figure the weightless tween heads for. The stick
    // force below goes on at any speed, or the car would drift off its track.
    if (body->Velocity().Length() < 15) body->AddRelativeForce(m_AgravicDirection * (10 * body->Mass()));
    body->AddRelativeForce(m_StickForce);
}

void Car::UpdateEngineVolume() {
    eng::AudioSource* loop = m_EngineLoop.Get();
    if (!loop) return;
    float speed = Velocity().Length();
    // Speed 5 gives 0.65 and speed 10 or more gives 1. Below speed 1 the engine idles at 0.3, and
    // after arrival it is silent.
    float volume = 0;
    if (m_DriveState == DriveState::Arrived)
        volume = 0;
    else if (speed < 1)
        volume = 0.3f;
    else
        volume = Clamp01(0.07f * speed + 0.3f);
    loop->SetVolume(volume);
}

// ---------------------------------------------------------------------------------------------
// Touches

bool Car::IsCarPart(const eng::Object* o) const {
    // Null is not a part, so callers can pass a lookup result straight in. Only these exact
    // objects match; their children do not.
    return o &&
           (o == &GetObject() || o == _LeftWheel.Get() || o == _RightWheel.Get() || o == _BodyCollider.Get());
}

bool Car::TouchesButton(int finger) const {
    // The handler may sit on an ancestor of the object that was hit, so the search climbs the
    // parents. It stops at a car part, so listeners on the car or above it do not turn a press on
    // the car into a button press.
    for (const eng::Object* o = eng::UICamera::ObjectUnderTouch(finger); o && !IsCarPart(o); o = o->Parent())
        for (const auto& c : o->Components())
            if (dynamic_cast<const eng::UIEventHandler*>(c.get()) ||
                dynamic_cast<const eng::UIEventListener*>(c.get()))
                return true;
    return false;
}

bool Car::TouchesCar(int finger, eng::Vector2 world) const {
    // The event system knows what is drawn on top under the finger (a button over the car wins).
    if (eng::Object* hit = eng::UICamera::ObjectUnderTouch(finger)) return IsCarPart(hit);
    // Without it (or over nothing it could hit), ask the physics world directly.
    for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(world, eng::LayerMasks::All)) {
        // Triggers are skipped, so a press inside a sensing area without hitting a solid shape
        // does not count as touching the car.
        if (c->IsTrigger()) continue;
        eng::Rigidbody2D* body = c->AttachedRigidbody();
        // A collider can sit on a child object while its rigidbody belongs to the car or a wheel,
        // so a match on either one counts.
        if (IsCarPart(&c->GetObject()) || (body && IsCarPart(&body->GetObject()))) return true;
    }
    return false;
}

void Car::OnFingerDown(const eng::FingerEvent& e) {
    if (m_ControlMode != ControlMode::PlayerControl) return;
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return;
    eng::Vector3 carPos = GetTransform().Position();
    // The conversion needs the distance from the camera to the car's plane, so that the world
    // point can be compared with the car's position.
    float depth = std::abs(carPos.z - cam->GetTransform().Position().z);
    eng::Vector3 world = cam->ScreenToWorldPoint({e.position.x, e.position.y, depth});
    // A press on a button (the home button over the road) is the button's, not a drive.
    if (TouchesButton(e.finger)) return;
    if (TouchesCar(e.finger, world.XY())) {
        SetDriveState(DriveState::Jump);
        return;
    }
    // Here the side of the car decides, not the side of the screen; a press exactly level with the
    // car's x changes nothing.
    if (world.x < carPos.x)
        SetDriveState(DriveState::Back);
    else if (world.x > carPos.x)
        SetDriveState(DriveState::Forward);
}

void Car::OnFingerUp(const eng::FingerEvent&) {
    if (m_ControlMode != ControlMode::PlayerControl) return;
    // A second finger lifted (a tap beside the held one) must not stop the car: the fingers still
    // down keep driving it.
    if (eng::Gestures::FingerCount() > 0)
        ResumeFromFingers();
    else
        SetDriveState(DriveState::Inertia);
}

void Car::ResumeFromFingers() {
    if (eng::Gestures::FingerCount() > 0) {
        // Finger 0 steers; when only a later finger is down, that one does.
        int finger = eng::Gestures::IsFingerDown(0) ? 0 : eng::Gestures::FingersDown().front();
        float x = eng::Gestures::FingerPosition(finger).x;
        float half = eng::Input::ScreenSize().x / 2;
        // The middle of the screen is the dividing line here, whereas OnFingerDown compares with
        // the car's position.
        if (x < half)
            SetDriveState(DriveState::Back);
        else if (x > half)
            SetDriveState(DriveState::Forward);
    } else {
        SetDriveState(DriveState::Inertia);
        TweenSpeed(m_Speed, 0, 1.5f);
    }
}

// ---------------------------------------------------------------------------------------------
// Boosts, bubbles, collisions

void Car::Accelerate(float k) {
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("engine_rev", false, 1, 1);
    // The push leans slightly down in the car's own frame: k = 1 gives (70000, -21000). The wheels
    // are pushed with AddForce instead, purely along x.
    if (m_Chassis) m_Chassis->AddRelativeForce(eng::Vector2{1, -0.3f} * (70000 * k), eng::ForceMode2D::Force);
    for (auto& wheel : m_WheelBodies)
        if (wheel) wheel->AddForce({28000 * k, 0}, eng::ForceMode2D::Force);
}

void Car::RocketBoost(float k) {
    // A second boost restarts the flame. If the old routine ran on, it would hide the flame while
    // the new boost still burned.
    if (m_FlameRoutine) StopRoutine(m_FlameRoutine);
    m_FlameRoutine = {};
    m_FlameRoutine = StartRoutine(FlameRoutine());
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("gas_release", 1, 1);
    if (m_Chassis) m_Chassis->AddRelativeForce({60000 * k, 0}, eng::ForceMode2D::Impulse);
    for (auto& wheel : m_WheelBodies)
        if (wheel && !wheel->FreezeRotation()) wheel->AddForce({24000 * k, 0}, eng::ForceMode2D::Impulse);
}

eng::Routine Car::FlameRoutine() {
    // The reference is tested again after each wait, because the flame object may have been
    // destroyed in the meantime.
    eng::Ref<eng::Object> flame = _HuoYan;
    if (flame) {
        flame->SetActive(true);
        eng::ScaleTween::Begin(*flame, 0.1f, {2.5f, 2.5f, 2.5f});
    }
    co_await eng::WaitSeconds(2);
    if (flame) eng::ScaleTween::Begin(*flame, 0.15f, {0, 1, 2.5f});
    // This wait outlasts the 0.15 second shrink, so the flame is switched off only once it has
    // closed.
    co_await eng::WaitSeconds(0.2f);
    if (flame) flame->SetActive(false);
    // The handle is cleared at the end so that the next RocketBoost does not try to stop a
    // finished routine.
    m_FlameRoutine = {};
}

void Car::AttachToBubble(eng::Object* bubble) {
    m_ControlMode = ControlMode::SystemControl;
    PlaySurprise();
    // Control has been taken by now, so even a call without a bubble leaves the car undriven until
    // the mode is set back, as DetachFromBubble does.
    if (!bubble) return;
    if (auto* spring = bubble->GetComponent<eng::SpringJoint2D>()) {
        spring->SetEnabled(true);
        spring->SetConnectedBody(m_Chassis.Get());
    }
    GetTransform().SetParent(&bubble->GetTransform(), true);
}

void Car::DetachFromBubble(eng::Object* bubble) {
    // Control comes back first, since SetDriveState would refuse the brake under system control.
    m_ControlMode = ControlMode::PlayerControl;
    SetDriveState(DriveState::Brake);
    if (bubble)
        if (auto* spring = bubble->GetComponent<eng::SpringJoint2D>()) {
            // A joint without a body holds on to the world: switch it off instead.
            spring->SetConnectedBody(nullptr);
            spring->SetEnabled(false);
        }
    GetTransform().SetParent(nullptr, true);
}

void Car::IgnoreCollision(eng::Collider2D* collider, bool ignore) {
    if (!collider || collider->GetObject().IsDestroying() || GetObject().IsDestroying()) return;
    if (_BodyCollider)
        if (auto* own = _BodyCollider->GetComponent<eng::Collider2D>())
            eng::Physics2D::IgnoreCollision(*own, *collider, ignore);
    // Ignoring works on pairs of colliders, so each collider on each wheel is paired with the
    // given one. Passing false for ignore restores the same pairs.
    for (eng::Object* wheel : {_LeftWheel.Get(), _RightWheel.Get()}) {
        if (!wheel) continue;
        std::vector<eng::Collider2D*> colliders;
        wheel->GetComponents(colliders);
        for (eng::Collider2D* c : colliders)
            eng::Physics2D::IgnoreCollision(*c, *collider, ignore);
    }
}

// ---------------------------------------------------------------------------------------------
// The driver's moods

void Car::PlayMood(const char* state) {
    if (m_DriverAnimator) m_DriverAnimator->Play(state);
}

void Car::PlaySurprise() {
    float now = Now();
    // Surprise has a cooldown of its own, so a recent Happy or Laugh does not hold it back.
    if (now - m_LastSurpriseTime <= MoodCooldown) return;
    m_LastSurpriseTime = now;
    PlayMood("Surprise");
}

void Car::PlayHappy() {
    float now = Now();
    if (now - m_LastJoyTime <= MoodCooldown) return;
    // PlayLaugh shares this time, so either mood holds back the other. It is stamped before the
    // animator is asked, so a call turned away by "Wind" or "AO" starts the cooldown too.
    m_LastJoyTime = now;
    if (m_DriverAnimator && (m_DriverAnimator->IsInState("Wind") || m_DriverAnimator->IsInState("AO")))
        return;
    PlayMood("Happy");
}

void Car::PlayLaugh() {
    float now = Now();
    if (now - m_LastJoyTime <= MoodCooldown) return;
    m_LastJoyTime = now;
    // Unlike Happy, a laugh may interrupt "AO"; only "Wind" holds it off.
    if (m_DriverAnimator && m_DriverAnimator->IsInState("Wind")) return;
    PlayMood("Laugh");
}

void Car::PlayWind() {
    // Started once: playing it again every step would hold it on its first frame.
    if (m_DriverAnimator && !m_DriverAnimator->IsInState("Wind")) PlayMood("Wind");
}

void Car::IdleCheck(float interval) {
    if (Now() - m_LastTouchTime <= IdleAfter) return;
    // Idle moods start from "Drive" alone, so they do not cut another mood short.
    if (!m_DriverAnimator || !m_DriverAnimator->IsInState("Drive")) return;
    // An interval of 6 gives "Sleep" and one of 4 gives "Doubt"; exactly 5 still gives "Doubt".
    PlayMood(interval > 5 ? "Sleep" : "Doubt");
}

// ---------------------------------------------------------------------------------------------
// Contact handlers

void Car::OnBodyTriggerEnter(eng::Object&, eng::Collider2D& other) {
    if (other.GetObject().IsDestroying()) return;
    const std::string& t = TagOf(other);
    if ((t == "AO" || t == "Water") && Velocity().Length() > 3)
        PlaySurprise();
    else if (t == "LianZi") {
        if (MgrAudio* audio = App::Audio())
            audio->PlayRandom({"chain_1", "chain_2", "chain_3", "chain_4"}, false);
    }
}

// Both wheels share one flag. When one lifts off and clears it, the next stay report from the
// other sets it again, so the car counts as grounded while either wheel touches. Objects with the
// excluded tag neither set nor clear it.
void Car::OnWheelCollisionStay(eng::Object&, const eng::Collision2D& c) {
    if (OtherExists(c) && TagOf(c) != "Fuck") m_IsGrounded = true;
}

void Car::OnWheelCollisionExit(eng::Object&, const eng::Collision2D& c) {
    if (OtherExists(c) && TagOf(c) != "Fuck") m_IsGrounded = false;
}

// Leaving a trigger clears the flag as well; a wheel still resting on something solid sets it
// again with its next stay report.
void Car::OnWheelTriggerExit(eng::Object&, eng::Collider2D& other) {
    if (!other.GetObject().IsDestroying() && TagOf(other) != "Fuck") m_IsGrounded = false;
}

void Car::OnWheelCollisionEnter(eng::Object&, const eng::Collision2D& c) {
    const std::string& t = TagOf(c);
    if (t == "Fuck") return;
    eng::Vector2 v = Velocity();
    float speed = v.Length();
    MgrAudio* audio = App::Audio();
    // Named once: a landing plays it from inside the physics step, which builds no strings.
    static const std::string FallHit = "car_falldown_hit", WoodRotate = "wood_rotate";
    // The landing test relies on the flag still being false at first contact: it is set by the
    // stay handler, not here. Only a fall faster than 3 is heard.
    if (OtherExists(c) && !m_IsGrounded && v.y < -3 && m_GravityMode == GravityMode::Default && audio)
        audio->PlayKeyed(FallHit, false, 1, 1);
    if (t == "SingleBridge" && OtherExists(c)) {
        // fmod keeps the sign, so negative angles are lifted by a full turn: -10 becomes 350 and
        // passes the test just as 10 does, while 3 counts as level.
        float angle = std::fmod(c.OtherCollider()->GetObject().GetTransform().Angle(), 360.0f);
        if (angle < 0) angle += 360;
        if (angle > 5) {
            PlaySurprise();
            if (audio) audio->PlayKeyed(FallHit, false, 1, 1);
        }
    }
    if (t == "Hit" && speed > 6) {
        if (audio) audio->PlayKeyed(FallHit, false, 1, 1);
        PlaySurprise();
    }
    if (t == "CenterBridge" && speed > 5 && audio) audio->PlayKeyed(WoodRotate, false, 1, 1);
}

void Car::OnTerrainStay(eng::Object&, eng::Collider2D& other) {
    if (TagOf(other) == "Terrain")
        m_TerrainTime += eng::Time::FixedDeltaTime; // contacts come once per physics step
}

// Any break in contact starts the count anew, so short touches one after another do not add up to
// a reset.
void Car::OnTerrainExit(eng::Object&, eng::Collider2D& other) {
    if (TagOf(other) == "Terrain") m_TerrainTime = 0;
}
