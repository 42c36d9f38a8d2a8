/*
 * Reads one app's unit from the strip's catalogue and picks the store page or the id list that
 * belongs to a channel. A member that cannot be used keeps its default, so a unit with bad members
 * still comes back, partly empty.
 */
#include "game/ads/AdUnitMessage.h"

#include "game/ads/AdJson.h"

#include <nlohmann/json.hpp>

AdUnitMessage AdUnitMessage::Read(const nlohmann::json& entry, std::vector<std::string>& problems) {
    // The prefix tells notes about a unit from those about the catalogue's top level.
    AdJson in(entry, problems, "unit entry: ");
    AdUnitMessage u;
    u.AppID = in.Int("AppID");
    u.SortID = in.Int("SortID");
    u.ChineseName = in.Text("ChineseName");
    u.EnglishName = in.Text("EnglishName");
    u.AppleAdd = in.Text("AppleAdd");
    u.GoogleAdd = in.Text("GoogleAdd");
    u.AmazonAdd = in.Text("AmazonAdd");
    u.HuaWeiAdd = in.Text("HuaWeiAdd");
    u.iconName = in.Text("iconName");
    u.AppleSmartAdList = in.Ids("AppleSmartAdList");
    u.AppleFixedAdList = in.Ids("AppleFixedAdList");
    u.GoogleSmartAdList = in.Ids("GoogleSmartAdList");
    u.GoogleFixedAdList = in.Ids("GoogleFixedAdList");
    u.AmazonSmartAdList = in.Ids("AmazonSmartAdList");
    u.AmazonFixedAdList = in.Ids("AmazonFixedAdList");
    u.HuaWeiSmartAdList = in.Ids("HuaWeiSmartAdList");
    u.HuaWeiFixedAdList = in.Ids("HuaWeiFixedAdList");
    return u;
}

const std::string& AdUnitMessage::StoreAddress(ExportType channel) const {
    // All four arguments have the same type, so a swapped order would compile and lead to another
    // store's page.
    return ForStore(channel, AppleAdd, GoogleAdd, AmazonAdd, HuaWeiAdd);
}

const std::vector<int>& AdUnitMessage::AdList(ExportType channel, bool smart) const {
    return smart
               ? ForStore(channel, AppleSmartAdList, GoogleSmartAdList, AmazonSmartAdList, HuaWeiSmartAdList)
               : ForStore(channel, AppleFixedAdList, GoogleFixedAdList, AmazonFixedAdList, HuaWeiFixedAdList);
}
