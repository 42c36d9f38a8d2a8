/*
 * Keeps the installed rasterizer as a plain pointer without owning it, null until SetCurrent, and
 * names the alignments for settings.
 */
#include "engine/ui/TextRasterizer.h"

namespace eng {

namespace {
TextRasterizer* g_Current = nullptr;
}

const EnumTable& EnumNames(TextAlignment) {
    static const EnumTable t{{0, "Left"}, {1, "Center"}, {2, "Right"}};
    return t;
}

TextRasterizer* TextRasterizer::Current() {
    return g_Current;
}
void TextRasterizer::SetCurrent(TextRasterizer* r) {
    g_Current = r;
}

} // namespace eng
