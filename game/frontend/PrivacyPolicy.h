#pragma once
// A popup page of text (the privacy policy, the contact page): closes from its close button and
// its dimmed background; its optional web-address button opens `_Url` behind the parental gate.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

class PrivacyPolicy : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "PrivacyPolicy";
    /// The parental gate it shows, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<PrivacyPolicy>& f);

    eng::Ref<eng::Object> _CloseButton;
    eng::Ref<eng::Object> _Mask;
    eng::Ref<eng::Object> _UrlButton;
    /// The web page with the same text.
    std::string _Url;

    void Start() override;
    /// Removes the popup at once.
    void Close();
    /// Shows the parental gate; once it is passed, opens `_Url`.
    void OnUrlPress();
};
