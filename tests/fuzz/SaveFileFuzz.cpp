// Feeds arbitrary bytes to the garage's save-file reader. Whatever it accepts must survive being
// written and read again unchanged; nothing may crash, hang or read out of bounds.
#include "engine/core/Log.h"
#include "engine/save/SaveFile.h"
#include "game/data/DataRecords.h"
#include "game/data/MgrData.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

/// The same bytes with a header whose length and checksum match the payload, so that mutations
/// reach the record readers instead of stopping at the checksum.
std::string WithMatchingHeader(std::string bytes) {
    if (bytes.size() < eng::SaveFile::HeaderSize) return bytes;
    std::string_view payload = std::string_view(bytes).substr(eng::SaveFile::HeaderSize);
    std::uint32_t length = std::uint32_t(payload.size());
    std::uint32_t crc = std::uint32_t(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(payload.data()), uInt(payload.size())));
    for (int i = 0; i < 4; ++i) {
        bytes[12 + std::size_t(i)] = char((length >> (8 * i)) & 0xff);
        bytes[16 + std::size_t(i)] = char((crc >> (8 * i)) & 0xff);
    }
    return bytes;
}

void ReadGarage(std::string_view bytes) {
    eng::SaveFile file("garage.save");
    if (!file.Decode(bytes)) return;
    auto cars = file.GetList<CarData>(MgrData::CarListTag);
    if (!cars) return;
    MgrData::CheckLoadedCars(*cars);
    if (cars->size() > std::size_t(MgrData::MaxCars)) std::abort();
    for (const CarData& car : *cars)
        if (!car._BodyName.empty() && !MgrData::IsBodyName(car._BodyName)) std::abort();

    eng::SaveFile again("garage.save");
    again.SetList(MgrData::CarListTag, *cars);
    eng::SaveFile back("garage.save");
    if (!back.Decode(again.Encode())) std::abort();
    auto reread = back.GetList<CarData>(MgrData::CarListTag);
    if (!reread || *reread != *cars) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        eng::Log::SetEnabled(false);
        RegisterDataRecords();
        return true;
    }();
    (void)ready;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadGarage(bytes);
    ReadGarage(WithMatchingHeader(bytes));
    return 0;
}
