// Feeds arbitrary bytes to the scene bundle reader; every scene of a bundle it accepts then goes
// through the scene reader. Nothing may crash, hang, overflow the stack or throw.
#include "engine/bundle/SceneBundle.h"
#include "tests/fuzz/DocumentFuzzing.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzEngine();
    std::string error;
    auto bundle = eng::SceneBundle::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                          "fuzz.bundle", error);
    if (!bundle) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    for (const std::string& name : bundle->SceneNames()) {
        auto document = bundle->SceneDocument(name);
        if (!document) std::abort();
        fuzzing::ReadDocument(*document, "Scenes/" + name);
    }
    return 0;
}
