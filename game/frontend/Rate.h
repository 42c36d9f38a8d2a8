#pragma once
// The rating button of the front screens: bounces and clicks on every tap, and opens the store's
// review page of this build's channel behind the parental gate, at most once per half second.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

class Rate : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Rate";
    /// The sounds and popups its code plays and shows by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Rate>& f);

    /// Seconds after a tap before the button opens the gate again.
    static constexpr float PressLock = 0.5f;

    eng::Ref<eng::Object> OK;
    eng::Ref<eng::Object> _Chinese, _English;

    void Start() override;
    void OnOK();

private:
    bool m_CanPress = true;
};
