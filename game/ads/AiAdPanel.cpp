/*
 * Fetches the strip's catalogue at start, picks the apps to advertise and shows them as a row of
 * icons. AdTopShow runs the whole path: fetch, parse, choose ids, match them to units, then start
 * the icons, the shaking and the slide-in. A failed fetch, an unusable catalogue or a wrong number
 * of units ends it before the strip is played in.
 */
#include "game/ads/AiAdPanel.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/net/HttpRequest.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIWidget.h"
#include "game/ads/AdAddress.h"
#include "game/ads/AiAdIcon.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"
#include "game/levels/Detection.h"

#include <algorithm>

namespace {
// One round per id, each pulling a random id to the front: {4, 5, 6} with picks 2 and then 1 goes
// to {6, 4, 5} and {4, 6, 5}.
void ShuffleToFront(std::vector<int>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
        const int at = eng::Random::Range(0, int(ids.size()));
        std::rotate(ids.begin(), ids.begin() + at, ids.begin() + at + 1);
    }
}
} // namespace

void AiAdPanel::Describe(eng::Fields<AiAdPanel>& f) {
    f.Add("_Ad", &AiAdPanel::_Ad)
        .Add("_Icons", &AiAdPanel::_Icons)
        .Add("_BG", &AiAdPanel::_BG)
        .Add("_TweenPosition", &AiAdPanel::_TweenPosition)
        .Add("MaxNum", &AiAdPanel::MaxNum)
        .Add("UnitDis", &AiAdPanel::UnitDis);
}

void AiAdPanel::Start() {
    StartRoutine(AdTopShow());
}

std::vector<int> AiAdPanel::ChooseAppIds(const AiAdMessage& message, ExportType channel, int ownId) {
    std::vector<int> ids;
    bool smart = false;
    if (message._GeneralMode) {
        smart = message._GeneralAdType == 0;
        ids = smart ? message._GeneralSmartAdList : message._GeneralFixedAdList;
    } else if (const AdUnitMessage* own = message.FindUnit(ownId)) {
        smart = message.Type == 0;
        ids = own->AdList(channel, smart);
    } else {
        App::LogWarning("AIAD : the strip's catalogue has no unit for this game");
        return ids;
    }
    // Done before the caller counts: a list of five that names this game once counts as four
    // against MaxNum.
    ids.erase(std::remove(ids.begin(), ids.end(), ownId), ids.end());
    if (smart) ShuffleToFront(ids);
    return ids;
}

eng::Routine AiAdPanel::AdTopShow() {
    Detection::IfWideScreen([this] {
        if (_Ad) _Ad->GetTransform().SetLocalPosition({240, -61.1f, 0});
    });
    if (!AdAddress::Reachable()) co_return;
    AdAddress::SwithAdress();
    co_await eng::WaitSeconds(0.1f);

    const std::string address = AdAddress::CatalogueAddress(AdAddress::AdUrl(), "AdTopConfig.json");
    m_Request = AdAddress::FetchCatalogue(address);
    std::shared_ptr<eng::HttpRequest> request = m_Request;
    auto done = [request] { return request->IsDone(); };
    co_await eng::WaitUntil(done);
    // The local pointer still holds the request, so its body and error can be read below.
    m_Request.reset();
    App::Log("AIAD :" + address);
    if (!request->Succeeded()) {
        App::LogWarning("AIAD : catalogue not fetched: " + request->Error());
        co_return;
    }
    std::string why;
    std::vector<std::string> problems;
    std::optional<AiAdMessage> message = AiAdMessage::Parse(request->Body(), why, problems);
    if (!problems.empty())
        App::LogWarning("AIAD : " + problems.front() + " (" + std::to_string(problems.size()) +
                        " values skipped)");
    if (!message) {
        App::LogWarning("AIAD : catalogue is " + why + ": not used");
        co_return;
    }
    MaxNum = message->MaxNum;
    if (_BG) {
        const AdColor c = message->BGColor;
        _BG->SetColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
    }
    App* app = App::Instance();
    const std::vector<int> ids =
        ChooseAppIds(*message, app ? app->_ExportType : ExportType::GoogleFree, app ? app->_AppID : 0);
    m_UnitList.clear();
    if (MaxNum >= 0 && int(ids.size()) >= MaxNum) {
        // An id without a unit adds nothing and one with two units adds both, so MaxNum ids need
        // not give MaxNum units.
        for (int i = 0; i < MaxNum; ++i)
            for (const AdUnitMessage& unit : message->ADUnitMessages)
                if (unit.AppID == ids[size_t(i)]) m_UnitList.push_back(unit);
        App::Log("AIAD :" + std::to_string(m_UnitList.size()));
    }
    // The strip appears full or not at all. Too few ids for MaxNum left m_UnitList empty, and that
    // ends here as well.
    if (int(m_UnitList.size()) != StripSize || int(_Icons.size()) < StripSize) co_return;
    for (int i = 0; i < StripSize; ++i)
        if (AiAdIcon* icon = _Icons[size_t(i)].Get()) icon->StartRoutine(icon->Setup(m_UnitList[size_t(i)]));
    // The call comes 1.5 seconds later, when the panel may be gone; the Ref lets it notice, which
    // a bare this could not.
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(1.5f, [self = eng::Ref<AiAdPanel>(this)] {
            if (self) self->StartRoutine(self->IE_ShakeAni());
        });
    if (_TweenPosition) {
        _TweenPosition->SetEnabled(true);
        _TweenPosition->PlayForward();
    }
    m_Shown = true;
}

// Shakes the icons in turn, without an end of its own. An empty slot still takes its 0.6 seconds,
// so five slots would make a round of 3 + 2 = 5 seconds. _Icons must not change size meanwhile, as
// the loop keeps its place in it across the waits.
eng::Routine AiAdPanel::IE_ShakeAni() {
    while (true) {
        for (const eng::Ref<AiAdIcon>& icon : _Icons) {
            if (icon) icon->Shake();
            co_await eng::WaitSeconds(0.6f);
        }
        co_await eng::WaitSeconds(2);
    }
}
