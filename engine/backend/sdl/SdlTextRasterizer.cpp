/*
 * Turns UTF-8 text into white textures whose alpha holds the glyph shapes, using a Latin and a CJK
 * font through SDL_ttf. Text is decoded to code points, each given a font and an advance, wrapped
 * into lines, then drawn run by run into one RGBA buffer. Immediate requests are drawn on the
 * calling thread with one pair of fonts. Batches asked for ahead go through a locked queue to a
 * worker thread that opens a second pair, so the two threads never resize the same font. The
 * destructor lets the worker empty the queue and finish before SDL_ttf is shut down.
 */
#include "engine/backend/sdl/SdlTextRasterizer.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng::sdl {

namespace {

constexpr const char* LatinFiles[] = {"Fonts/DejaVuSans.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                      "/usr/share/fonts/TTF/DejaVuSans.ttf"};
constexpr const char* CjkFiles[] = {"Fonts/wqy-microhei.ttc",
                                    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc"};
// Fonts are opened at this size and resized for each text.
constexpr int OpenSize = 32;
// Larger texts are cut down to this height, which no screen needs.
constexpr int MaxPixelSize = 512;

// Tries the files in order and returns the first that opens as a font, or null. Relative paths are
// taken under `contentDir` and skipped when it is empty; absolute ones are used as they stand.
TTF_Font* OpenFirst(const std::string& contentDir, const char* const* files, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        std::string path = files[i];
        if (path[0] != '/') {
            if (contentDir.empty()) continue;
            path = contentDir + "/" + path;
        }
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) continue;
        // The 1 hands `rw` over to SDL_ttf, which closes it even when opening fails, so the loop
        // can go on without freeing it. The final 0 picks the first face, which matters for .ttc
        // collections.
        if (TTF_Font* f = TTF_OpenFontIndexRW(rw, 1, OpenSize, 0)) return f;
    }
    return nullptr;
}

// Gives one code point per well-formed sequence and U+FFFD for each byte that starts none.
std::vector<uint32_t> DecodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = uint8_t(s[i]);
        // The number of continuation bytes, read from the lead byte's top bits; -1 for a stray
        // continuation byte or an impossible lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask 0x0F,
        // leaving 2; the next bytes make it 0x82 and then 0x20AC, the euro sign.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            if (i + size_t(k) >= s.size() || (uint8_t(s[i + size_t(k)]) & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (uint8_t(s[i + size_t(k)]) & 0x3F);
        }
        if (bad) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so decoding picks up again at the very next one: a
            // text cut off after E2 82 gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// The reverse of DecodeUtf8, needed because runs are handed to SDL_ttf as UTF-8: 0xE9 becomes C3
// A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Characters a line may break after without a space (Chinese, Japanese and Korean scripts).
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// A laid-out character. The font is borrowed from the Fonts in use, and the advance is in pixels
// at the size set when it was measured.
struct Glyph {
    uint32_t cp;
    TTF_Font* font;
    int advance;
};
using Line = std::vector<Glyph>;

// Sums the advances over [from, to). Kerning is not counted, so wrapping, alignment and run
// positions all rest on the same plain sum.
int Width(const Line& line, size_t from, size_t to) {
    int w = 0;
    for (size_t i = from; i < to; ++i)
        w += line[i].advance;
    return w;
}

// Greedy wrap: break after the last space or CJK character that still fits; a word longer than the
// whole width is cut where it overflows.
void Wrap(const Line& glyphs, int width, std::vector<Line>& out) {
    // No wrap width: the paragraph stays one line, with its trailing spaces.
    if (width <= 0) {
        out.push_back(glyphs);
        return;
    }
    size_t start = 0;
    while (start < glyphs.size()) {
        int w = 0;
        size_t end = start, lastBreak = start;
        // `end == start` lets in one glyph even when it is wider than the line; without it `start`
        // would never move and the loop would not end.
        while (end < glyphs.size() && (w + glyphs[end].advance <= width || end == start)) {
            w += glyphs[end].advance;
            ++end;
            if (glyphs[end - 1].cp == ' ' || BreaksAnywhere(glyphs[end - 1].cp) ||
                (end < glyphs.size() && BreaksAnywhere(glyphs[end].cp)))
                lastBreak = end;
        }
        // Goes back to the last break only when text is left over. With advances of 10 and a width
        // of 50, "ab cdef" fits up to "d"; the break after the space gives "ab", then "cdef".
        if (end < glyphs.size() && lastBreak > start) end = lastBreak;
        Line line(glyphs.begin() + long(start), glyphs.begin() + long(end));
        while (!line.empty() && line.back().cp == ' ')
            line.pop_back();
        out.push_back(std::move(line));
        start = end;
        // Spaces at a wrap are dropped on both sides, so the next line starts flush. Spaces
        // opening the paragraph itself are kept.
        while (start < glyphs.size() && glyphs[start].cp == ' ')
            ++start;
    }
}

