#include "engine/image/PngCodec.h"

#include <spng.h>

#include <cstdlib>
#include <memory>

namespace eng::png {

namespace {

// No chunk of a picture we make comes near these; a hostile file is refused rather than cached.
constexpr std::size_t MaxChunkBytes = std::size_t(4) << 20;
constexpr std::size_t MaxCachedChunkBytes = std::size_t(8) << 20;

struct ContextDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

bool Failed(int rc, std::string& error) {
    error = spng_strerror(rc);
    return false;
}

} // namespace

bool Decode(std::string_view bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
            std::string& error) {
    Context ctx(spng_ctx_new(0));
    if (!ctx) return Failed(SPNG_EMEM, error);
    spng_set_image_limits(ctx.get(), MaxSide, MaxSide);
    spng_set_chunk_limits(ctx.get(), MaxChunkBytes, MaxCachedChunkBytes);
    if (int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size())) return Failed(rc, error);
    spng_ihdr ihdr{};
    if (int rc = spng_get_ihdr(ctx.get(), &ihdr)) {
        if (rc == SPNG_EWIDTH || rc == SPNG_EHEIGHT || rc == SPNG_EUSER_WIDTH || rc == SPNG_EUSER_HEIGHT)
            error = "the picture is larger than " + std::to_string(MaxSide) + "x" + std::to_string(MaxSide);
        else
            error = spng_strerror(rc);
        return false;
    }
    std::size_t size = 0;
    if (int rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size)) return Failed(rc, error);
    rgba.resize(size);
    if (int rc = spng_decode_image(ctx.get(), rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
        rgba.clear();
        return Failed(rc, error);
    }
    width = int(ihdr.width);
    height = int(ihdr.height);
    return true;
}

bool Encode(int width, int height, const std::uint8_t* rgba, std::string& out, std::string& error) {
    if (width <= 0 || height <= 0 || !rgba) {
        error = "empty picture";
        return false;
    }
    Context ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return Failed(SPNG_EMEM, error);
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // Painted car bodies are large flat colours: unfiltered rows at the fastest deflate level come
    // out as small as the default (adaptive filters, level 6) and encode about seven times faster,
    // so a save fits in a frame.
    spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE);
    spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_ihdr ihdr{};
    ihdr.width = std::uint32_t(width);
    ihdr.height = std::uint32_t(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    if (int rc = spng_set_ihdr(ctx.get(), &ihdr)) return Failed(rc, error);
    std::size_t size = std::size_t(width) * std::size_t(height) * 4;
    if (int rc = spng_encode_image(ctx.get(), rgba, size, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
        return Failed(rc, error);
    std::size_t length = 0;
    int rc = 0;
    void* png = spng_get_png_buffer(ctx.get(), &length, &rc);
    if (!png) return Failed(rc, error);
    out.assign(static_cast<const char*>(png), length);
    std::free(png);
    return true;
}

} // namespace eng::png
