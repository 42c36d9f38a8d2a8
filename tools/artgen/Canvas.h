#pragma once
// A cairo image surface with its drawing context, and the colour type every drawing uses.
#include <cairo.h>

#include <string>

namespace art {

struct Color {
    double R = 0, G = 0, B = 0, A = 1;
    /// Mixes toward white by k in [0, 1].
    Color Lighter(double k) const { return {R + (1 - R) * k, G + (1 - G) * k, B + (1 - B) * k, A}; }
    /// Mixes toward black by k in [0, 1].
    Color Darker(double k) const { return {R * (1 - k), G * (1 - k), B * (1 - k), A}; }
    Color WithAlpha(double a) const { return {R, G, B, a}; }
};

/// Colour from 0xRRGGBB.
constexpr Color Hex(unsigned rgb, double a = 1) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
}

void SetColor(cairo_t* cr, const Color& c);

/// An ARGB32 picture being drawn. Move-only; owns the surface and the context.
class Image {
public:
    Image(int width, int height);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    cairo_t* Cr() const { return m_Cr; }
    cairo_surface_t* Surface() const { return m_Surface; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Writes the picture as PNG, creating folders as needed. False when it cannot.
    bool SavePng(const std::string& path) const;

private:
    void Release();
    cairo_surface_t* m_Surface = nullptr;
    cairo_t* m_Cr = nullptr;
    int m_Width = 0, m_Height = 0;
};

} // namespace art
