/*
 * Runs the car building scene as a chain of steps, each started by a button press and ended by the
 * arrival of the line. A press goes through PressedStep, which takes the button handlers away, to
 * SetBuildStep and GoToStation; OnCarryMoveEnd, called by the finished tween, puts handlers and
 * colliders back. Decorations report being taken, mounted and removed, and those calls keep
 * m_Stock and m_MountedDecorations in step with the car. OnEnable creates the model and subscribes
 * to the events that save the car, and Start then sets up buttons, stocks and stations. Saving
 * copies the mounted list into the car record before the record is written.
 */
#include "game/factory/MS_Builder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/image/Image.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ScaleTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/data/TemplateIndex.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/BrushButton.h"
#include "game/factory/CarModel.h"
#include "game/factory/ColorBar.h"
#include "game/factory/Decorate.h"
#include "game/factory/DelayOn.h"
#include "game/factory/DragRangeObject.h"
#include "game/levels/Detection.h"

#include <algorithm>

namespace {

/// Colliders on this layer stay pressable while the line moves.
constexpr const char* MovingLayer = "Fuck";
/// Seconds of the buttons' fades, moves and scales.
constexpr float ButtonSeconds = 0.5f;
/// Local x of the step and finish buttons on a wide screen (aspect above 2).
constexpr float WideLeftButtonX = 2.5f;
constexpr float WideRightButtonX = -2.8f;
/// Seconds a decoration station takes to sink out of view, and to come back up.
constexpr float StationSinkSeconds = 0.5f;
// Local y a station sinks to; its resting height is 0.
constexpr float StationSinkDepth = -5;

/// A kind a template may name by number; only the four kinds have stocks.
bool KnownKind(DecorateKind kind) {
    // StockOf indexes an array of four without a check of its own, so a kind that comes from a
    // decoration has to pass here first.
    return int(kind) >= 0 && int(kind) < 4;
}

// Without a current car this gives 0, which is also a valid body ID, so callers that must tell the
// two apart check the data themselves, as FillStock does.
int BodyId() {
    MgrData* data = App::Data();
    return data && data->_Car ? data->_Car->_ID : 0;
}

} // namespace

void MS_Builder::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {MusicName, "press_instudio", "conveyor_short"});
}

void MS_Builder::Describe(eng::Fields<MS_Builder>& f) {
    f.Add("_CarModel", &MS_Builder::_CarModel)
        .Add("_ModeCenters", &MS_Builder::_ModeCenters)
        .Add("_LeftModeButton", &MS_Builder::_LeftModeButton)
        .Add("_RightModeButton", &MS_Builder::_RightModeButton)
        .Add("_Carry", &MS_Builder::_Carry)
        .Add("_Wall", &MS_Builder::_Wall)
        .Add("_BG1", &MS_Builder::_BG1)
        .Add("_BG2", &MS_Builder::_BG2)
        .Add("_Wheel", &MS_Builder::_Wheel)
        .Add("_NextLevel", &MS_Builder::_NextLevel)
        .Add("_PaintDrag", &MS_Builder::_PaintDrag)
        .Add("_CurrentBrush", &MS_Builder::_CurrentBrush)
        .Add("_ColorBar", &MS_Builder::_ColorBar)
        .Add("_AreaPaint", &MS_Builder::_AreaPaint)
        .Add("_BrushButtons", &MS_Builder::_BrushButtons)
        .Add("_WheelPoses", &MS_Builder::_WheelPoses)
        .Add("_WheelPrefabs", &MS_Builder::_WheelPrefabs)
        .Add("_DecoratePoses", &MS_Builder::_DecoratePoses)
        .Add("_CarModelsPrefabs", &MS_Builder::_CarModelsPrefabs)
        .Add("_RocketsPrefabs", &MS_Builder::_RocketsPrefabs)
        .Add("_SmokesPrefabs", &MS_Builder::_SmokesPrefabs)
        .Add("_PropsPrefabs", &MS_Builder::_PropsPrefabs)
        .Add("_TopLightsPrefabs", &MS_Builder::_TopLightsPrefabs);
}

