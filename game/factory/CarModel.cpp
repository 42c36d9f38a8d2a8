/*
 * Builds the car from the current record, then swaps its wheels and top light as held parts are
 * handed over. Awake settles the joints; Start dresses the car, seats the driver and starts the
 * fade. Later a held part goes through a slot test, which fades the mounted part, and a bind
 * method, which flies the new part in and finishes the swap in a delayed callback. The slots
 * _LeftWheel, _RightWheel and _TopLight are the shared state and name the old part until the new
 * one lands. The driver reacts to drags, messages and idle time.
 */
#include "game/factory/CarModel.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEventListener.h"
#include "game/car/CarDresser.h"
#include "game/car/JointPair.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/core/MgrTool.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/data/TemplateIndex.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/Decorate.h"
#include "game/factory/DelayOn.h"
#include "game/factory/MS_Builder.h"
#include "game/factory/Wheel.h"

#include <cmath>
#include <string>

void CarModel::Describe(eng::Fields<CarModel>& f) {
    f.Add("_LeftWheelJoint", &CarModel::_LeftWheelJoint)
        .Add("_RightWheelJoint", &CarModel::_RightWheelJoint)
        .Add("_LeftWheel", &CarModel::_LeftWheel)
        .Add("_RightWheel", &CarModel::_RightWheel)
        .Add("_LeftSpring", &CarModel::_LeftSpring)
        .Add("_RightSpring", &CarModel::_RightSpring)
        .Add("_GCenter", &CarModel::_GCenter)
        .Add("_TopLightPos", &CarModel::_TopLightPos)
        .Add("_TopLight", &CarModel::_TopLight)
        .Add("_TopLightHint", &CarModel::_TopLightHint)
        .Add("_AreaPaint", &CarModel::_AreaPaint)
        .Add("_ZuboPrefab", &CarModel::_ZuboPrefab)
        .Add("_Rocker", &CarModel::_Rocker)
        .Add("_Body", &CarModel::_Body);
}

void CarModel::Messages(eng::MessageTable<CarModel>& m) {
    m.Add("PlayReaction", &CarModel::PlayReaction).Add("PlayLaugh", &CarModel::PlayLaugh);
}

float CarModel::Now() {
    return eng::Time::TimeSinceStart();
}

float CarModel::Incline() const {
    // A turn read back from the rotation is off by a hair: a half turn may come back as -179.99998.
    float a = std::remainder(GetTransform().Angle(), 360.0f);
    // The remainder lies in [-180, 180], so 270 becomes -90. A result within 0.001 of -180 gets a
    // full turn added, so -180 reads as 180 and a half turn does not flip its sign between
    // readings.
    return a <= -180 + 1e-3f ? a + 360 : a;
}

// ---------------------------------------------------------------------------------------------
// Start

void CarModel::Awake() {
    // The joint pairs must be settled before Start, because AssembleWheel connects the wheels to
    // them there.
    TakeJointPairInOrder(GetObject(), _LeftWheelJoint, _RightWheelJoint);
    TakeJointPairInOrder(GetObject(), _LeftSpring, _RightSpring);
}

void CarModel::Start() {
    CarDresser(GetObject()).SetCentreOfMass(_GCenter.Get());
    // The idle time counts from the entry, so the driver does not doze at once when no finger has
    // touched the screen yet.
    m_LastTouchTime = Now();
    // Needed before the assembly: wheels, top light and decorations all take their templates from
    // the builder, and none are made without it.
    m_Builder = MS_Builder::Current();
    AssembleFromRecord();
    CreateDriver();
    // Last, and whatever the assembly met: the factory is entered with the screen covered.
    FadeScene::FadeIn();
}

void CarModel::Update() {
    // A finger that stays down renews the time in each update, so a long hold does not count as
    // idle.
    if (eng::Gestures::FingerCount() > 0) m_LastTouchTime = Now();
}

void CarModel::AssembleFromRecord() {
    MgrData* data = App::Data();
    // Without a record the template stays as it is, placeholders included, and Start still goes on
    // to the driver and the fade.
    if (!data || !data->_Car) {
        App::LogError("CarModel: no current car record");
        return;
    }
    const CarData& car = *data->_Car;
    AssembleBodyPicture(car);
    AssembleWheel(_LeftWheel, car._LeftWheelID, _LeftWheelJoint.Get(), _LeftSpring.Get());
    AssembleWheel(_RightWheel, car._RightWheelID, _RightWheelJoint.Get(), _RightSpring.Get());
    // A negative ID stands for no top light; 0 is already a real kind.
    if (car._TopLightID >= 0) AssembleTopLight(car);
    AssembleDecorations(car);
}