// The text in `fonts`, which are set to its size.
std::shared_ptr<Texture> Draw(SdlTextRasterizer::Fonts& fonts, std::string_view utf8,
                              const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    TTF_Font* const latin = fonts.latin;
    TTF_Font* const cjk = fonts.cjk;
    int size = std::clamp(int(std::lround(style.pixelSize)), 1, MaxPixelSize);
    // Resizing is done only when the size differs from the last one drawn with these fonts. Open
    // leaves 0 there, which the clamp to at least 1 can never match, so the first text sets it.
    if (size != fonts.size) {
        if (latin) TTF_SetFontSize(latin, size);
        if (cjk) TTF_SetFontSize(cjk, size);
        fonts.size = size;
    }
    // Takes characters that neither font has. At least one font must be open here, which the
    // callers check with Ok().
    TTF_Font* fallback = latin ? latin : cjk;

    // Lay out: each character in the first font that has it, then lines wrapped to the width.
    std::vector<Line> lines;
    Line paragraph;
    auto flush = [&] {
        Wrap(paragraph, style.wrapWidth, lines);
        paragraph.clear();
    };
    for (uint32_t cp : DecodeUtf8(utf8)) {
        if (cp == '\n') {
            flush();
            continue;
        }
        if (cp == '\r') continue;
        TTF_Font* font = fallback;
        if (latin && TTF_GlyphIsProvided32(latin, cp))
            font = latin;
        else if (cjk && TTF_GlyphIsProvided32(cjk, cp))
            font = cjk;
        int advance = 0;
        if (TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
        paragraph.push_back({cp, font, advance});
    }
    flush();

    // Both fonts count even if the text uses one, so lines have the same height and baseline
    // whatever script they hold.
    int ascent = 0, lineHeight = 0;
    for (TTF_Font* f : {latin, cjk}) {
        if (!f) continue;
        ascent = std::max(ascent, TTF_FontAscent(f));
        lineHeight = std::max(lineHeight, TTF_FontLineSkip(f));
    }
    int width = 0;
    for (auto& l : lines)
        width = std::max(width, Width(l, 0, l.size()));
    int height = lineHeight * int(lines.size());
    // Text without any width, such as only line breaks, gives no texture.
    if (width <= 0 || height <= 0) return nullptr;
    width += 2; // room for glyphs that reach past their advance

    // Every pixel is white and clear; only alpha is written below, so mixing neighbouring pixels
    // at a glyph's edge brings in no dark colour.
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int lineWidth = Width(line, 0, line.size());
        int x = 0;
        // `width` includes the 2 spare pixels: for a width of 102 and a line of 60, x is 21
        // centred and 42 on the right.
        if (style.alignment == TextAlignment::Center) x = (width - lineWidth) / 2;
        if (style.alignment == TextAlignment::Right) x = width - lineWidth;
        int top = int(li) * lineHeight;
        // Runs of one font go out together so that the font's kerning applies within them.
        for (size_t i = 0; i < line.size();) {
            size_t j = i;
            std::string run;
            while (j < line.size() && line[j].font == line[i].font)
                AppendUtf8(run, line[j++].cp);
            int runWidth = Width(line, i, j);
            TTF_Font* font = line[i].font;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.c_str(), white);
            SDL_Surface* conv =
                glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
            if (conv) {
                // Lowers a font with a smaller ascent onto the shared baseline: with ascents of 30
                // and 28, the second font's runs start 2 rows further down.
                int dy = top + ascent - TTF_FontAscent(font);
                SDL_LockSurface(conv);
                for (int sy = 0; sy < conv->h; ++sy) {
                    int ty = dy + sy;
                    if (ty < 0 || ty >= height) continue;
                    const auto* row =
                        static_cast<const uint8_t*>(conv->pixels) + size_t(sy) * size_t(conv->pitch);
                    for (int sx = 0; sx < conv->w; ++sx) {
                        int tx = x + sx;
                        if (tx < 0 || tx >= width) continue;
                        uint8_t a = row[size_t(sx) * 4 + 3];
                        uint8_t& dst = rgba[(size_t(ty) * size_t(width) + size_t(tx)) * 4 + 3];
                        // Neighbouring runs may overlap, so the stronger alpha wins; plain
                        // assignment would let a run's clear pixels erase the glyph before it.
                        dst = std::max(dst, a);
                    }
                }
                SDL_UnlockSurface(conv);
            }
            if (conv) SDL_FreeSurface(conv);
            if (glyphs) SDL_FreeSurface(glyphs);
            // Moves on by the advances rather than the surface's width, in step with the line
            // width used for alignment, even if the run could not be drawn.
            x += runWidth;
            i = j;
        }
    }
    auto tex = std::make_shared<Texture>(width, height, std::move(rgba), RowOrder::TopDown);
    tex->SetName("text");
    return tex;
}

} // namespace

void SdlTextRasterizer::Fonts::Open(const std::string& contentDir) {
    latin = OpenFirst(contentDir, LatinFiles, std::size(LatinFiles));
    cjk = OpenFirst(contentDir, CjkFiles, std::size(CjkFiles));
    size = 0;
}

