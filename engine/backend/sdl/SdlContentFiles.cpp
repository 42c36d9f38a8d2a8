#include "engine/backend/sdl/SdlContentFiles.h"

#include "engine/core/Files.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

namespace eng::sdl {

namespace {

// Content is read on worker threads too (a scene's background load). A file SDL cannot open leaves
// its error message in that thread's SDL storage, which SDL frees by itself only for threads it
// started: ours release it as they end.
struct ReleaseSdlThreadStorage {
    ~ReleaseSdlThreadStorage() { SDL_TLSCleanup(); }
};
void ReleaseSdlStorageAtThreadEnd() {
    thread_local ReleaseSdlThreadStorage release;
}

std::optional<std::string> ReadWhole(const std::string& path, std::size_t maxBytes) {
    ReleaseSdlStorageAtThreadEnd();
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string bytes;
    Sint64 size = SDL_RWsize(rw);
    if (size > 0 && std::uint64_t(size) > maxBytes) {
        SDL_RWclose(rw);
        return std::nullopt;
    }
    if (size > 0) bytes.reserve(size_t(size));
    char buffer[64 * 1024];
    size_t n = 0;
    // Streams that do not know their size stop one buffer past the limit.
    while (bytes.size() <= maxBytes && (n = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    SDL_RWclose(rw);
    if (bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}

bool Exists(const std::string& path) {
    ReleaseSdlStorageAtThreadEnd();
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

} // namespace

void UseSdlContentFiles() {
    Files::SetContentReader(ReadWhole);
    Files::SetContentProbe(Exists);
}

} // namespace eng::sdl
