/*
 * Composes a save file from the inside out: small writers append to one growing string and return
 * the object for chaining, while the static functions turn a decoration, a car or a list into a
 * finished string that the next level embeds. Each level is measured only once it is complete,
 * because a length prefix comes before the content it counts.
 */
#pragma once
// Builds save-file bytes by hand, field by field, from the documented layout, so tests can pin the
// format and make damaged files that the game itself would never write.
#include "game/data/CarData.h"

#include <zlib.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

struct SaveBytes {
    std::string bytes;

    // Low byte first whatever the machine: 0x01020304 becomes 04 03 02 01.
    SaveBytes& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes += char((v >> (8 * i)) & 0xff);
        return *this;
    }
    SaveBytes& I32(std::int32_t v) { return U32(std::uint32_t(v)); }
    // Copies the bit pattern, so the value returns exactly: 0.5f is 0x3F000000.
    SaveBytes& F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
    SaveBytes& Text(const std::string& s) {
        U32(std::uint32_t(s.size()));
        bytes += s;
        return *this;
    }
    SaveBytes& Raw(const std::string& s) {
        bytes += s;
        return *this;
    }

    /// A framed list of already-built records; `count` may lie.
    static std::string List(const std::vector<std::string>& records, std::int32_t count) {
        SaveBytes body;
        body.I32(count);
        for (auto& r : records)
            body.U32(std::uint32_t(r.size())).Raw(r);
        // The outer length covers the count, each record's own length and the records: one 36-byte
        // decoration gives 4 + 4 + 36 = 44, in 48 bytes altogether. It stays true even when count
        // does not.
        return SaveBytes().U32(std::uint32_t(body.bytes.size())).Raw(body.bytes).bytes;
    }
    static std::string List(const std::vector<std::string>& records) {
        return List(records, std::int32_t(records.size()));
    }

    static std::string Decoration(const DecorateData& d) {
        return SaveBytes()
            .I32(d._ID)
            .F32(d._Pos.x)
            .F32(d._Pos.y)
            .F32(d._Pos.z)
            .F32(d._Rot.x)
            .F32(d._Rot.y)
            .F32(d._Rot.z)
            .F32(d._Rot.w)
            .I32(d._Ord)
            .bytes;
    }
    static std::string Decorations(const std::vector<DecorateData>& list) {
        std::vector<std::string> records;
        for (auto& d : list)
            records.push_back(Decoration(d));
        return List(records);
    }
    static std::string Car(const CarData& c) {
        return SaveBytes()
            .I32(c._ID)
            .Text(c._BodyName)
            .I32(c._LeftWheelID)
            .I32(c._RightWheelID)
            .I32(c._TopLightID)
            .Raw(Decorations(c._Rockets))
            .Raw(Decorations(c._Smokes))
            .Raw(Decorations(c._Props))
            .bytes;
    }
    static std::vector<std::string> Cars(const std::vector<CarData>& cars) {
        std::vector<std::string> records;
        for (auto& c : cars)
            records.push_back(Car(c));
        return records;
    }

    /// A whole file with one entry "CarDatas" holding `list` (already framed).
    static std::string GarageFile(const std::string& list, std::uint32_t version = 1) {
        std::string payload = SaveBytes().U32(1).Text("CarDatas").Text("CarData").Raw(list).bytes;
        // The checksum covers the payload only, so a changed header field leaves it valid; crc32
        // with a null buffer gives the start value.
        uLong crc =
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(payload.data()), uInt(payload.size()));
        // A 20-byte header comes first: 8 bytes of mark, then version, payload length and
        // checksum.
        return SaveBytes()
            .Raw(std::string("TCWSAVE\x1a", 8))
            .U32(version)
            .U32(std::uint32_t(payload.size()))
            .U32(std::uint32_t(crc))
            .Raw(payload)
            .bytes;
    }
    static std::string GarageFile(const std::vector<CarData>& cars) { return GarageFile(List(Cars(cars))); }
};
