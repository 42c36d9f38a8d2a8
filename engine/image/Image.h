#pragma once
// A picture in memory: width x height pixels of RGBA, 8 bits a channel, rows top to bottom.
// Textures are made from it; the player's painted car bodies are stored through it as PNG files.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Image {
public:
    /// An empty picture (0 x 0).
    Image() = default;
    /// A `width` x `height` picture filled with one colour (bytes r, g, b, a). Negative sizes give 0.
    Image(int width, int height, std::uint8_t r = 0, std::uint8_t g = 0, std::uint8_t b = 0,
          std::uint8_t a = 0);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Width == 0 || m_Height == 0; }
    /// The pixels, 4 bytes each, row after row without padding.
    std::uint8_t* Data() { return m_Pixels.data(); }
    const std::uint8_t* Data() const { return m_Pixels.data(); }
    std::size_t SizeInBytes() const { return m_Pixels.size(); }
    /// The 4 bytes of pixel (x, y), y counted from the top. No bounds check.
    std::uint8_t* PixelAt(int x, int y) {
        return m_Pixels.data() + (std::size_t(y) * std::size_t(m_Width) + std::size_t(x)) * 4;
    }
    const std::uint8_t* PixelAt(int x, int y) const {
        return m_Pixels.data() + (std::size_t(y) * std::size_t(m_Width) + std::size_t(x)) * 4;
    }
    bool operator==(const Image&) const = default;

    /// Larger picture files are refused unread.
    static constexpr std::size_t MaxFileBytes = std::size_t(16) << 20;

    /// Reads a PNG file. Nothing (and one log line) when it is missing, not a readable PNG (no other
    /// format is ever tried) or larger than png::MaxSide on a side.
    static std::optional<Image> ReadPng(const std::string& path);
    /// Decodes PNG bytes; nothing when they are not a readable PNG (`error` says why, when given).
    static std::optional<Image> DecodePng(std::string_view bytes, std::string* error = nullptr);
    /// The picture as PNG bytes; nothing for an empty picture or when encoding fails.
    std::optional<std::string> EncodePng(std::string* error = nullptr) const;
    /// Writes the picture as a PNG file, atomically: a crash leaves the old file or the new one.
    /// False (and one log line) on failure; the old file then stays as it was.
    bool WritePng(const std::string& path) const;

private:
    int m_Width = 0, m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;
};

} // namespace eng
