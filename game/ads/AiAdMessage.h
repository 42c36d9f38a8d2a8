#pragma once
// The top strip's catalogue, "AdTopConfig.json": one list for every app (general mode) or each
// app's own lists in its unit, and the units.
#include "game/ads/AdJson.h"
#include "game/ads/AdUnitMessage.h"

#include <optional>
#include <string_view>
#include <vector>

struct AiAdMessage {
    int Type = 0;
    AdColor BGColor;
    int MaxNum = 0;
    bool _GeneralMode = false;
    int _GeneralAdType = 0;
    std::vector<int> _GeneralFixedAdList, _GeneralSmartAdList;
    std::vector<AdUnitMessage> ADUnitMessages;

    static std::optional<AiAdMessage> Parse(std::string_view text, std::string& why,
                                            std::vector<std::string>& problems);
    /// The first unit with `appId`, or nullptr.
    const AdUnitMessage* FindUnit(int appId) const;
};
