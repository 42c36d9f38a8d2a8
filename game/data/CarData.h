#pragma once
// One car of the garage (or the one being built): body, wheels, top light, decorations and the
// file name of its painted body picture.
#include "game/data/DecorateData.h"

#include <string>
#include <vector>

struct CarData {
    /// A car of body 0.
    CarData() = default;
    /// A new car of the chosen body.
    explicit CarData(int bodyId) : _ID(bodyId) {}

    /// Body model: index into the car-body template lists.
    int _ID = 0;
    /// File name of the painted body picture beside the save file; empty until first saved
    /// (an empty name shows the unpainted body).
    std::string _BodyName;
    int _LeftWheelID = 0;
    int _RightWheelID = 0;
    /// Index into the top-light template list; -1 = no top light.
    int _TopLightID = -1;
    std::vector<DecorateData> _Rockets;
    std::vector<DecorateData> _Smokes;
    std::vector<DecorateData> _Props;

    bool operator==(const CarData&) const = default;
};