// Clears the pointers, so closing twice does no harm. It must come before TTF_Quit.
void SdlTextRasterizer::Fonts::Close() {
    if (latin) TTF_CloseFont(latin);
    if (cjk) TTF_CloseFont(cjk);
    latin = cjk = nullptr;
}

SdlTextRasterizer::SdlTextRasterizer(const std::string& contentDir) : m_ContentDir(contentDir) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
        return;
    }
    // Tells the destructor that TTF_Init succeeded and needs its matching TTF_Quit.
    m_Started = true;
    m_Main.Open(contentDir);
    if (!m_Main.latin)
        Log::Warning("Text: DejaVu Sans was not found (fonts-dejavu-core); Latin text uses the CJK font");
    if (!m_Main.cjk)
        Log::Warning(
            "Text: WenQuanYi Micro Hei was not found (fonts-wqy-microhei); Chinese text cannot be shown");
    if (!Ok()) Log::Error("Text: no font was found; labels stay empty");
}

SdlTextRasterizer::~SdlTextRasterizer() {
    if (m_Worker) {
        {
            std::lock_guard<std::mutex> lock(m_QueueLock);
            // Set under the lock so that the worker cannot miss it between testing its condition
            // and going to sleep.
            m_Stopping = true;
        }
        m_Wake.notify_one();
        // Blocks until the queued batches are drawn and the worker has closed its own fonts, which
        // has to happen before TTF_Quit.
        SDL_WaitThread(m_Worker, nullptr);
    }
    m_Main.Close();
    if (m_Started) TTF_Quit();
}

// Draws at once with m_Main, the fonts the worker does not touch.
std::shared_ptr<Texture> SdlTextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
    if (!Ok()) return nullptr;
    return Draw(m_Main, utf8, style);
}

// Queues the texts and returns at once; the result becomes ready when the whole batch is drawn,
// with one entry per request in the same order, null where nothing could be drawn. m_Worker is
// read and set without the lock, so calls must come from one thread.
TextPictures SdlTextRasterizer::RenderAhead(std::vector<TextRequest> requests) {
    if (!Ok() || requests.empty()) return {};
    Batch batch{std::move(requests), {}};
    // Taken before the batch is moved into the queue, since a running worker may remove it from
    // there at any moment.
    TextPictures pictures = batch.pictures.get_future().share();
    {
        std::lock_guard<std::mutex> lock(m_QueueLock);
        m_Queue.push_back(std::move(batch));
    }
    if (!m_Worker) m_Worker = SDL_CreateThread(&SdlTextRasterizer::RunWorker, "text ahead", this);
    if (!m_Worker) {
        // No worker: the labels find no pictures ready and draw on the main thread, as before.
        Log::Warning(std::string("Text: no thread to draw labels ahead: ") + SDL_GetError());
        std::lock_guard<std::mutex> lock(m_QueueLock);
        // Nothing else will empty the queue, so its promises are kept here with empty lists, not
        // one null per request; otherwise waiting on them would never end.
        for (Batch& b : m_Queue)
            b.pictures.set_value({});
        m_Queue.clear();
        return pictures;
    }
    m_Wake.notify_one();
    return pictures;
}

int SdlTextRasterizer::RunWorker(void* self) {
    static_cast<SdlTextRasterizer*>(self)->DrawAhead();
    return 0;
}

void SdlTextRasterizer::DrawAhead() {
    // Every batch queued is drawn, even while stopping, so that no label waits for a broken promise.
    for (;;) {
        std::unique_lock<std::mutex> lock(m_QueueLock);
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
        // The wait ends with an empty queue only when stopping, so this is the way out once the
        // remaining batches are done.
        if (m_Queue.empty()) break;
        Batch batch = std::move(m_Queue.front());
        m_Queue.pop_front();
        // Drawing runs without the lock, so RenderAhead can queue more meanwhile.
        lock.unlock();
        // The worker's fonts are opened with its first batch and kept for later ones; if none was
        // found, each new batch tries again.
        if (!m_Ahead.Ok()) m_Ahead.Open(m_ContentDir);
        std::vector<std::shared_ptr<Texture>> pictures;
        pictures.reserve(batch.requests.size());
        for (const TextRequest& r : batch.requests)
            pictures.push_back(m_Ahead.Ok() ? Draw(m_Ahead, r.text, r.style) : nullptr);
        batch.pictures.set_value(std::move(pictures));
    }
    m_Ahead.Close();
}

// Without a usable font the UI system is made with no rasterizer at all; otherwise it takes
// ownership of this one.
std::unique_ptr<UISystem> CreateUISystem(const std::string& contentDir) {
    auto text = std::make_unique<SdlTextRasterizer>(contentDir);
    if (!text->Ok()) return std::make_unique<UISystem>();
    return std::make_unique<UISystem>(std::move(text));
}

} // namespace eng::sdl
