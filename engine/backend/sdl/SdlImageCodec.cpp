/*
 * Turns PNG bytes into plain RGBA rows and back in memory, with SDL_image doing the format work.
 * Decoding wraps the input in a read-only stream, converts the loaded surface to RGBA32 and copies
 * it into the caller's vector. Encoding lends the caller's pixels to a surface and saves it
 * through a custom stream whose callbacks append to the output string. Both return false with a
 * message in `error` on failure.
 */
#include "engine/backend/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng::sdl {

namespace {

// A write-only stream that appends to a std::string, so encoded pictures never touch the disk
// until the caller writes them whole.
size_t AppendWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    // Counted in items, not bytes; fewer than asked would read as a failed write.
    return count;
}
Sint64 AppendSize(SDL_RWops* rw) {
    return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 AppendSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // The PNG writer only asks where it is; report the end.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return AppendSize(rw);
    return -1;
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int CloseAppend(SDL_RWops* rw) {
    // Frees the stream record only: the string belongs to EncodePng's caller.
    SDL_FreeRW(rw);
    return 0;
}

} // namespace

bool DecodePng(std::string_view bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
               std::string& error) {
    // SDL takes the length as an int, which a larger size would overflow.
    if (bytes.size() > size_t(INT32_MAX)) {
        error = "file too large";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // The 1 hands the stream over: it is closed on failure too, so no path here closes it.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        error = SDL_GetError();
        return false;
    }
    width = converted->w;
    height = converted->h;
    // The surface's pitch may be wider than its pixels, so rows are copied singly: 100 x 50 gives
    // 400-byte rows and 20000 bytes in all.
    size_t row = size_t(width) * 4;
    rgba.resize(row * size_t(height));
    SDL_LockSurface(converted);
    for (int y = 0; y < height; ++y)
        std::memcpy(
            rgba.data() + row * size_t(y),
            static_cast<const std::uint8_t*>(converted->pixels) + size_t(y) * size_t(converted->pitch), row);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

bool EncodePng(int width, int height, const std::uint8_t* rgba, std::string& out, std::string& error) {
    if (width <= 0 || height <= 0 || !rgba) {
        error = "empty picture";
        return false;
    }
    // SDL only reads the pixels here; the cast is for its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        error = SDL_GetError();
        return false;
    }
    out.clear();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = AppendSize;
    rw->seek = AppendSeek;
    rw->read = NoRead;
    rw->write = AppendWrite;
    rw->close = CloseAppend;
    rw->hidden.unknown.data1 = &out;
    // The 1 closes the stream through CloseAppend, whatever the result, so `rw` must not be used
    // or freed afterwards.
    int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

} // namespace eng::sdl
