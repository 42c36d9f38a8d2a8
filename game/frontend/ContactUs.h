#pragma once
// The contact button of the front screens: opens the makers' contact popup ("contactus_cn" or
// "contactus_en" by language) over the screen, at most once per half second.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

class ContactUs : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ContactUs";
    /// The sounds and popups its code plays and shows by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<ContactUs>& f);

    static constexpr float PressLock = 0.5f;

    eng::Ref<eng::Object> _Chinese, _English;
    eng::Ref<eng::Object> _Button;
    /// Moved on wide screens.
    eng::Ref<eng::Object> _OK;
    /// Bounces on a tap.
    eng::Ref<eng::Object> _Center;

    void Start() override;
    /// Returns the popup it opened, or nullptr while the button rests or when the popup is missing.
    eng::Object* OnButton();

private:
    bool m_CanPress = true;
};