void CarModel::AssembleBodyPicture(const CarData& car) {
    AreaPaint* surface = _AreaPaint.Get();
    std::shared_ptr<eng::Texture> unpainted = surface ? surface->_PaintTex.Get() : nullptr;
    // This also covers a missing surface, which is why `surface` is used unchecked further down.
    if (!unpainted) {
        App::LogWarning("CarModel: the body has no picture to paint");
        return;
    }
    // The surface paints on a copy: the template's picture is shared by every copy of the template.
    std::shared_ptr<eng::Texture> source = unpainted;
    if (std::shared_ptr<eng::Texture> painted = CarDresser::PaintedBody(car)) {
        // The sizes must match in both directions: for a 1024x512 body, a painted picture of
        // 512x512 is logged and `source` stays the unpainted one.
        if (painted->Width() != unpainted->Width() || painted->Height() != unpainted->Height())
            App::LogWarning("CarModel: the body picture " + car._BodyName + " is " +
                            std::to_string(painted->Width()) + "x" + std::to_string(painted->Height()) +
                            ", not " + std::to_string(unpainted->Width()) + "x" +
                            std::to_string(unpainted->Height()) + "; showing the unpainted body");
        else
            source = painted;
    }
    surface->LoadPixels(source);
    surface->BuildQuad();
}

std::shared_ptr<eng::Texture> CarModel::BodyTexture() const {
    AreaPaint* surface = _AreaPaint.Get();
    return surface ? surface->GetTexture() : nullptr;
}

// Replaces the placeholder in `slot` with a wheel of kind `id`: the placeholder lends its position
// and is destroyed, then the new wheel is made, placed, stored in the slot and connected to its
// joint and spring.
void CarModel::AssembleWheel(eng::Ref<Wheel>& slot, int id, eng::WheelJoint2D* joint,
                             eng::HingeJoint2D* spring) {
    // Used when the slot is empty: the wheel then appears at the car's own position.
    eng::Vector3 position = GetTransform().Position();
    if (Wheel* placeholder = slot.Get()) {
        position = placeholder->GetTransform().Position();
        // Out of the world at once, so the new wheel never meets it in this frame's steps.
        placeholder->GetObject().SetActive(false);
        eng::Destroy(&placeholder->GetObject());
    }
    // Cleared before the template is looked up, so an unknown kind leaves an empty slot and not
    // one that names the destroyed placeholder. The slot tests and BindWheel cope with an empty
    // slot.
    slot.Reset();
    MS_Builder* builder = m_Builder.Get();
    const auto* tmpl = builder ? TemplateAt(builder->_WheelPrefabs, id, "wheel") : nullptr;
    eng::Object* holder = tmpl ? eng::Instantiate(tmpl->Get()) : nullptr;
    // The Wheel may sit below the template's root. The rigid body for the joints is looked up on
    // the Wheel's own object, not on the root.
    Wheel* w = holder ? holder->GetComponentInChildren<Wheel>(true) : nullptr;
    if (!w) {
        App::LogWarning("CarModel: no wheel of kind " + std::to_string(id));
        return;
    }
    w->GetTransform().SetPosition(position);
    if (eng::Object* bottom = w->_Bottom.Get()) bottom->SetActive(false);
    slot = w;
    CarDresser::Connect(w->GetObject().GetComponent<eng::Rigidbody2D>(), joint, spring);
    // Binding is also the state ConnectWheel sets after a flight, so a wheel from the record ends
    // up like one mounted by hand.
    DelayOn(*w, AssemblyBindDelay, [](Wheel& wheel) { wheel.SetState(DragState::Binding); });
}

void CarModel::AssembleTopLight(const CarData& car) {
    // The earlier light goes first; when the builder or the template is missing, the anchor then
    // stays empty and so does the slot.
    if (Decorate* old = _TopLight.Get()) eng::Destroy(&old->GetObject());
    _TopLight.Reset();
    MS_Builder* builder = m_Builder.Get();
    if (!builder) return;
    CarDresser dresser(GetObject());
    eng::Object* light = dresser.AddTopLight(builder->_TopLightsPrefabs, car._TopLightID, _TopLightPos.Get());
    if (!light) return;
    _TopLight = light->GetComponent<Decorate>();
    if (Decorate* d = _TopLight.Get())
        DelayOn(*d, AssemblyBindDelay, [](Decorate& deco) { deco.SetState(DragState::Binding); });
}

