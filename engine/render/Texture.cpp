/*
 * Keeps a picture's RGBA bytes and tracks what the renderer still has to upload. Edits change only
 * the bytes in memory; ApplyRows then raises the version and widens the span of pending rows,
 * which TakeChangedRows hands over and empties. Pictures marked as content may drop their bytes in
 * UploadedWhole, and EnsurePixels brings them back before the next access. Each edit also resets
 * the measured opacity, which stays unknown until MeasureOpacity runs again.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace eng {

namespace {
// Atomic, so textures created on different threads still get distinct ids; 0 is not handed out at
// the start.
std::atomic<uint64_t> g_NextId{1};
Texture::Decoder g_Decoder = nullptr;
Texture::PixelSource g_PixelSource = nullptr;
std::vector<std::string> g_KeptFolders;

// Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t ToByte(float v) {
    return uint8_t(Clamp01(v) * 255.0f + 0.5f);
}
} // namespace

Texture::Texture(int width, int height, Color fill)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)), m_Id(g_NextId++) {
    m_Pixels.resize(size_t(m_Width) * size_t(m_Height) * 4);
    Fill(fill);
    // The whole picture starts out as pending, so the first upload needs no Apply.
    m_ChangedEnd = m_Height;
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, RowOrder order)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)), m_Pixels(std::move(rgba)),
      m_Id(g_NextId++) {
    // Padding comes before the flip, which needs full-size data. For a short top-down buffer the
    // transparent rows therefore end up at the bottom of the picture.
    m_Pixels.resize(size_t(m_Width) * size_t(m_Height) * 4, 0);
    if (order == RowOrder::TopDown) FlipRows(m_Pixels, m_Width, m_Height);
    m_ChangedEnd = m_Height;
}

Texture::~Texture() {
    if (RenderBackend* b = RenderBackend::Current()) b->ForgetTexture(*this);
}

void Texture::KeepPixelsUnder(std::vector<std::string> folders) {
    g_KeptFolders = std::move(folders);
}

void Texture::SetPixelSource(PixelSource source) {
    g_PixelSource = source;
}

void Texture::MarkFromContent(const std::string& path) {
    // RestorePixels reads the file again by this name, so it must remain the resource path while
    // the bytes may be released.
    m_Name = path;
    // A plain prefix test, made once here: folders set later do not affect pictures already
    // marked. The closing slash matters, since "Textures/Cars" would also match
    // "Textures/CarsOld/".
    m_MayRelease = std::none_of(g_KeptFolders.begin(), g_KeptFolders.end(),
                                [&](const std::string& folder) { return path.starts_with(folder); });
}

void Texture::UploadedWhole() const {
    if (!m_MayRelease || m_Released) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(m_Pixels);
    m_Released = true;
}

void Texture::RestorePixels() const {
    m_Released = false;
    m_MayRelease = false; // read by the game: kept from now on
    std::vector<uint8_t> rgba;
    if (!g_PixelSource || !g_PixelSource(m_Name, m_Width, m_Height, rgba)) {
        Log::Error("The picture " + m_Name + " could not be read again: its pixels are blank");
        // Drops any partly filled result, so that the resize below writes zeros throughout. The
        // buffer gets its full size even on failure, which keeps pixel indexing valid.
        rgba.clear();
    }
    rgba.resize(size_t(m_Width) * size_t(m_Height) * 4, 0);
    m_Pixels = std::move(rgba);
}

Color Texture::GetPixel(int x, int y) const {
    // Tested before EnsurePixels, so a lookup outside the picture does not decode the file again.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return Color::Clear();
    EnsurePixels();
    const uint8_t* p = &m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    EnsurePixels();
    m_Opacity = Opacity::Unknown;
    uint8_t* p = &m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture::GetPixelUV(float u, float v) const {
    if (m_Width == 0 || m_Height == 0) return Color::Clear();
    // u = 1 would land one past the last column: with a width of 4 it gives 4, clamped to 3.
    int x = std::clamp(int(Clamp01(u) * float(m_Width)), 0, m_Width - 1);
    int y = std::clamp(int(Clamp01(v) * float(m_Height)), 0, m_Height - 1);
    return GetPixel(x, y);
}

void Texture::ApplyRows(int first, int count) {
    const int begin = std::clamp(first, 0, m_Height), end = std::clamp(first + count, begin, m_Height);
    // The version rises even when the clamped span is empty.
    ++m_Version;
    m_Opacity = Opacity::Unknown;
    if (begin == end) return;
    // An empty span is replaced, not merged; its begin of 0 would otherwise stretch the upload
    // down to row 0.
    if (m_ChangedEnd <= m_ChangedBegin) {
        m_ChangedBegin = begin;
        m_ChangedEnd = end;
        return;
    }
    // One span covers all pending changes: [2, 4) and [90, 95) merge into [2, 95), including the
    // untouched rows between.
    m_ChangedBegin = std::min(m_ChangedBegin, begin);
    m_ChangedEnd = std::max(m_ChangedEnd, end);
}

Texture::RowSpan Texture::TakeChangedRows() const {
    RowSpan rows{m_ChangedBegin, std::max(0, m_ChangedEnd - m_ChangedBegin)};
    // Taking the rows forgets them, so the caller has to upload what it was given.
    m_ChangedBegin = m_ChangedEnd = 0;
    return rows;
}

void Texture::Fill(Color c) {
    EnsurePixels();
    m_Opacity = Opacity::Unknown;
    uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < m_Pixels.size(); i += 4)
        std::memcpy(&m_Pixels[i], px, 4);
}

void Texture::MeasureOpacity() {
    EnsurePixels();
    m_Opacity = AllOpaque(m_Pixels.data(), m_Pixels.size() / 4) ? Opacity::Opaque : Opacity::SeeThrough;
}

bool Texture::AllOpaque(const uint8_t* rgba, size_t pixels) {
    // The pixels are and-ed together a run at a time (a loop the compiler turns into vector
    // instructions); a see-through picture stops at its first run with a see-through pixel.
    constexpr size_t Run = 1024;
    for (size_t done = 0; done < pixels;) {
        const size_t n = std::min(Run, pixels - done);
        // All ones leave the first pixel unchanged under the and. An alpha of 255 survives only if
        // every pixel in the run has it: 255 & 254 gives 254.
        uint32_t all = ~0u;
        for (size_t i = 0; i < n; ++i) {
            uint32_t pixel;
            std::memcpy(&pixel, rgba + (done + i) * 4, 4);
            all &= pixel;
        }
        uint8_t bytes[4];
        // Copying back to bytes keeps alpha at index 3 on either byte order.
        std::memcpy(bytes, &all, 4);
        if (bytes[3] != 255) return false;
        done += n;
    }
    return true;
}

std::vector<uint8_t> Texture::CopyPixels(RowOrder order) const {
    std::vector<uint8_t> out = Pixels();
    if (order == RowOrder::TopDown) FlipRows(out, m_Width, m_Height);
    return out;
}

bool Texture::LoadRawData(std::string_view bytes, RowOrder order) {
    EnsurePixels();
    // Compared after EnsurePixels, because a released picture's buffer is empty and would not
    // match.
    if (bytes.size() != m_Pixels.size()) return false;
    m_Opacity = Opacity::Unknown;
    std::memcpy(m_Pixels.data(), bytes.data(), bytes.size());
    if (order == RowOrder::TopDown) FlipRows(m_Pixels, m_Width, m_Height);
    return true;
}

bool Texture::LoadRawData(const std::vector<uint8_t>& bytes, RowOrder order) {
    return LoadRawData(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), order);
}

void Texture::FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
    size_t row = size_t(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle: with 5 rows, 0 and 4, then 1 and 3, while row
    // 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = &rgba[size_t(y) * row];
        uint8_t* b = &rgba[size_t(height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::string name) {
    if (!g_Decoder || bytes.empty()) return nullptr;
    auto t = g_Decoder(bytes);
    if (t) t->SetName(std::move(name));
    return t;
}

void Texture::SetDecoder(Decoder decoder) {
    g_Decoder = decoder;
}

const std::shared_ptr<Texture>& Texture::White() {
    // Built on first use and shared by all callers, so painting on it would change it for
    // everyone.
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1, Color::White());
        t->SetName("White");
        return t;
    }();
    return white;
}

} // namespace eng
