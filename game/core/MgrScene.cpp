#include "game/core/MgrScene.h"

#include "game/core/App.h"

void MgrScene::Register() {
    App::RegisterScene(this);
}
