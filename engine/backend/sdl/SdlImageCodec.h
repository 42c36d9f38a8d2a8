#pragma once
// PNG encoding and decoding through SDL2_image, on memory buffers (files are the caller's business).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::sdl {

/// Decodes PNG `bytes` into tightly packed RGBA, 8 bits a channel, rows top to bottom.
/// False (and `error` set) when the bytes are not a readable PNG.
bool DecodePng(std::string_view bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
               std::string& error);
/// Encodes `width` x `height` RGBA pixels (rows top to bottom, no padding) as a PNG into `out`.
bool EncodePng(int width, int height, const std::uint8_t* rgba, std::string& out, std::string& error);

} // namespace eng::sdl