void CarModel::AssembleDecorations(const CarData& car) {
    MS_Builder* builder = m_Builder.Get();
    if (!builder) return;
    CarDresser dresser(GetObject());
    // Each part counts as mounted a moment after assembly, as if the child had just put it there.
    auto mount = [](eng::Object& o, const DecorateData&) {
        // Unlike the top light, these parts get no slot in the model. The delayed state change is
        // all that follows, and an object without a Decorate is left alone.
        if (Decorate* d = o.GetComponent<Decorate>())
            DelayOn(*d, AssemblyBindDelay, [](Decorate& deco) { deco.SetState(DragState::Binding); });
    };
    dresser.AddDecorations(car._Rockets, builder->_RocketsPrefabs, "rocket", Decorate::MountedScale, mount);
    dresser.AddDecorations(car._Smokes, builder->_SmokesPrefabs, "smoke", Decorate::MountedScale, mount);
    dresser.AddDecorations(car._Props, builder->_PropsPrefabs, "prop", Decorate::MountedScale, mount);
}

void CarModel::CreateDriver() {
    // Without a rocker the driver hangs on the car itself, with the same local offset applied
    // there.
    eng::Object* parent = _Rocker ? _Rocker.Get() : &GetObject();
    eng::Object* driver = eng::Instantiate(_ZuboPrefab.Get(), parent);
    if (!driver) {
        App::LogWarning("CarModel: the driver template is missing");
    } else {
        eng::Transform& t = driver->GetTransform();
        t.SetLocalPosition({m_DriverOffset.x, m_DriverOffset.y, 0});
        m_Driver = driver;
        m_DriverAnimator = driver->GetComponentInChildren<eng::Animator>(true);
        if (m_DriverAnimator) m_DriverAnimator->SetBool("IsDriving", false);
        eng::UIEventListener::Get(*driver).DragOver.Add(*this, &CarModel::OnDriverDragOver);
    }
    // Set up even when the driver is missing; IdleCheck then stops at its empty animator.
    if (MgrTool* tool = App::Tool())
        tool->RepeatRandomly(
            &GetObject(), std::function<void(float)>([this](float interval) { IdleCheck(interval); }), 3, 7);
    if (_Body) eng::UIEventListener::Get(*_Body).DragOver.Add(*this, &CarModel::OnBodyDragOver);
}

// ---------------------------------------------------------------------------------------------
// The driver

void CarModel::PlayDriver(const char* state) {
    // A missing driver or animator makes the reactions do nothing, so callers need not check.
    if (eng::Animator* a = m_DriverAnimator.Get()) a->Play(state);
}

void CarModel::PlayReaction() {
    PlayDriver(eng::Random::Value() > 0.5f ? "Laugh" : "AO");
}

void CarModel::PlayLaugh() {
    PlayDriver("Laugh");
}

void CarModel::IdleCheck(float interval) {
    eng::Animator* a = m_DriverAnimator.Get();
    // All three conditions must hold. With the last touch at 10 s, a check at 18 s does nothing
    // and one at 18.5 s goes on. The "Default" test keeps a reaction that is still playing from
    // being cut off.
    if (!a || Now() - m_LastTouchTime <= IdleAfter || !a->IsInState("Default")) return;
    // The limit of 5 lies midway between the 3 and 7 given to RepeatRandomly.
    a->Play(interval > 5 ? "Sleep" : "Doubt");
}

void CarModel::OnDriverDragOver(eng::Object&, eng::Object*) {
    MS_Builder* builder = m_Builder.Get();
    // The step and CanPaint are asked on each drag because the builder moves on while the car
    // stays the same.
    if (builder && builder->GetBuildStep() == BuildStep::Paint && builder->CanPaint()) PlayDriver("AT");
}

void CarModel::OnBodyDragOver(eng::Object&, eng::Object*) {
    MS_Builder* builder = m_Builder.Get();
    if (builder && builder->GetBuildStep() == BuildStep::Paint) builder->StopColorPicking();
}

// ---------------------------------------------------------------------------------------------
// Wheels

CarModel::CarSlot CarModel::FindWheelSlot(const eng::Transform& node) {
    Wheel* left = _LeftWheel.Get();
    Wheel* right = _RightWheel.Get();
    eng::Vector3 p = node.Position();
    // The mounted wheel itself marks the slot, so an empty slot is never near. The distance is
    // strict and taken in all three axes: 1.9 units snaps, exactly 2 does not, and a difference in
    // depth counts too.
    auto near = [&](Wheel* w) {
        return w && (w->GetTransform().Position() - p).Length() < m_WheelSnapDistance;
    };
    if (near(left)) {
        left->SetShowState(ShowState::Disappear);
        return CarSlot::Left;
    }
    if (near(right)) {
        right->SetShowState(ShowState::Disappear);
        return CarSlot::Right;
    }
    // Away from both slots the mounted wheels are shown again, which takes back the fade of an
    // earlier call.
    if (left) left->SetShowState(ShowState::Appear);
    if (right) right->SetShowState(ShowState::Appear);
    return CarSlot::None;
}

