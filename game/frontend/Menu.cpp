/*
 * Builds three development buttons that load built-in scenes. Start finds or creates a UI root,
 * makes one button per slot and places them. Place runs again in each LateUpdate because it works
 * from the current screen size. A click passes its index to LoadBuiltIn, which checks the range
 * before calling the engine's scene manager.
 */
#include "game/frontend/Menu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

bool Menu::LoadBuiltIn(int index) {
    if (index < 0 || index >= int(BuiltInScenes.size())) return false;
    eng::Log::Info(std::string("Menu: scene ") + BuiltInScenes[size_t(index)]);
    return eng::Engine::Get().Scenes().LoadScene(BuiltInScenes[size_t(index)]);
}

void Menu::Start() {
    eng::UIRoot* root = eng::UIRoot::Find();
    if (!root) {
        eng::Object* holder = eng::Object::Create("Menu UI");
        root = holder->AddComponent<eng::UIRoot>();
    }
    for (int i = 0; i < int(m_Buttons.size()); ++i)
        m_Buttons[size_t(i)] = eng::Ref<eng::Object>(MakeButton(root->GetObject(), i));
    Place();
}

eng::Object* Menu::MakeButton(eng::Object& root, int index) {
    // Indices start at 0 and the shown numbers at 1, so index 0 is "Scene 1".
    eng::Object* button = eng::Object::Create("Menu Scene " + std::to_string(index + 1), &root);
    auto* back = button->AddComponent<eng::UISprite>();
    back->SetSprite("Textures/UI/Popups#RatePanel");
    back->_Depth = 900;
    auto* label = eng::Object::Create("Label", button)->AddComponent<eng::UILabel>();
    label->SetText("Scene " + std::to_string(index + 1));
    // One above the sprite's 900, so the text lies over its background.
    label->_Depth = 901;
    // The index is captured by value, as each button needs its own number after the loop in Start
    // has moved on.
    eng::UIEventListener::Get(*button).Click.Add(this, [index](eng::Object&) { LoadBuiltIn(index); });
    return button;
}

void Menu::LateUpdate() {
    Place();
}

void Menu::Place() {
    eng::UIRoot* root = eng::UIRoot::Find();
    if (!root) return;
    const float unitsPerPixel = 1.0f / root->PixelsPerUnit();
    const float width = float(eng::Screen::Width()), height = float(eng::Screen::Height());
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        eng::Object* button = m_Buttons[i].Get();
        if (!button) continue;
        // The button's centre, from its top-left corner in pixels (y down) to layout units (y up).
        const float cx = width - FromRight + ButtonWidth / 2, cy = ButtonTops[i] + ButtonHeight / 2;
        // Positions count from the screen's centre. On a 1000 by 600 screen the first button has
        // cx = 1000 - 100 + 35 = 935 and cy = 10 + 15 = 25, so it sits 435 pixels right and 275
        // up, then scaled to units.
        button->GetTransform().SetLocalPosition(
            {(cx - width / 2) * unitsPerPixel, (height / 2 - cy) * unitsPerPixel, 0});
        if (auto* back = button->GetComponent<eng::UISprite>()) {
            // Size and font are rewritten along with the position, so they keep their pixel size
            // when the root's scale changes.
            back->_Width = ButtonWidth * unitsPerPixel;
            back->_Height = ButtonHeight * unitsPerPixel;
        }
        if (auto* label = button->GetComponentInChildren<eng::UILabel>())
            label->_FontSize = 16 * unitsPerPixel;
    }
}
