/*
 * Finds the current scene's paint station, checking first that the App exists.
 */
#include "game/factory/PaintStation.h"

#include "game/core/App.h"
#include "game/core/MgrScene.h"

PaintStation* PaintStation::Current() {
    if (!App::Exists()) return nullptr;
    return dynamic_cast<PaintStation*>(App::CurrentScene());
}
