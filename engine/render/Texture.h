#pragma once
// A picture with pixel access: RGBA bytes in memory, uploaded to the screen's renderer when drawn.
// A picture read from content lets go of its bytes once the renderer has its copy, unless it lies
// in a folder the game reads pixels from (KeepPixelsUnder); reading a released picture's pixels
// decodes its file again, once, and keeps them from then on. Pixel (0, 0) is the bottom-left corner and rows
// run upward, so texture coordinates (u, v) in 0..1 map to pixel (u * width, v * height) without a flip.
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Order of the rows in a raw RGBA buffer handed to or taken from a texture.
enum class RowOrder {
    BottomUp, ///< first row is the bottom of the picture (the texture's own order)
    TopDown,  ///< first row is the top (PNG files, screen read-backs, eng::Image)
};

class Texture {
public:
    /// A blank texture of `width` x `height` pixels filled with `fill` (transparent by default).
    Texture(int width, int height, Color fill = Color::Clear());
    /// A texture over raw RGBA bytes (4 per pixel, width * height pixels); a short buffer is padded
    /// with transparent pixels, a long one cut.
    Texture(int width, int height, std::vector<uint8_t> rgba, RowOrder order = RowOrder::BottomUp);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Resource path it was loaded from, or a name given by code.
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// Colour of pixel (x, y), y up from the bottom; transparent black outside the picture.
    Color GetPixel(int x, int y) const;
    /// Writes pixel (x, y); outside the picture nothing happens. Shows after Apply().
    void SetPixel(int x, int y, Color c);
    /// Bilinear-free lookup at texture coordinates (u, v) in 0..1 (clamped), nearest pixel.
    Color GetPixelUV(float u, float v) const;
    /// Fills the whole picture with `c`. Shows after Apply().
    void Fill(Color c);

    /// The RGBA bytes, bottom row first (4 per pixel). Changes through MutablePixels show after Apply().
    const std::vector<uint8_t>& Pixels() const {
        EnsurePixels();
        return m_Pixels;
    }
    std::vector<uint8_t>& MutablePixels() {
        EnsurePixels();
        m_Opacity = Opacity::Unknown;
        return m_Pixels;
    }
    /// A copy of the bytes in the requested row order (TopDown for PNG encoders).
    std::vector<uint8_t> CopyPixels(RowOrder order) const;
    /// Replaces every pixel from raw RGBA bytes of the same size; false (and nothing changed) when
    /// `bytes` is not width * height * 4 long. Shows after Apply().
    bool LoadRawData(std::string_view bytes, RowOrder order = RowOrder::BottomUp);
    bool LoadRawData(const std::vector<uint8_t>& bytes, RowOrder order = RowOrder::BottomUp);
    /// Makes the pixel changes visible on screen (uploaded at the next draw, once).
    void Apply() { ApplyRows(0, m_Height); }
    /// Makes changes to rows [first, first + count) visible; only the rows changed since the last
    /// upload go to the screen at the next draw (a painted stroke sends a few rows, not the picture).
    void ApplyRows(int first, int count);
    /// Rows [first, first + count) changed since the last upload.
    struct RowSpan {
        int first = 0, count = 0;
    };
    /// The renderer takes the rows it must upload; the next call returns none until another Apply.
    RowSpan TakeChangedRows() const;
    /// Bumped by Apply(); the renderer re-uploads when it differs from its copy.
    unsigned Version() const { return m_Version; }
    /// Identity that stays unique for the process (the renderer keys its uploads by it).
    uint64_t Id() const { return m_Id; }

    /// Whether every pixel is fully opaque, as last measured; Unknown once the pixels may have changed.
    enum class Opacity { Unknown, Opaque, SeeThrough };
    Opacity MeasuredOpacity() const { return m_Opacity; }
    /// Looks at every pixel's alpha now (the decoding thread does, so that the upload need not).
    void MeasureOpacity();
    /// Whether all `pixels` RGBA pixels from `rgba` have alpha 255.
    static bool AllOpaque(const uint8_t* rgba, size_t pixels);

    /// Content pictures under these resource folders keep their pixels ("Textures/Cars/"): the game
    /// paints on them or reads them.
    static void KeepPixelsUnder(std::vector<std::string> folders);
    /// The loader marks a picture read from the content file at resource path `path`: its bytes may
    /// go once uploaded (see KeepPixelsUnder), and come back from that file.
    void MarkFromContent(const std::string& path);
    /// Whether the bytes are in memory now (false once released after the upload).
    bool HoldsPixels() const { return !m_Released; }
    /// The renderer has the whole picture: drops the bytes when the picture may do without them.
    void UploadedWhole() const;
    /// Reads a content picture's RGBA bytes again (bottom row first); installed by the backend.
    using PixelSource = bool (*)(const std::string& path, int width, int height, std::vector<uint8_t>& rgba);
    static void SetPixelSource(PixelSource source);

    /// Decodes a PNG file's bytes; nullptr when they are not a readable PNG or no decoder is
    /// installed (the platform backend installs one).
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string name = {});
    using Decoder = std::shared_ptr<Texture> (*)(std::string_view bytes);
    static void SetDecoder(Decoder decoder);
    /// A shared 1x1 opaque white texture (flat-colour drawing, overlay rectangles).
    static const std::shared_ptr<Texture>& White();

private:
    static void FlipRows(std::vector<uint8_t>& rgba, int width, int height);
    /// Brings released bytes back from the file before anything reads or writes them.
    void EnsurePixels() const {
        if (m_Released) RestorePixels();
    }
    void RestorePixels() const;
    int m_Width = 0, m_Height = 0;
    // Released and restored behind const access, like the changed rows the renderer takes.
    mutable std::vector<uint8_t> m_Pixels;
    mutable bool m_Released = false;
    mutable bool m_MayRelease = false;
    std::string m_Name;
    unsigned m_Version = 1;
    uint64_t m_Id = 0;
    Opacity m_Opacity = Opacity::Unknown;
    // Rows not uploaded yet; taken by the renderer, hence mutable.
    mutable int m_ChangedBegin = 0, m_ChangedEnd = 0;
};

} // namespace eng
