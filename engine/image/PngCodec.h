#pragma once
// PNG encoding and decoding on memory buffers (files are the caller's business). Only PNG is read,
// never another format, and only pictures up to MaxSide on each side.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::png {

/// The widest and tallest picture the game reads: far above any screen, texture or painted body.
constexpr int MaxSide = 4096;

/// Decodes PNG `bytes` into tightly packed RGBA, 8 bits a channel, rows top to bottom, colours as
/// stored (transparency chunks applied; no gamma correction, no premultiplication). False (and
/// `error` set) when the bytes are not a readable PNG or the picture is larger than MaxSide.
bool Decode(std::string_view bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
            std::string& error);
/// Encodes `width` x `height` RGBA pixels (rows top to bottom, no padding) as a PNG into `out`.
bool Encode(int width, int height, const std::uint8_t* rgba, std::string& out, std::string& error);

} // namespace eng::png
