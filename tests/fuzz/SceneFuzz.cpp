// Feeds arbitrary bytes to the scene and template reader, on the real content and type registry
// (so entries may name any component and include any template). Nothing may crash, hang, overflow
// the stack or throw.
#include "tests/fuzz/DocumentFuzzing.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::ReadDocument(std::string_view(reinterpret_cast<const char*>(data), size), "Scenes/fuzz");
    return 0;
}
