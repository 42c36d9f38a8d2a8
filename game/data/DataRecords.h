#pragma once
// How CarData and DecorateData are stored in the save file: their fields in a fixed order.
//   CarData:      _ID, _BodyName, _LeftWheelID, _RightWheelID, _TopLightID, _Rockets, _Smokes, _Props
//   DecorateData: _ID, _Pos (x, y, z), _Rot (x, y, z, w), _Ord
// Changing the order or the fields changes the file format.
#include "game/data/CarData.h"

namespace eng {
class SaveReader;
class SaveWriter;
} // namespace eng

/// Registers both record kinds with the save file ("CarData", "DecorateData"). Safe to repeat.
void RegisterDataRecords();

void WriteDecorateData(eng::SaveWriter& out, const DecorateData& record);
/// False (the decoration is dropped) when its position or rotation is not finite.
bool ReadDecorateData(eng::SaveReader& in, DecorateData& record);
void WriteCarData(eng::SaveWriter& out, const CarData& record);
/// Damaged decorations are dropped from their list; the car is dropped only when its own fields are.
bool ReadCarData(eng::SaveReader& in, CarData& record);
