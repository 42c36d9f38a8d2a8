#pragma once
// Controller of the factory scene "builder". The factory is a production line, the carry, with four
// stations side by side (painting, wheels, stickers, decorations); the line slides so that the
// station of the current step stands in the middle, the background layers slide behind it at slower
// rates and the conveyor gears turn while it moves. Two step buttons move one step along; the finish
// button, shown at the decoration step, ends the building and drives off to the level select.
//
// It keeps the stock of decorations (for each kind the IDs not on the car, in the order its station
// shows them), keeps the mounted decorations sorted so that they overlap well, and saves the car
// with its painted picture whenever the factory is left, the app is paused or sent away, or it quits.
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/MgrScene.h"
#include "game/factory/BuildStep.h"
#include "game/factory/DecorateKind.h"
#include "game/factory/PaintStation.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
} // namespace eng
class AreaPaint;
class BrushButton;
class CarModel;
class ColorBar;
class Decorate;
class DragRangeObject;
class MgrLevel;

class MS_Builder : public MgrScene, public PaintStation {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "MS_Builder";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<MS_Builder>& f);
    static void Messages(eng::MessageTable<MS_Builder>& m);

    static constexpr const char* MusicName = "kids_good_time_34loop";
    static constexpr float MusicVolume = 0.2f;
    /// World point where the station of the current step stands.
    static constexpr float StationY = -5.8f;
    /// Local y of the finish button while it waits above the screen, and its scale there.
    static constexpr float FinishHiddenY = 6.6f;
    static constexpr float FinishHiddenScale = 0.6f;
    /// Carry speed, world units per second; the other layers follow at their rates.
    static constexpr float CarrySpeed = 30;
    /// Degrees per second the gears turn while the line moves.
    static constexpr float GearSpeed = 100;

    // ---- Settings (the scene) ----
    /// Set when enabled, from the created model.
    eng::Ref<CarModel> _CarModel;
    /// Centre of each station, children of the carry.
    std::vector<eng::Ref<eng::Object>> _ModeCenters;
    eng::Ref<eng::Object> _LeftModeButton;
    eng::Ref<eng::Object> _RightModeButton;
    eng::Ref<eng::Object> _Carry;
    eng::Ref<eng::Object> _Wall;
    eng::Ref<eng::Object> _BG1;
    eng::Ref<eng::Object> _BG2;
    /// The conveyor gears: its children turn while the line moves.
    eng::Ref<eng::Object> _Wheel;
    /// The finish button.
    eng::Ref<eng::Object> _NextLevel;
    /// The painting station's range-limited draggable object, put back where it started whenever
    /// the painting step is entered (none when the station has no such object).
    eng::Ref<DragRangeObject> _PaintDrag;
    /// The last selected brush button (the brush buttons write it).
    eng::Ref<BrushButton> _CurrentBrush;
    eng::Ref<ColorBar> _ColorBar;
    /// Set when enabled, from the created model.
    eng::Ref<AreaPaint> _AreaPaint;
    /// Every brush button; the first one is the default.
    std::vector<eng::Ref<BrushButton>> _BrushButtons;
    /// Shelf slot of each wheel kind.
    std::vector<eng::Ref<eng::Object>> _WheelPoses;
    std::vector<eng::Asset<eng::Template>> _WheelPrefabs;
    /// The decoration stations, by kind; children of one row laid out by a UIGrid.
    std::vector<eng::Ref<eng::Object>> _DecoratePoses;
    /// Model template by body ID.
    std::vector<eng::Asset<eng::Template>> _CarModelsPrefabs;
    std::vector<eng::Asset<eng::Template>> _RocketsPrefabs;
    std::vector<eng::Asset<eng::Template>> _SmokesPrefabs;
    std::vector<eng::Asset<eng::Template>> _PropsPrefabs;
    std::vector<eng::Asset<eng::Template>> _TopLightsPrefabs;

    /// The running factory's controller, or nullptr outside the factory.
    static MS_Builder* Current();

    BuildStep GetBuildStep() const { return m_BuilderMode; }
    /// Goes to `step` (nothing when it is the current one): buttons, tools and the line's move.
    void SetBuildStep(BuildStep step);

    // ---- Buttons ----
    void OnNextStep();
    void OnPreviousStep();
    void OnFinish();
    /// The line arrived: colliders and buttons work again.
    void OnCarryMoveEnd();

    // ---- Decorations ----
    /// A decoration left its station: the station shows the next one of its kind.
    void OnDecorationTaken(Decorate& d);
    /// A decoration was mounted: it leaves the stock and the mounted ones are sorted again.
    void OnDecorationBound(Decorate& d);
    /// A decoration is being destroyed: its ID goes back to the stock.
    void OnDecorationRemoved(Decorate& d);
    /// Shows the front ID of `kind`'s stock on its station (skipping `excluded` when another is left).
    void ShowNextDecoration(DecorateKind kind, int excluded);
    /// IDs of `kind` not on the car, front first.
    const std::vector<int>& Stock(DecorateKind kind) const { return m_Stock[size_t(kind)]; }
    /// Mounted rockets, smokes and props in drawing order.
    std::vector<Decorate*> MountedDecorations() const;
    bool CarryMoving() const { return m_CarryMoving; }
    /// Takes the stock from the car record and the template lists as they stand, then puts the
    /// front of each stock on its station (the start does both).
    void FillStock();
    void FillStations();

    // ---- Painting (the surface, the brushes and the colour bar) ----
    AreaPaint* PaintSurface() const override { return _AreaPaint.Get(); }
    ColorBar* PaintColorBar() const override { return _ColorBar.Get(); }
    std::vector<BrushButton*> PaintBrushButtons() const override;
    void SetCurrentBrush(BrushButton* button) override;
    /// The body takes paint now (a tool is up and no decoration is being moved).
    bool CanPaint() const;
    /// A finger that slid from the colour bar onto the car picks no more colours.
    void StopColorPicking();
    /// While a mounted decoration is moved, touches on the body do not paint.
    void PausePainting();
    void ResumePainting();

    // ---- Leaving ----
    /// Writes the mounted decorations into the car record and saves the car with its picture: in
    /// the background (the garage's list changes at once, the files follow on the save worker), or
    /// waiting for the disk when the app may end next. Waiting, false (with a log line) when the car
    /// could not be saved.
    enum class SaveWait { Background, UntilWritten };
    bool SaveCar(SaveWait wait);
    /// A scene change was accepted: save, and stop listening.
    void OnLeaving(const std::string& sceneName);

    /// Creates the car model and starts listening for scene changes and app pauses.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    /// Turns the gears while the line moves.
    void FixedUpdate() override;

