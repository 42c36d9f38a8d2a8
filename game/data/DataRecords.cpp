/*
 * Writes and reads cars and their decorations field by field, with no field names in between, so
 * each reader must follow its writer's order exactly. A car's three lists hold decoration records,
 * which is why both kinds are registered together.
 */
#include "game/data/DataRecords.h"

#include "engine/save/SaveReader.h"
#include "engine/save/SaveRecords.h"
#include "engine/save/SaveWriter.h"

#include <cmath>

void RegisterDataRecords() {
    eng::SaveRecords::Register<DecorateData>("DecorateData", WriteDecorateData, ReadDecorateData);
    eng::SaveRecords::Register<CarData>("CarData", WriteCarData, ReadCarData);
}

void WriteDecorateData(eng::SaveWriter& out, const DecorateData& record) {
    out.WriteInt32(record._ID);
    out.WriteFloat(record._Pos.x);
    out.WriteFloat(record._Pos.y);
    out.WriteFloat(record._Pos.z);
    out.WriteFloat(record._Rot.x);
    out.WriteFloat(record._Rot.y);
    out.WriteFloat(record._Rot.z);
    out.WriteFloat(record._Rot.w);
    out.WriteInt32(record._Ord);
}

bool ReadDecorateData(eng::SaveReader& in, DecorateData& record) {
    // Holds the position in f[0] to f[2] and the rotation in f[3] to f[6], in the order written.
    // After the first failed read, ok stays false and nothing more is read.
    float f[7] = {};
    bool ok = in.ReadInt32(record._ID);
    for (float& v : f)
        ok = ok && in.ReadFloat(v);
    ok = ok && in.ReadInt32(record._Ord);
    if (!ok) return false;
    // Checked only after _Ord, so a record refused here has had all its fields read. The position
    // and rotation in record are still untouched then, but _ID and _Ord are already set.
    for (float v : f)
        if (!std::isfinite(v)) return in.Fail("its position or rotation is not a finite number");
    record._Pos = {f[0], f[1], f[2]};
    record._Rot = {f[3], f[4], f[5], f[6]};
    return true;
}

void WriteCarData(eng::SaveWriter& out, const CarData& record) {
    out.WriteInt32(record._ID);
    out.WriteString(record._BodyName);
    out.WriteInt32(record._LeftWheelID);
    out.WriteInt32(record._RightWheelID);
    out.WriteInt32(record._TopLightID);
    out.WriteList(record._Rockets);
    out.WriteList(record._Smokes);
    out.WriteList(record._Props);
}

bool ReadCarData(eng::SaveReader& in, CarData& record) {
    // && runs left to right and stops at the first failure, leaving the later fields as they were.
    return in.ReadInt32(record._ID) && in.ReadString(record._BodyName) && in.ReadInt32(record._LeftWheelID) &&
           in.ReadInt32(record._RightWheelID) && in.ReadInt32(record._TopLightID) &&
           in.ReadList(record._Rockets, "_Rockets") && in.ReadList(record._Smokes, "_Smokes") &&
           in.ReadList(record._Props, "_Props");
}