void MS_Builder::Messages(eng::MessageTable<MS_Builder>& m) {
    // The name has to match the "oncomplete" string MoveCarry gives to the tween; otherwise the
    // arrival is not reported and the buttons stay unbound.
    m.Add("OnCarryMoveEnd", &MS_Builder::OnCarryMoveEnd);
}

MS_Builder* MS_Builder::Current() {
    return App::Exists() ? dynamic_cast<MS_Builder*>(App::CurrentScene()) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Opening

void MS_Builder::OnEnable() {
    // Enabling again keeps the model that exists, and the m_Listening test below keeps the events
    // from being subscribed a second time.
    if (!_CarModel) CreateCarModel();
    if (m_Listening) return;
    m_Listening = true;
    m_Level = App::Level();
    if (MgrLevel* level = m_Level.Get())
        m_LoadRequestedId =
            level->LoadRequested.Add(this, [this](const std::string& name) { OnLeaving(name); });
    // A phone kills a backgrounded app without warning: the car is on disk before it goes.
    m_LifecycleId = eng::AppLifecycle::Add(this, [this](eng::AppLifecycleEvent e) {
        if (e != eng::AppLifecycleEvent::Resumed) SaveCar(SaveWait::UntilWritten);
    });
}

void MS_Builder::OnDisable() {
    StopListening();
}

void MS_Builder::StopListening() {
    // Leaving the scene calls this from OnLeaving and later OnDisable calls it again; the flag
    // makes the second call do nothing.
    if (!m_Listening) return;
    m_Listening = false;
    // Not through App: at teardown asking it for a manager would make a new root.
    if (MgrLevel* level = m_Level.Get()) level->LoadRequested.Remove(m_LoadRequestedId);
    eng::AppLifecycle::Remove(m_LifecycleId);
}

void MS_Builder::CreateCarModel() {
    // When no template or no instance comes out of this, both references end up empty, which is
    // why their users test them before each use.
    const auto* tmpl = TemplateAt(_CarModelsPrefabs, BodyId(), "car body");
    eng::Object* model = tmpl ? eng::Instantiate(tmpl->Get()) : nullptr;
    _CarModel = model ? model->GetComponentInChildren<CarModel>(true) : nullptr;
    _AreaPaint = model ? model->GetComponentInChildren<AreaPaint>(true) : nullptr;
    if (!_CarModel) {
        App::LogError("MS_Builder: there is no car model to build");
        // The model uncovers the screen when it starts; without one the child must still see.
        FadeScene::FadeIn();
    }
    Detection::IfWideScreen([this] {
        if (_LeftModeButton) _LeftModeButton->GetTransform().SetLocalPosition({WideLeftButtonX, 0, 0});
        if (_RightModeButton) _RightModeButton->GetTransform().SetLocalPosition({WideRightButtonX, 0, 0});
        if (_NextLevel) _NextLevel->GetTransform().SetLocalPosition({WideRightButtonX, FinishHiddenY, 0});
    });
}

// The order matters. AdjustStations comes before FillStations because ShowNextDecoration reads a
// station's x when it is called and later raises the station at that x. FillStock comes before
// FillStations because the stations show the front of each stock.
void MS_Builder::Start() {
    if (MgrAudio* audio = App::Audio())
        if (eng::AudioSource* music = audio->PlayKeyed(MusicName, true, 1, 1)) music->SetVolume(MusicVolume);
    if (!_BrushButtons.empty())
        if (BrushButton* first = _BrushButtons[0].Get()) first->Select();
    AdjustStations();
    ShowButtonsAt(m_BuilderMode);
    BindButtons();
    FillStock();
    FillStations();
    m_Gears.clear();
    if (_Wheel)
        for (eng::Transform* gear : _Wheel->GetTransform().Children())
            m_Gears.emplace_back(&gear->GetObject());
}

void MS_Builder::AdjustStations() {
    // The racer has no roof for a top light: its station goes and the other three close up.
    if (BodyId() != 2 || _DecoratePoses.size() < 4) return;
    eng::Object* first = _DecoratePoses[0].Get();
    if (eng::Object* light = _DecoratePoses[3].Get()) {
        // Once the station is gone its reference in _DecoratePoses yields nothing, and
        // ShowNextDecoration returns early for it.
        light->SetActive(false);
        eng::Destroy(light);
    }
    eng::UIGrid* grid = first && first->Parent() ? first->Parent()->GetComponent<eng::UIGrid>() : nullptr;
    if (!grid) return;
    grid->_CellWidth = 4;
    // Laid out at once too, so the stations sink and rise where they will stay.
    grid->Reposition();
    DelayOn(*grid, 1, [](eng::UIGrid& g) {
        g.SetEnabled(false);
        g.SetEnabled(true);
    });
}

// Sets at once what FadeButton and MoveFinishButton reach over time, so the two ways must agree
// for each step. At Paint the left button is hidden, the right one shown, and the finish button
// waits at y 6.6 with scale 0.6.
void MS_Builder::ShowButtonsAt(BuildStep step) {
    auto show = [](eng::Object* button, bool on) {
        if (!button) return;
        eng::TweenAlpha::SetAlphaOf(*button, on ? 1.0f : 0.0f);
        if (auto* collider = button->GetComponent<eng::Collider2D>()) collider->SetEnabled(on);
    };
    show(_LeftModeButton.Get(), step != BuildStep::Paint);
    show(_RightModeButton.Get(), step != BuildStep::Decorate);
    if (eng::Object* finish = _NextLevel.Get()) {
        bool down = step == BuildStep::Decorate;
        finish->GetTransform().SetLocalPosition({FinishButtonX(), down ? 0 : FinishHiddenY, 0});
        finish->GetTransform().SetLocalScale(eng::Vector3::One() * (down ? 1.0f : FinishHiddenScale));
    }
}

// ---------------------------------------------------------------------------------------------
// Steps

void MS_Builder::BindButtons() {
    // `this` is passed along as the owner of each handler, and UnbindButtons uses it to take away
    // this object's handlers and leave those of others.
    if (_RightModeButton)
        eng::UIEventListener::Get(*_RightModeButton).Click.Add(this, [this](eng::Object&) { OnNextStep(); });
    if (_LeftModeButton)
        eng::UIEventListener::Get(*_LeftModeButton).Click.Add(this, [this](eng::Object&) {
            OnPreviousStep();
        });
    if (_NextLevel)
        eng::UIEventListener::Get(*_NextLevel).Click.Add(this, [this](eng::Object&) { OnFinish(); });
}

void MS_Builder::UnbindButtons() {
    for (eng::Object* button : {_LeftModeButton.Get(), _RightModeButton.Get(), _NextLevel.Get()})
        if (button) eng::UIEventListener::Get(*button).RemoveHandlersOf(*this);
}

void MS_Builder::PressedStep(BuildStep next) {
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("press_instudio", false, 1, 1);
    // A press that changes nothing starts no move, and no move would give the buttons back.
    if (next == m_BuilderMode) return;
    // Unbinding has to come before the step change. When GoToStation finds no station it calls
    // OnCarryMoveEnd at once, which binds the buttons again; unbinding after that would leave them
    // without handlers.
    UnbindButtons();
    SetBuildStep(next);
}

void MS_Builder::OnNextStep() {
    if (MgrTool* tool = App::Tool()) tool->PulseScale(_RightModeButton.Get(), 0.2f, 1.2f);
    // Starts as the current step, so at Decorate, where no branch applies, PressedStep sees no
    // change and only plays the sound.
    BuildStep next = m_BuilderMode;
    if (m_BuilderMode == BuildStep::Paint)
        next = BuildStep::Wheel;
    else if (m_BuilderMode == BuildStep::Wheel)
        next = BuildStep::Paster;
    else if (m_BuilderMode == BuildStep::Paster)
        next = BuildStep::Decorate;
    PressedStep(next);
}

void MS_Builder::OnPreviousStep() {
    if (MgrTool* tool = App::Tool()) tool->PulseScale(_LeftModeButton.Get(), 0.2f, 1.2f);
    // The same scheme backwards: at Paint no branch applies and the step stays.
    BuildStep next = m_BuilderMode;
    if (m_BuilderMode == BuildStep::Wheel)
        next = BuildStep::Paint;
    else if (m_BuilderMode == BuildStep::Paster)
        next = BuildStep::Wheel;
    else if (m_BuilderMode == BuildStep::Decorate)
        next = BuildStep::Paster;
    PressedStep(next);
}

void MS_Builder::OnFinish() {
    if (eng::Object* finish = _NextLevel.Get()) {
        // MoveFinishButton may have left a scale tween waiting or running on this button. It is
        // removed immediately so that it does not write the same scale as the pop that follows.
        if (auto* scale = finish->GetComponent<eng::ScaleTween>()) eng::DestroyImmediate(scale);
        if (MgrTool* tool = App::Tool()) tool->PopScale(finish, 0);
    }
    // Only the decoration step shows the finish button; the end is final.
    PressedStep(m_BuilderMode == BuildStep::Decorate ? BuildStep::End : m_BuilderMode);
}

float MS_Builder::FinishButtonX() const {
    // On other screens the button keeps the x it has now, so its moves are purely vertical.
    if (Detection::IsWideScreen()) return WideRightButtonX;
    return _NextLevel ? _NextLevel->GetTransform().LocalPosition().x : 0;
}

void MS_Builder::FadeButton(eng::Object* button, float alpha) {
    if (!button) return;
    // The collider below switches when the fade begins, not when it ends: a button fading out
    // stops taking presses right away, and one fading in takes them while still faint.
    eng::TweenAlpha::Begin(*button, ButtonSeconds, alpha);
    // A faded-out button takes no presses.
    if (auto* collider = button->GetComponent<eng::Collider2D>()) collider->SetEnabled(alpha > 0);
}

void MS_Builder::MoveFinishButton(float y, float scale) {
    eng::Object* finish = _NextLevel.Get();
    if (!finish) return;
    eng::TweenPosition::Begin(*finish, ButtonSeconds, {FinishButtonX(), y, 0});
    eng::ScaleTween* tween = eng::ScaleTween::Begin(*finish, ButtonSeconds, eng::Vector3::One() * scale);
    if (!tween) return;
    // The delay equals the duration of the move, so the button first travels for 0.5 s and then
    // scales for 0.5 s.
    tween->_Delay = ButtonSeconds;
    tween->ResetToBeginning();
}

// Each case changes only what differs from a neighbouring step, since the step buttons move by
// one. Paint, for example, leaves the right button alone because it is already shown at Wheel. A
// caller that jumps further has to allow for that.
void MS_Builder::SetBuildStep(BuildStep step) {
    if (step == m_BuilderMode) return;
    switch (step) {
    case BuildStep::Paint:
        if (DragRangeObject* drag = _PaintDrag.Get()) drag->ResetPosition();
        // Entering Wheel stops the painting tool, so coming back has to select a brush again
        // before the body takes paint.
        SelectBrush();
        FadeButton(_LeftModeButton.Get(), 0);
        GoToStation(0);
        break;
    case BuildStep::Wheel:
        if (AreaPaint* surface = _AreaPaint.Get()) surface->SetTool(PaintTool::Stop);
        FadeButton(_LeftModeButton.Get(), 1);
        GoToStation(1);
        break;
    case BuildStep::Paster:
        // Paster can be entered from either side. Coming from Wheel these two calls change nothing
        // visible; coming back from Decorate they bring the right button back and send the finish
        // button up.
        FadeButton(_RightModeButton.Get(), 1);
        MoveFinishButton(FinishHiddenY, FinishHiddenScale);
        GoToStation(2);
        break;
    case BuildStep::Decorate:
        FadeButton(_RightModeButton.Get(), 0);
        MoveFinishButton(0, 1);
        GoToStation(3);
        break;
    case BuildStep::End:
        // This case moves no line, so OnCarryMoveEnd does not follow and the buttons PressedStep
        // unbound stay unbound while the scene changes. The incline is stored before the load is
        // requested so that it is in the data by then.
        if (CarModel* model = _CarModel.Get()) {
            model->PlayLaugh();
            if (MgrData* data = App::Data()) data->_Incline = model->Incline();
        }
        if (MgrLevel* level = App::Level())
            level->LoadScene("selectexp", 0.5f, LoadMode::LoadingCacheStreamFadeAsync);
        break;
    }
    // Written last, so whatever runs inside the cases above still sees the previous step through
    // GetBuildStep.
    m_BuilderMode = step;
}

// ---------------------------------------------------------------------------------------------
// The line

void MS_Builder::GoToStation(int index) {
    // A missing line or station counts as an immediate arrival, because PressedStep has already
    // taken the button handlers away and only OnCarryMoveEnd gives them back.
    if (!_Carry || index < 0 || size_t(index) >= _ModeCenters.size() || !_ModeCenters[size_t(index)]) {
        OnCarryMoveEnd();
        return;
    }
    eng::Vector3 carry = _Carry->GetTransform().Position();
    eng::Vector3 centre = _ModeCenters[size_t(index)]->GetTransform().Position();
    // The centres are children of the carry, so carry minus centre stays the same during a move,
    // and adding the wanted point gives the carry's target. With the carry at x 10 and the centre
    // at x 14 the target is x -4, which brings the centre to x 0.
    MoveCarry(carry - centre + eng::Vector3{0, StationY, 0});
}

void MS_Builder::MoveCarry(eng::Vector3 target) {
    m_CarryMoving = true;
    eng::Vector3 from = _Carry->GetTransform().Position();
    // A line moving right turns the gears by negative degrees, a line moving left by positive
    // ones.
    m_GearDirection = from.x < target.x ? -1 : 1;
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("conveyor_short", 1, 1);

    // Nothing on the line can be pressed while it moves, except what stays grabbable.
    int movingLayer = eng::Layers::NameToLayer(MovingLayer);
    // The colliders are looked up anew for each move, since decorations are created and taken away
    // between moves. They are kept as references so that one destroyed on the way is simply
    // skipped at the arrival.
    std::vector<eng::Collider2D*> colliders;
    _Carry->GetComponentsInChildren(colliders);
    m_CarryColliders.clear();
    for (eng::Collider2D* c : colliders) {
        m_CarryColliders.emplace_back(c);
        if (c->GetObject().Layer() != movingLayer) c->SetEnabled(false);
    }

    // The background layers follow the horizontal distance only. For d = -20 the wall shifts by
    // -1, _BG1 by -2, _BG2 by -4 and the gears by -5.
    float d = target.x - from.x;
    auto slide = [d](eng::Object* layer, float rate, float speed) {
        if (!layer) return;
        eng::Vector3 p = layer->GetTransform().Position();
        eng::Tween::MoveTo(*layer, {{"position", eng::Vector3{p.x + d * rate, p.y, p.z}},
                                    {"speed", speed},
                                    {"easetype", "linear"},
                                    {"ignoretimescale", false}});
    };
    eng::Tween::MoveTo(*_Carry, {{"position", target},
                                 {"speed", CarrySpeed},
                                 {"easetype", "linear"},
                                 {"ignoretimescale", false},
                                 {"oncomplete", "OnCarryMoveEnd"},
                                 {"oncompletetarget", &GetObject()}});
    // Each speed is CarrySpeed times the layer's rate, for example 30 / 20 = 1.5, so on a sideways
    // move all layers stop together with the line: 20 units at 30 and 1 unit at 1.5 both take 0.67
    // s. A change to CarrySpeed or to a rate needs the matching speeds changed too.
    slide(_Wall.Get(), 1.0f / 20, 1.5f);
    slide(_BG1.Get(), 1.0f / 10, 3.0f);
    slide(_BG2.Get(), 1.0f / 5, 6.0f);
    slide(_Wheel.Get(), 0.25f, 7.5f);
}

// Also called straight from GoToStation when there is nothing to move; the collider list is then
// empty and only the buttons are bound again.
void MS_Builder::OnCarryMoveEnd() {
    m_CarryMoving = false;
    for (auto& c : m_CarryColliders)
        if (eng::Collider2D* collider = c.Get()) collider->SetEnabled(true);
    m_CarryColliders.clear();
    BindButtons();
}

void MS_Builder::FixedUpdate() {
    if (!m_CarryMoving) return;
    // With a fixed step of 0.02 s this is 2 degrees per step, signed by the direction of the move.
    float degrees = eng::Time::FixedDeltaTime * float(m_GearDirection) * GearSpeed;
    for (auto& gear : m_Gears)
        if (eng::Object* g = gear.Get()) g->GetTransform().RotateZ(degrees);
}

// ---------------------------------------------------------------------------------------------
// Decorations

const std::vector<eng::Asset<eng::Template>>* MS_Builder::TemplatesOf(DecorateKind kind) const {
    // A value outside the four kinds falls through to nullptr, so callers check the result.
    switch (kind) {
    case DecorateKind::Rocket:
        return &_RocketsPrefabs;
    case DecorateKind::Smoke:
        return &_SmokesPrefabs;
    case DecorateKind::prop:
        return &_PropsPrefabs;
    case DecorateKind::Toplight:
        return &_TopLightsPrefabs;
    }
    return nullptr;
}

void MS_Builder::FillStock() {
    // Emptied before the checks below, so without a car, or with a body outside 0 to 3, no stock
    // keeps IDs from an earlier fill.
    for (auto& stock : m_Stock)
        stock.clear();
    MgrData* data = App::Data();
    if (!data || !data->_Car) return;
    const CarData& car = *data->_Car;
    int body = car._ID;
    if (body < 0 || body > 3) return;
    // An ID is an index into the template list of its kind, and the stock begins in ascending
    // order. With five rocket templates and rockets 1 and 3 on the car, the stock becomes 0, 2, 4.
    auto fill = [](std::vector<int>& stock, size_t count, auto&& onCar) {
        for (int id = 0; id < int(count); ++id)
            if (!onCar(id)) stock.push_back(id);
    };
    auto among = [](const std::vector<DecorateData>& list) {
        return [&list](int id) {
            return std::any_of(list.begin(), list.end(), [id](const DecorateData& d) { return d._ID == id; });
        };
    };
    fill(StockOf(DecorateKind::Rocket), _RocketsPrefabs.size(), among(car._Rockets));
    fill(StockOf(DecorateKind::Smoke), _SmokesPrefabs.size(), among(car._Smokes));
    fill(StockOf(DecorateKind::prop), _PropsPrefabs.size(), among(car._Props));
    // Body 2 has no top light station, so that stock stays empty. For the others a negative
    // _TopLightID means no light is mounted and every light is in stock.
    if (body != 2)
        fill(StockOf(DecorateKind::Toplight), _TopLightsPrefabs.size(),
             [&car](int id) { return car._TopLightID >= 0 && id == car._TopLightID; });
}

void MS_Builder::FillStations() {
    int body = BodyId();
    if (body < 0 || body > 3) return;
    // IDs start at 0, so -1 excludes none.
    for (DecorateKind kind :
         {DecorateKind::Rocket, DecorateKind::Smoke, DecorateKind::prop, DecorateKind::Toplight})
        ShowNextDecoration(kind, -1);
}

void MS_Builder::ShowNextDecoration(DecorateKind kind, int excluded) {
    size_t k = size_t(kind);
    // A negative kind becomes a huge number in the cast, so this one test covers both ends of the
    // range.
    if (k >= 4) return;
    std::vector<int>& stock = m_Stock[k];
    if (stock.empty()) return;
    int id = stock.front();
    if (id == excluded) {
        // The excluded ID is the only one left, so the station stays as it is until
        // OnDecorationRemoved or a new fill shows something again.
        if (stock.size() == 1) return;
        // The excluded ID goes to the back rather than out of the stock: 2, 5, 7 with 2 excluded
        // becomes 5, 7, 2 and 5 is shown.
        std::rotate(stock.begin(), stock.begin() + 1, stock.end());
        id = stock.front();
    }
    eng::Object* station = k < _DecoratePoses.size() ? _DecoratePoses[k].Get() : nullptr;
    if (!station) return;
    // Taken now and carried through the delay, because both tweens set a whole position and must
    // keep the station in its column.
    float x = station->GetTransform().LocalPosition().x;
    eng::TweenPosition::Begin(*station, StationSinkSeconds, {x, StationSinkDepth, 0});
    // The controller may be gone when the delay ends, so the callback holds a reference and checks
    // it instead of capturing `this`.
    eng::Ref<MS_Builder> self(this);
    DelayOn(*station, StationSinkSeconds, [self, kind, id, x](eng::Object& s) {
        MS_Builder* builder = self.Get();
        if (!builder) return;
        const auto* templates = builder->TemplatesOf(kind);
        if (templates && id >= 0 && size_t(id) < templates->size())
            if (eng::Object* d = eng::Instantiate((*templates)[size_t(id)].Get(), &s))
                d->GetTransform().SetLocalPosition({});
        std::vector<int>& queue = builder->StockOf(kind);
        // The shown ID moves to the back so that the next call offers another one: 0, 1, 2 becomes
        // 1, 2, 0 after showing 0. If it was mounted during the delay it has left the stock, and
        // it must not be put back here.
        if (auto it = std::find(queue.begin(), queue.end(), id); it != queue.end()) {
            queue.erase(it);
            queue.push_back(id);
        }
        eng::TweenPosition::Begin(s, StationSinkSeconds, {x, 0, 0});
    });
}

void MS_Builder::OnDecorationTaken(Decorate& d) {
    // The taken ID is still in the stock at this point, since only mounting removes it. It is
    // passed as the excluded one so that the station does not offer the decoration that is in the
    // child's hand.
    ShowNextDecoration(d._Type, d._ID);
}

void MS_Builder::OnDecorationBound(Decorate& d) {
    if (!KnownKind(d._Type)) return;
    if (CarModel* model = _CarModel.Get()) model->PlayReaction();
    std::erase(StockOf(d._Type), d._ID);
    // Top lights stay out of the mounted list, so they get no sorting order here and
    // StoreDecorations does not write them.
    if (d._Type != DecorateKind::Toplight) SortDecorations(d);
}

void MS_Builder::SortDecorations(Decorate& d) {
    // Empty references go first because the height function below uses each one without a check.
    std::erase_if(m_MountedDecorations, [](const eng::Ref<Decorate>& r) { return !r; });
    // A decoration that was moved and mounted again is already listed; adding it twice would give
    // it two places in the order and two records in the save.
    if (std::none_of(m_MountedDecorations.begin(), m_MountedDecorations.end(),
                     [&d](const eng::Ref<Decorate>& r) { return r.Get() == &d; }))
        m_MountedDecorations.emplace_back(&d);
    auto height = [](const eng::Ref<Decorate>& r) {
        const Decorate* deco = r.Get();
        // Where _RecPos is set, its height decides instead of that of the decoration itself.
        const eng::Object* point = deco->_RecPos ? deco->_RecPos.Get() : &deco->GetObject();
        return point->GetTransform().Position().y;
    };
    // Lower decorations are drawn over higher ones.
    std::stable_sort(m_MountedDecorations.begin(), m_MountedDecorations.end(),
                     [&height](const auto& a, const auto& b) { return height(a) > height(b); });
    for (size_t i = 0; i < m_MountedDecorations.size(); ++i) {
        Decorate* deco = m_MountedDecorations[i].Get();
        // The list runs from highest to lowest, so with a base of 35 and three decorations the
        // highest gets 35 and the lowest 37. Equal heights keep their earlier order because the
        // sort is stable.
        int order = m_SortingBase + int(i);
        if (auto* sprite = deco->Renderer()) sprite->_SortingOrder = order;
        // A rocket's flame sits right behind its rocket.
        if (eng::Object* flame = deco->Flame())
            if (auto* sprite = flame->GetComponent<eng::SpriteRenderer>()) sprite->_SortingOrder = order - 1;
    }
}

void MS_Builder::OnDecorationRemoved(Decorate& d) {
    if (!KnownKind(d._Type)) return;
    std::vector<int>& stock = StockOf(d._Type);
    // A decoration that was dropped without being mounted never left the stock, so the ID is added
    // only when it is absent; each ID must appear once.
    if (std::find(stock.begin(), stock.end(), d._ID) == stock.end()) stock.push_back(d._ID);
    // The station was empty when this is the only one left: it shows it again (top lights too).
    if (stock.size() == 1) ShowNextDecoration(d._Type, -1);
    std::erase_if(m_MountedDecorations, [&d](const eng::Ref<Decorate>& r) { return !r || r.Get() == &d; });
}

std::vector<Decorate*> MS_Builder::MountedDecorations() const {
    // Destroyed decorations are skipped, and the rest come in the order of the last
    // SortDecorations.
    std::vector<Decorate*> out;
    for (auto& r : m_MountedDecorations)
        if (Decorate* d = r.Get()) out.push_back(d);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Painting

bool MS_Builder::CanPaint() const {
    AreaPaint* surface = _AreaPaint.Get();
    return surface && surface->CanPaint();
}

void MS_Builder::StopColorPicking() {
    if (ColorBar* bar = _ColorBar.Get()) bar->StopDragging();
}

void MS_Builder::PausePainting() {
    if (AreaPaint* surface = _AreaPaint.Get()) surface->Pause();
}

void MS_Builder::ResumePainting() {
    if (AreaPaint* surface = _AreaPaint.Get()) surface->Resume();
}

std::vector<BrushButton*> MS_Builder::PaintBrushButtons() const {
    std::vector<BrushButton*> out;
    for (const auto& b : _BrushButtons)
        if (BrushButton* button = b.Get()) out.push_back(button);
    return out;
}

void MS_Builder::SetCurrentBrush(BrushButton* button) {
    _CurrentBrush.Reset(button);
}

void MS_Builder::SelectBrush() {
    BrushButton* brush = _CurrentBrush.Get();
    if (!brush && !_BrushButtons.empty()) brush = _BrushButtons[0].Get();
    if (brush) brush->Select();
}

// ---------------------------------------------------------------------------------------------
// Leaving

void MS_Builder::StoreDecorations() {
    MgrData* data = App::Data();
    if (!data || !data->_Car) return;
    CarData& car = *data->_Car;
    // The lists are rebuilt from nothing at each save, since a pause can save the same car many
    // times and appending would double the records. The car's top light is left as it stands.
    car._Rockets.clear();
    car._Smokes.clear();
    car._Props.clear();
    for (Decorate* d : MountedDecorations()) {
        DecorateData record;
        record._ID = d->_ID;
        record._Pos = d->GetTransform().LocalPosition();
        record._Rot = d->GetTransform().LocalRotation();
        // The order SortDecorations gave is stored with the pose; a decoration without a renderer
        // stores 0.
        record._Ord = d->Renderer() ? d->Renderer()->_SortingOrder : 0;
        if (d->_Type == DecorateKind::Rocket)
            car._Rockets.push_back(record);
        else if (d->_Type == DecorateKind::Smoke)
            car._Smokes.push_back(record);
        else if (d->_Type == DecorateKind::prop)
            car._Props.push_back(record);
    }
}

bool MS_Builder::SaveCar(SaveWait wait) {
    MgrData* data = App::Data();
    if (!data) return false;
    // Has to come before either save call, so that the record being saved holds the decorations as
    // they are mounted now.
    StoreDecorations();
    // Only the copy of the pixels is the main thread's; encoding and writing go to the save worker.
    eng::Image picture = _AreaPaint ? _AreaPaint->Picture() : eng::Image();
    if (wait == SaveWait::UntilWritten) return data->SaveCurrentCar(picture);
    // The picture is moved into the call and must not be used afterwards. The true returned next
    // means only that the save was handed over, not that the files are written.
    data->SaveCurrentCarInBackground(std::move(picture));
    return true;
}

void MS_Builder::OnLeaving(const std::string&) {
    // The frame that starts the fade stays smooth; the next scene reads the car from memory.
    SaveCar(SaveWait::Background);
    // This also drops the app pause handler, so a pause during the fade does not start another
    // save from here.
    StopListening();
}
