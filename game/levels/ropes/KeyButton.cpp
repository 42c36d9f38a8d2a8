/*
 * Turns presses on a UI element into key-down and key-up calls for one named key, and tints its
 * renderer while held.
 */
#include "game/levels/ropes/KeyButton.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

void KeyButton::Describe(eng::Fields<KeyButton>& f) {
    f.Add("_Key", &KeyButton::_Key);
}

void KeyButton::OnPress(bool pressed) {
    // A repeated report of the same state is ignored, so key-downs and key-ups stay paired.
    if (_Key.empty() || pressed == m_Held) return;
    m_Held = pressed;
    if (pressed)
        eng::Input::KeyDown(_Key);
    else
        eng::Input::KeyUp(_Key);
    // A held button darkens a little.
    if (auto* r = GetObject().GetComponent<eng::Renderer>()) {
        float v = pressed ? 0.75f : 1.0f;
        r->SetColor({v, v, v, 1});
    }
}

void KeyButton::OnDisable() {
    if (m_Held) OnPress(false);
}
