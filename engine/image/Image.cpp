/*
 * Fills pictures with a colour and carries them to and from PNG. ReadPng loads a file and passes
 * its bytes to DecodePng; WritePng goes the other way through EncodePng. Those two report a
 * failure in an optional string, which the file methods turn into a log line.
 */
#include "engine/image/Image.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/image/PngCodec.h"

#include <algorithm>

namespace eng {

Image::Image(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)) {
    // One zero side makes both zero, so a 5 x 0 picture equals a default one.
    if (m_Width == 0 || m_Height == 0) m_Width = m_Height = 0;
    // Widened before multiplying, so that large sides don't overflow int.
    m_Pixels.resize(std::size_t(m_Width) * std::size_t(m_Height) * 4);
    for (std::size_t i = 0; i < m_Pixels.size(); i += 4) {
        m_Pixels[i] = r;
        m_Pixels[i + 1] = g;
        m_Pixels[i + 2] = b;
        m_Pixels[i + 3] = a;
    }
}

std::optional<Image> Image::ReadPng(const std::string& path) {
    std::string why;
    auto bytes = Files::Read(path, MaxFileBytes, &why);
    if (!bytes) {
        Log::Warning("Could not read the picture " + path + " (" + why + ")");
        return std::nullopt;
    }
    auto image = DecodePng(*bytes, &why);
    if (!image) Log::Warning("The picture " + path + " is not a readable PNG: " + why);
    return image;
}

std::optional<Image> Image::DecodePng(std::string_view bytes, std::string* error) {
    Image image;
    std::string why;
    // The codec writes straight into this local image, which is thrown away on failure.
    if (!png::Decode(bytes, image.m_Width, image.m_Height, image.m_Pixels, why) || image.Empty()) {
        if (error) *error = why.empty() ? "no pixels" : why;
        return std::nullopt;
    }
    return image;
}

std::optional<std::string> Image::EncodePng(std::string* error) const {
    std::string out, why;
    if (Empty())
        why = "empty picture";
    else if (png::Encode(m_Width, m_Height, m_Pixels.data(), out, why))
        return out;
    if (error) *error = why;
    return std::nullopt;
}

bool Image::WritePng(const std::string& path) const {
    std::string error;
    // Encoding finishes before the file is touched, so a failure here leaves an old file alone.
    auto png = EncodePng(&error);
    if (!png) {
        Log::Error("Could not encode the picture " + path + ": " + error);
        return false;
    }
    if (!Files::WriteAtomic(path, *png, &error)) {
        Log::Error("Could not write the picture " + path + ": " + error);
        return false;
    }
    return true;
}

} // namespace eng
