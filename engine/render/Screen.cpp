/*
 * Holds the target's size and at most one waiting request for a new resolution. A size of zero or
 * less means none was set, and the engine's configuration answers, or 1280 x 720 without an
 * engine.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
int g_Width = 0, g_Height = 0;
struct ResolutionRequest {
    bool pending = false;
    int width = 0, height = 0;
    bool fullscreen = false;
} g_Request;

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

void Screen::RequestResolution(int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0) return;
    // A second request before the first is taken replaces it.
    g_Request = {true, width, height, fullscreen};
}

bool Screen::TakeResolutionRequest(int& width, int& height, bool& fullscreen) {
    if (!g_Request.pending) return false;
    width = g_Request.width;
    height = g_Request.height;
    fullscreen = g_Request.fullscreen;
    // Clearing the flag hands each request out once.
    g_Request.pending = false;
    return true;
}

} // namespace eng
