#pragma once
// The ad button's catalogue, "AdConfig.json": fixed lists chosen by the server ("Type" 0) or
// counts for a random choice, and the apps themselves.
#include "game/ads/AdItemMessage.h"
#include "game/ads/AdJson.h"

#include <optional>
#include <string_view>
#include <vector>

struct AdMessage {
    int Type = 0;
    AdColor BGColor;
    int PosterNum = 0;
    int AppMaxNum = 0, GoogleMaxNum = 0, AmazonMaxNum = 0, HuaWeiMaxNum = 0, OthersMaxNum = 0;
    std::vector<int> PosterList;
    std::vector<int> GoogleList, AppleList, AmazonList, HuaWeiList, OthersList;
    std::vector<AdItemMessage> ADItemMessages;

    /// Reads a downloaded catalogue; nothing (and `why` set) when it is not a JSON object. Members
    /// of the wrong kind are skipped and listed in `problems`.
    static std::optional<AdMessage> Parse(std::string_view text, std::string& why,
                                          std::vector<std::string>& problems);
    /// The first app entry with `appId`, or nullptr.
    const AdItemMessage* Find(int appId) const;
    /// The tile list of fixed mode for `channel` ("AppleList" on ApplePay).
    const std::vector<int>& TileList(ExportType channel) const;
    /// The tile count of random mode for `channel` ("AppMaxNum" on ApplePay).
    int TileCount(ExportType channel) const;
};
