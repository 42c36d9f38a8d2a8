#pragma once
// Text pictures through SDL2_ttf: DejaVu Sans for Latin text, WenQuanYi Micro Hei for Chinese (and
// anything else DejaVu lacks), chosen character by character so mixed lines work. Fonts are looked
// for in content/Fonts first (where a phone build packages them), then in the system's font folders.
#include "engine/ui/TextRasterizer.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;
struct SDL_Thread;

namespace eng {
class UISystem;
}

namespace eng::sdl {

class SdlTextRasterizer : public TextRasterizer {
public:
    explicit SdlTextRasterizer(const std::string& contentDir);
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    /// At least one font was found.
    bool Ok() const { return m_Main.Ok(); }
    std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style) override;
    /// On a worker thread of its own with its own copy of the fonts (both made at the first batch and
    /// kept), batch after batch: a font's glyph cache and size are not to be shared between threads.
    TextPictures RenderAhead(std::vector<TextRequest> requests) override;

    /// The fonts one thread draws with, at the size they were last set to.
    struct Fonts {
        TTF_Font* latin = nullptr;
        TTF_Font* cjk = nullptr;
        int size = 0;
        bool Ok() const { return latin || cjk; }
        void Open(const std::string& contentDir);
        void Close();
    };

private:
    struct Batch {
        std::vector<TextRequest> requests;
        std::promise<std::vector<std::shared_ptr<Texture>>> pictures;
    };
    static int RunWorker(void* self);
    void DrawAhead();

    bool m_Started = false;
    std::string m_ContentDir;
    Fonts m_Main;
    // The worker's: its fonts, and the batches waiting for it.
    Fonts m_Ahead;
    // An SDL thread: SDL frees what it keeps for a thread (its error text) when the thread ends.
    SDL_Thread* m_Worker = nullptr;
    std::mutex m_QueueLock;
    std::condition_variable m_Wake;
    std::deque<Batch> m_Queue;
    bool m_Stopping = false;
};

/// The widget system with labels drawn by SDL2_ttf (fonts from `contentDir`/Fonts or the system).
std::unique_ptr<UISystem> CreateUISystem(const std::string& contentDir);

} // namespace eng::sdl
