#pragma once
// One app of the top strip's catalogue ("AdTopConfig.json", "ADUnitMessages"): its store pages,
// its icon's picture name and, per channel, the shuffled and the fixed list of apps it advertises.
#include "game/core/AppTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

struct AdUnitMessage {
    int AppID = 0;
    int SortID = 0;
    std::string ChineseName, EnglishName;
    std::string AppleAdd, GoogleAdd, AmazonAdd, HuaWeiAdd;
    std::string iconName;
    std::vector<int> AppleSmartAdList, AppleFixedAdList, GoogleSmartAdList, GoogleFixedAdList;
    std::vector<int> AmazonSmartAdList, AmazonFixedAdList, HuaWeiSmartAdList, HuaWeiFixedAdList;

    static AdUnitMessage Read(const nlohmann::json& entry, std::vector<std::string>& problems);
    const std::string& StoreAddress(ExportType channel) const;
    /// The channel's shuffled ("Smart") or fixed list.
    const std::vector<int>& AdList(ExportType channel, bool smart) const;
};
