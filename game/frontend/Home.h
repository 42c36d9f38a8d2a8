#pragma once
// The home button of a screen: closed for the first second, then one accepted click opens it (the
// closed look shrinks away, the open look pops in) and leaves for `_NextLevel`. Clicks within 0.5 s
// of an accepted one are ignored.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"
#include "game/core/LoadMode.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

class Home : public eng::Component, public eng::UIEventHandler {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Home";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Home>& f);

    /// Seconds after the scene starts before presses count.
    static constexpr float StartBlock = 1.0f;
    /// Seconds after an accepted click before the next one counts.
    static constexpr float ClickBlock = 0.5f;

    eng::Ref<eng::Object> _LockSprite;
    eng::Ref<eng::Object> _UnlockSprite;
    /// The scene the button leads to.
    std::string _NextLevel = "newcar";

    /// "newcar" uncovers the screen itself, so the garage is entered with the screen kept covered.
    static LoadMode ModeFor(const std::string& scene);

    void Start() override;
    void OnPress(bool pressed) override;
    void OnClick() override;

    bool Closed() const { return m_Closed; }
    bool Blocked() const { return m_Blocked; }

private:
    void BlockFor(float seconds);
    void ShowOpenLook();
    eng::Object* VisibleLook() const;

    bool m_Closed = true;
    bool m_Blocked = true;
    /// Counts accepted clicks so an older unblock call cannot cut a newer block short.
    int m_BlockSerial = 0;
};
