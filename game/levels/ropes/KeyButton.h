#pragma once
// An on-screen button that stands for a key on a touch screen: holding it holds the key (C, R, the
// arrows, Space), so whatever reads the keys and the input axes works the same with a finger.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/UIEventHandler.h"

#include <string>

class KeyButton : public eng::Component, public eng::UIEventHandler {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "KeyButton";
    static void Describe(eng::Fields<KeyButton>& f);

    /// The key's name as the input knows it ("C", "Left", "Space").
    std::string _Key;

    bool Held() const { return m_Held; }

    void OnPress(bool pressed) override;
    /// A button taken away while held lets its key go.
    void OnDisable() override;

private:
    bool m_Held = false;
};
