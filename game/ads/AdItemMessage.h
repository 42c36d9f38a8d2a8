#pragma once
// One app of the ad button's catalogue ("AdConfig.json", "ADItemMessages"): its id, captions,
// store pages per channel and the names of its pictures on the ad server.
#include "game/core/AppTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

struct AdItemMessage {
    int AppID = 0;
    int SortID = 0;
    bool RandomAd = false;
    bool RandomAdPoster = false;
    std::string IconChineseName, IconEnglishName;
    std::string AppleAdd, GoogleAdd, AmazonAdd, HuaWeiAdd, OthersAdd;
    std::string TitleButtonTexNameEn, TitleButtonTexNameCn;
    std::string BigAdTexName, IconAdTexName;
    int BigAdTexHeightEn = 0, BigAdTexHeightCn = 0, IconAdTexHeightEn = 0, IconAdTexHeightCn = 0;

    /// Reads one entry; members of the wrong kind keep their defaults and are added to `problems`.
    static AdItemMessage Read(const nlohmann::json& entry, std::vector<std::string>& problems);
    /// The store page for `channel` ("AppleAdd" on ApplePay).
    const std::string& StoreAddress(ExportType channel) const;
};
