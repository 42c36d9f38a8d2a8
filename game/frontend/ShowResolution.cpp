/*
 * Requests a fixed window size as soon as the component awakes.
 */
#include "game/frontend/ShowResolution.h"

#include "engine/render/Screen.h"

void ShowResolution::Awake() {
    eng::Screen::RequestResolution(Width, Height, false);
}