void CarModel::BindLeftWheel(Wheel& w) {
    BindWheel(w, true);
}

void CarModel::BindRightWheel(Wheel& w) {
    BindWheel(w, false);
}

// The swap has two halves: PreBinding, the flight and the record happen now, while the joints and
// the slot change in ConnectWheel after BindSeconds. Until then the old wheel stays mounted and
// carries the car.
void CarModel::BindWheel(Wheel& w, bool left) {
    w.SetState(DragState::PreBinding);
    // The target is where the old wheel stands at this moment. With an empty slot there is no
    // flight, but the delayed connection still follows.
    if (Wheel* old = (left ? _LeftWheel : _RightWheel).Get())
        eng::Tween::MoveTo(w.GetObject(), old->GetTransform().Position(), BindSeconds);
    // Into the record now: leaving the factory during the flight keeps the new wheel.
    if (MgrData* data = App::Data(); data && data->_Car)
        (left ? data->_Car->_LeftWheelID : data->_Car->_RightWheelID) = w._ID;
    // The delay is tied to the wheel, not to the car, so the callback reaches the car through a
    // Ref and does nothing when that is empty.
    eng::Ref<CarModel> self(this);
    DelayOn(w, BindSeconds, [self, left](Wheel& wheel) {
        if (CarModel* model = self.Get()) model->ConnectWheel(wheel, left);
    });
}

void CarModel::ConnectWheel(Wheel& w, bool left) {
    // The joint and spring are handed to the new wheel before the old one is told to go, so the
    // old wheel is no longer the one they are set up for.
    CarDresser::Connect(w.GetObject().GetComponent<eng::Rigidbody2D>(),
                        (left ? _LeftWheelJoint : _RightWheelJoint).Get(),
                        (left ? _LeftSpring : _RightSpring).Get());
    eng::Ref<Wheel>& slot = left ? _LeftWheel : _RightWheel;
    // Binding the wheel that is already mounted must not destroy it, hence the comparison with
    // `w`.
    if (Wheel* old = slot.Get(); old && old != &w) old->SetState(DragState::Destroy);
    slot = &w;
    w.SetState(DragState::Binding);
}

// ---------------------------------------------------------------------------------------------
// Top light

CarModel::CarSlot CarModel::FindLightSlot(Decorate& d) {
    // Rockets, smokes and props leave here, before the mounted light's fade is touched.
    if (d._Type != DecorateKind::Toplight) return CarSlot::None;
    CarSlot slot = CarSlot::None;
    // Strictly below 1.2 units: 1.1 snaps, 1.2 does not. Without an anchor the answer stays None.
    if (_TopLightPos && (d.GetTransform().Position() - _TopLightPos->GetTransform().Position()).Length() <
                            m_LightSnapDistance)
        slot = CarSlot::TopLight;
    // The held light can be the mounted one itself; it must not fade under the finger.
    if (Decorate* mounted = _TopLight.Get(); mounted && mounted != &d)
        mounted->SetShowState(slot == CarSlot::TopLight ? ShowState::Disappear : ShowState::Appear);
    return slot;
}

void CarModel::BindTopLight(Decorate& d) {
    if (d._Type != DecorateKind::Toplight) return;
    d.SetState(DragState::PreBinding);
    if (_TopLightPos) eng::Tween::MoveTo(d.GetObject(), _TopLightPos->GetTransform().Position(), BindSeconds);
    // The light takes the car's own rotation, so on a car tilted by 10 degrees it also lands
    // tilted by 10 and sits straight on the roof.
    eng::Tween::RotateTo(d.GetObject(), GetTransform().Rotation().EulerAngles(), BindSeconds);
    eng::Ref<CarModel> self(this);
    DelayOn(d, BindSeconds, [self](Decorate& light) {
        CarModel* model = self.Get();
        if (!model) return;
        // Kept aside because the slot is overwritten next, while the old light is needed once more
        // at the end.
        eng::Ref<Decorate> old = model->_TopLight;
        model->_TopLight = &light;
        // No joint holds the light: being a child of the anchor is what makes it follow the car.
        if (model->_TopLightPos) light.GetTransform().SetParent(&model->_TopLightPos->GetTransform(), true);
        light.SetState(DragState::Binding);
        if (MgrData* data = App::Data(); data && data->_Car) data->_Car->_TopLightID = light._ID;
        // The old light goes after the new one left the stock, so that it refills an empty station.
        if (Decorate* gone = old.Get(); gone && gone != &light) gone->SetState(DragState::Destroy);
    });
}
