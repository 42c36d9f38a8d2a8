/*
 * Turns a downloaded ad catalogue into plain records and answers which tiles a store channel gets.
 * Parse fills the whole message before handing it out, so a caller gets a complete one or none.
 */
#include "game/ads/AdMessage.h"

#include <nlohmann/json.hpp>

std::optional<AdMessage> AdMessage::Parse(std::string_view text, std::string& why,
                                          std::vector<std::string>& problems) {
    std::optional<nlohmann::json> doc = AdJson::ParseObject(text, why);
    if (!doc) return std::nullopt;
    // The reader keeps a reference to the document and the entry pointers below lead into it, so
    // doc must stay alive and unchanged until the last entry is read.
    AdJson in(*doc, problems);
    AdMessage m;
    m.Type = in.Int("Type");
    m.BGColor = in.Colour("BGColor");
    m.PosterNum = in.Int("PosterNum");
    m.AppMaxNum = in.Int("AppMaxNum");
    m.GoogleMaxNum = in.Int("GoogleMaxNum");
    m.AmazonMaxNum = in.Int("AmazonMaxNum");
    m.HuaWeiMaxNum = in.Int("HuaWeiMaxNum");
    m.OthersMaxNum = in.Int("OthersMaxNum");
    m.PosterList = in.Ids("PosterList");
    m.GoogleList = in.Ids("GoogleList");
    m.AppleList = in.Ids("AppleList");
    m.AmazonList = in.Ids("AmazonList");
    m.HuaWeiList = in.Ids("HuaWeiList");
    m.OthersList = in.Ids("OthersList");
    for (const nlohmann::json* entry : in.Objects("ADItemMessages"))
        m.ADItemMessages.push_back(AdItemMessage::Read(*entry, problems));
    return m;
}

// The pointer leads into ADItemMessages, so it goes stale when that list changes or the message is
// replaced.
const AdItemMessage* AdMessage::Find(int appId) const {
    for (const AdItemMessage& item : ADItemMessages)
        if (item.AppID == appId) return &item;
    return nullptr;
}

const std::vector<int>& AdMessage::TileList(ExportType channel) const {
    return ForStore(channel, AppleList, GoogleList, AmazonList, HuaWeiList);
}

int AdMessage::TileCount(ExportType channel) const {
    return ForStore(channel, AppMaxNum, GoogleMaxNum, AmazonMaxNum, HuaWeiMaxNum);
}
