// Feeds arbitrary bytes to the picture reader. What it accepts must be a PNG within the size limit
// that survives being written and read again unchanged; nothing may crash, hang or read out of bounds.
#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/image/PngCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        eng::Log::SetEnabled(false);
        return true;
    }();
    (void)ready;
    auto image = eng::Image::DecodePng(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!image) return 0;
    if (image->Width() > eng::png::MaxSide || image->Height() > eng::png::MaxSide) std::abort();
    if (image->SizeInBytes() != std::size_t(image->Width()) * std::size_t(image->Height()) * 4) std::abort();
    // Small pictures go round once more through the writer; big ones would only slow the search.
    if (image->SizeInBytes() > (std::size_t(1) << 20)) return 0;
    auto png = image->EncodePng();
    if (!png) std::abort();
    auto back = eng::Image::DecodePng(*png);
    if (!back || *back != *image) std::abort();
    return 0;
}
