/*
 * Counts starts in a stored setting and decides from that count whether to show a prompt. Start
 * hides the content and picks the store badge first, then reveals the prompt with its texts if it
 * is due and connects the buttons after a delay. Both buttons end in Answered, which resets the
 * count and removes the prompt, but OK gets there only through the parental gate.
 */
#include "game/frontend/CenterRate.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/UIEventListener.h"
#include "game/core/App.h"
#include "game/core/MgrPrefab.h"
#include "game/core/MgrTool.h"
#include "game/frontend/DeviceLanguage.h"

namespace {
void SetAllActive(const std::vector<eng::Ref<eng::Object>>& objects, bool active) {
    for (const eng::Ref<eng::Object>& object : objects)
        if (object) object->SetActive(active);
}

ExportType Channel() {
    // Without an App the channel counts as GoogleFree.
    App* app = App::Instance();
    return app ? app->_ExportType : ExportType::GoogleFree;
}
} // namespace

void CenterRate::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {MgrPrefab::ParentalGatePath});
}

void CenterRate::Describe(eng::Fields<CenterRate>& f) {
    f.Add("_All", &CenterRate::_All)
        .Add("_OK", &CenterRate::_OK)
        .Add("_Late", &CenterRate::_Late)
        .Add("_Platforms", &CenterRate::_Platforms)
        .Add("_Chinese", &CenterRate::_Chinese)
        .Add("_ChineseTr", &CenterRate::_ChineseTr)
        .Add("_English", &CenterRate::_English)
        .Add("_Num", &CenterRate::_Num);
}

void CenterRate::Start() {
    if (_All) _All->SetActive(false);
    ShowBadge();
    // Compared before it is raised: with `_Num` at 2, the counts 0, 1 and 2 stay hidden and 3
    // shows. After an answer the next ten starts read -7 to 2, and the eleventh reads 3.
    const int count = eng::Settings::GetInt(IntervalKey, 0);
    if (count > _Num) {
        m_Showing = true;
        if (_All) _All->SetActive(true);
        ShowTexts();
        if (MgrTool* tool = App::Tool())
            tool->DelayCall(ListenAfter, [self = eng::Ref<CenterRate>(this)] {
                if (self) self->Listen();
            });
    }
    // Also raised when the prompt shows, so an unanswered one stays above the limit.
    eng::Settings::SetInt(IntervalKey, count + 1);
}

void CenterRate::ShowBadge() {
    // Stays -1 for a channel without a case, which hides every badge.
    int shown = -1;
    switch (Channel()) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid:
        shown = 0;
        break;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid:
        shown = 1;
        break;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid:
        shown = 2;
        break;
    case ExportType::ApplePay:
        // Leaves the badges as the template has them.
        return;
    }
    for (size_t i = 0; i < _Platforms.size(); ++i)
        if (_Platforms[i]) _Platforms[i]->SetActive(int(i) == shown);
}

void CenterRate::ShowTexts() {
    const bool chinese = DeviceLanguage::IsChinese();
    const bool traditional = DeviceLanguage::IsChineseTraditional();
    SetAllActive(_Chinese, chinese);
    SetAllActive(_ChineseTr, traditional);
    SetAllActive(_English, !chinese && !traditional);
}

void CenterRate::Listen() {
    if (_OK) eng::UIEventListener::Get(*_OK).Click.Add(*this, [this](eng::Object&) { OnOK(); });
    if (_Late) eng::UIEventListener::Get(*_Late).Click.Add(*this, [this](eng::Object&) { OnLater(); });
}

void CenterRate::OnOK() {
    // On this channel OK does nothing and the prompt stays.
    if (Channel() == ExportType::ApplePay) return;
    // The prompt goes only once a grown-up passed the gate and the page opened.
    App* app = App::Instance();
    MgrPrefab* prefab = App::Prefab();
    if (!app || !prefab) return;
    // The address is copied now, so the page can open even if the prompt is gone by then; in that
    // case the count is not reset.
    prefab->ShowParentalGate([self = eng::Ref<CenterRate>(this), address = app->RateUrl()] {
        eng::UrlOpener::Open(address);
        if (self) self->Answered();
    });
}

void CenterRate::OnLater() {
    Answered();
}

void CenterRate::Answered() {
    // Replaces the raised count that Start stored.
    eng::Settings::SetInt(IntervalKey, AnsweredCount);
    eng::Destroy(&GetObject());
}
