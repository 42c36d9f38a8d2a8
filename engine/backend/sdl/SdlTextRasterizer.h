#pragma once
// Text pictures through SDL2_ttf: DejaVu Sans for Latin text, WenQuanYi Micro Hei for Chinese (and
// anything else DejaVu lacks), chosen character by character so mixed lines work. Fonts are looked
// for in content/Fonts first (where a phone build packages them), then in the system's font folders.
#include "engine/ui/TextRasterizer.h"

#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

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
    bool Ok() const { return m_Latin || m_Cjk; }
    std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style) override;

private:
    bool m_Started = false;
    TTF_Font* m_Latin = nullptr;
    TTF_Font* m_Cjk = nullptr;
    int m_Size = 0;
};

/// The widget system with labels drawn by SDL2_ttf (fonts from `contentDir`/Fonts or the system).
std::unique_ptr<UISystem> CreateUISystem(const std::string& contentDir);

} // namespace eng::sdl
