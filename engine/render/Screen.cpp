#include "engine/render/Screen.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
int g_Width = 0, g_Height = 0;

int Configured(bool wide) {
    if (!Engine::Exists()) return wide ? 1280 : 720;
    return wide ? Engine::Get().Config().width : Engine::Get().Config().height;
}
} // namespace

int Screen::Width() {
    return g_Width > 0 ? g_Width : Configured(true);
}
int Screen::Height() {
    return g_Height > 0 ? g_Height : Configured(false);
}

void Screen::SetSize(int width, int height) {
    g_Width = width;
    g_Height = height;
}

} // namespace eng
