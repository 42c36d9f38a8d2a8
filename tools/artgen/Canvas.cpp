/*
 * Builds a cairo ARGB32 surface with a context over it, passes the pair on by move and releases
 * both in the destructor. Drawing goes through the context; SavePng then flushes the surface and
 * writes it to disk. A moved-from image holds null pointers, which Release skips.
 */
#include "Canvas.h"

#include <filesystem>
#include <utility>

namespace art {

void SetColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.R, c.G, c.B, c.A);
}

Image::Image(int width, int height) : m_Width(width), m_Height(height) {
    m_Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_Cr = cairo_create(m_Surface);
    cairo_set_line_join(m_Cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_Cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_antialias(m_Cr, CAIRO_ANTIALIAS_BEST);
}

Image::Image(Image&& other) noexcept
    : m_Surface(std::exchange(other.m_Surface, nullptr)), m_Cr(std::exchange(other.m_Cr, nullptr)),
      m_Width(other.m_Width), m_Height(other.m_Height) {}

Image& Image::operator=(Image&& other) noexcept {
    if (this != &other) {
        // Frees what this image holds before taking over the other's pair. Self-assignment is
        // ruled out first, as Release would destroy the very surface being moved.
        Release();
        m_Surface = std::exchange(other.m_Surface, nullptr);
        m_Cr = std::exchange(other.m_Cr, nullptr);
        m_Width = other.m_Width;
        m_Height = other.m_Height;
    }
    return *this;
}

Image::~Image() {
    Release();
}

void Image::Release() {
    if (m_Cr) cairo_destroy(m_Cr);
    if (m_Surface) cairo_surface_destroy(m_Surface);
    m_Cr = nullptr;
    m_Surface = nullptr;
}

bool Image::SavePng(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    cairo_surface_flush(m_Surface);
    return cairo_surface_write_to_png(m_Surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace art
