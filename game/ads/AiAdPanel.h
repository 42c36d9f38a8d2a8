#pragma once
// The top ad strip: fetches the strip's catalogue and, when it yields exactly three apps, slides
// in three app icons that shake in turn. With no ad server set it asks nothing and stays hidden.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/AiAdMessage.h"

#include <memory>
#include <optional>
#include <vector>

class AiAdIcon;

namespace eng {
class HttpRequest;
class Object;
class TweenPosition;
class UIWidget;
} // namespace eng

class AiAdPanel : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "AiAdPanel";
    static void Describe(eng::Fields<AiAdPanel>& f);
    /// The strip shows only with exactly this many apps (one for each icon).
    static constexpr int StripSize = 3;

    eng::Ref<eng::Object> _Ad;
    std::vector<eng::Ref<AiAdIcon>> _Icons;
    eng::Ref<eng::UIWidget> _BG;
    eng::Ref<eng::TweenPosition> _TweenPosition;
    int MaxNum = 3;
    int UnitDis = 110;

    /// The units chosen for the strip (shown only when there are exactly StripSize).
    const std::vector<AdUnitMessage>& UnitList() const { return m_UnitList; }
    /// The strip slid in.
    bool Shown() const { return m_Shown; }
    /// The apps the catalogue offers this game, before counting: the general list or this game's
    /// unit's list for `channel` (shuffled when it is the "Smart" one), without `ownId`.
    static std::vector<int> ChooseAppIds(const AiAdMessage& message, ExportType channel, int ownId);

    void Start() override;

private:
    eng::Routine AdTopShow();
    eng::Routine IE_ShakeAni();
    std::shared_ptr<eng::HttpRequest> m_Request;
    std::vector<AdUnitMessage> m_UnitList;
    bool m_Shown = false;
};
