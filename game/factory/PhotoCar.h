#pragma once
// A saved car as it stands in the garage: a small physical copy dressed from its record that settles
// on its tile's floor for one second and is then frozen like a photograph. A tap on its mask opens the
// car in the factory; in delete mode the mask covers it and two taps on the delete sign remove it.
//
// The template is laid out as the drivable car's (CarParts.h); `_Mask` and `_Delete` are buttons on
// the tile beside the photo car (its parent), so their colliders never touch the car's physics.
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/car/CarParts.h"
#include "game/data/CarData.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Object;
} // namespace eng
class MS_NewCar;

class PhotoCar : public CarParts {
public:
    using Base = CarParts;
    static constexpr const char* TypeName = "PhotoCar";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<PhotoCar>& f);

    enum class PhotoState { Default = 0, Open = 1, SureDelete = 2, CanDelete = 3 };

    /// Seconds the photo moves under physics before it is frozen.
    static constexpr float SettleSeconds = 1.0f;
    /// Seconds the mask takes to fade in or out.
    static constexpr float MaskFadeSeconds = 0.1f;

    // ---- Settings (the tile template), besides the parts (the template's top light always goes) ----
    /// Covers the photo: its tap opens the car; opaque in delete mode.
    eng::Ref<eng::Object> _Mask;
    /// The delete sign.
    eng::Ref<eng::Object> _Delete;

    /// Dresses the photo from `record`: the painted body (the unpainted one, with a log line, when the
    /// picture is missing or unreadable), top light, wheels and decorations.
    void Show(std::shared_ptr<CarData> record);
    /// Moves to state `s` (nothing when already there).
    void SetState(PhotoState s);
    /// Delete mode on: the delete sign shows; off: taps open the car again.
    void SetDeleteMode(bool on);
    /// Every body of the photo becomes kinematic and unsimulated and every collider below goes off.
    void Freeze();

    /// Click handlers.
    void OnOpen();
    void OnArmDelete();
    void OnConfirmDelete();

    PhotoState State() const { return m_PhotoState; }
    const std::shared_ptr<CarData>& Record() const { return m_Car; }
    bool Frozen() const { return m_Frozen; }

    /// Opens for taps, sets the centre of mass and schedules the freeze.
    void Start() override;

private:
    void SetOnlyClick(eng::Object* button, void (PhotoCar::*handler)());
    void RemoveClicks(eng::Object* button);
    void FadeMask(float alpha);

    PhotoState m_PhotoState = PhotoState::Default;
    std::shared_ptr<CarData> m_Car;
    eng::Ref<MS_NewCar> m_Garage;
    bool m_Frozen = false;
};
