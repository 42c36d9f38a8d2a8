#pragma once
// The rating prompt in the middle of the title screen. The screen's starts are counted in the
// setting "CenterRateInterval"; the prompt shows once the count is above `_Num` (the fourth start
// with the default 2) and on every start after that until it is answered; an answer sets the count
// to -7, so it comes back ten starts later. Its OK opens the review page behind the parental gate.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

class CenterRate : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CenterRate";
    /// The parental gate it shows, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<CenterRate>& f);

    static constexpr const char* IntervalKey = "CenterRateInterval";
    /// The count an answer leaves behind.
    static constexpr int AnsweredCount = -7;
    /// Seconds before the buttons listen, so a tap meant for the screen below cannot hit them.
    static constexpr float ListenAfter = 1;

    eng::Ref<eng::Object> _All;
    eng::Ref<eng::Object> _OK, _Late;
    /// Store badges: Google, Amazon, HuaWei.
    std::vector<eng::Ref<eng::Object>> _Platforms;
    std::vector<eng::Ref<eng::Object>> _Chinese, _ChineseTr, _English;
    int _Num = 2;

    void Start() override;
    void OnOK();
    void OnLater();
    /// Whether this start shows the prompt.
    bool Showing() const { return m_Showing; }

private:
    void ShowBadge();
    void ShowTexts();
    void Listen();
    void Answered();

    bool m_Showing = false;
};
