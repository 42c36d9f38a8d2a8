#pragma once
// The privacy button of the front screens: opens the privacy policy popup ("privacy_chinese" or
// "privacy_english" by language), at most once per 0.2 s.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

class PrivacyButton : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "PrivacyButton";
    /// The sounds and popups its code plays and shows by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<PrivacyButton>& f);

    static constexpr float PressLock = 0.2f;

    /// Moved on wide screens.
    eng::Ref<eng::Object> _OK;
    /// Bounces on a tap.
    eng::Ref<eng::Object> _Center;
    /// The button in each language; the shown one listens.
    eng::Ref<eng::Object> _Chinese, _English;
    eng::Ref<eng::Object> _ChineseTr, _Korean, _Japanese, _French, _Russian, _Spanish, _German;

    void Start() override;
    /// Returns the popup it opened, or nullptr while the button rests or when the popup is missing.
    eng::Object* OnButton();

private:
    bool m_CanPress = true;
};