private:
    void CreateCarModel();
    /// Takes up the last brush's tool, or the first brush's.
    void SelectBrush();
    void StopListening();
    void AdjustStations();
    void BindButtons();
    void UnbindButtons();
    /// The buttons as they stand at `step`, at once (the scene opens at Paint).
    void ShowButtonsAt(BuildStep step);
    void SortDecorations(Decorate& d);
    void StoreDecorations();
    void MoveCarry(eng::Vector3 target);
    void GoToStation(int index);
    void FadeButton(eng::Object* button, float alpha);
    void MoveFinishButton(float y, float scale);
    float FinishButtonX() const;
    /// The step buttons' common end: the press sound, then no presses until the line arrives.
    void PressedStep(BuildStep next);
    std::vector<int>& StockOf(DecorateKind kind) { return m_Stock[size_t(kind)]; }
    const std::vector<eng::Asset<eng::Template>>* TemplatesOf(DecorateKind kind) const;

    BuildStep m_BuilderMode = BuildStep::Paint;
    std::vector<int> m_Stock[4];
    std::vector<eng::Ref<Decorate>> m_MountedDecorations;
    std::vector<eng::Ref<eng::Collider2D>> m_CarryColliders;
    std::vector<eng::Ref<eng::Object>> m_Gears;
    bool m_CarryMoving = false;
    int m_GearDirection = 1;
    int m_SortingBase = 35;
    bool m_Listening = false;
    eng::Ref<MgrLevel> m_Level;
    int m_LoadRequestedId = 0;
    int m_LifecycleId = 0;
};
