#include "game/ads/AdUnitMessage.h"

#include "game/ads/AdJson.h"

#include <nlohmann/json.hpp>

AdUnitMessage AdUnitMessage::Read(const nlohmann::json& entry, std::vector<std::string>& problems) {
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
    switch (channel) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid:
        return GoogleAdd;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid:
        return AmazonAdd;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid:
        return HuaWeiAdd;
    case ExportType::ApplePay:
        return AppleAdd;
    }
    return GoogleAdd;
}

const std::vector<int>& AdUnitMessage::AdList(ExportType channel, bool smart) const {
    switch (channel) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid:
        return smart ? GoogleSmartAdList : GoogleFixedAdList;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid:
        return smart ? AmazonSmartAdList : AmazonFixedAdList;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid:
        return smart ? HuaWeiSmartAdList : HuaWeiFixedAdList;
    case ExportType::ApplePay:
        return smart ? AppleSmartAdList : AppleFixedAdList;
    }
    return smart ? GoogleSmartAdList : GoogleFixedAdList;
}
