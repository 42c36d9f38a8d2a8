#pragma once
// The garage: every saved car as a photo on a tile of a paged grid, most recently saved first, with
// page dots, an add button that leads to the body selection and a delete-mode button. The scene is
// entered with the screen covered; the garage uncovers it once the tiles are placed.
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/core/MgrScene.h"

#include <string>
#include <vector>

namespace eng {
class Object;
class SpriteRenderer;
} // namespace eng
class CarPictureButton;
class Grid;
class Points;

class MS_NewCar : public MgrScene {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "MS_NewCar";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<MS_NewCar>& f);

    /// Seconds after the start until the tiles are placed.
    static constexpr float FillDelay = 0.1f;
    static constexpr float MusicVolume = 0.2f;

    eng::Ref<eng::Object> _AddButton;
    eng::Ref<Grid> _Grid;
    eng::Ref<Points> _Points;
    /// One tile template per body ID; each holds a PhotoCar.
    std::vector<eng::Asset<eng::Template>> _CarButtonPrefabs;
    /// Shown exactly while delete mode is on; its object is the delete-mode button.
    eng::Ref<eng::SpriteRenderer> _DeleteButton;
    /// The grown-ups' camera button; a tap on a car while it waits takes the car's picture.
    eng::Ref<CarPictureButton> _PictureButton;
    /// Keyed looping music; none when empty.
    std::string _Music;

    /// The garage of the current scene; nullptr elsewhere.
    static MS_NewCar* Current();

    bool IsDeleteMode() const;
    /// Shows or hides the delete-mode look and tells every photo in the grid.
    void SetDeleteMode(bool on);
    /// Places a tile for every saved car, builds the page dots and uncovers the screen.
    void FillGarage();
    /// Click handlers.
    void OnAddCar();
    void OnToggleDelete();
    /// Takes `tile` out of the grid next frame (a tap on it may still be being delivered).
    void RemoveTileLater(eng::Object* tile);

    /// Wide-screen placement, click handlers, music; the tiles a moment later.
    void Start() override;

private:
    eng::Object* MakeTile(const std::shared_ptr<struct CarData>& record);
    eng::Routine RemoveTile(eng::Ref<eng::Object> tile);
};
