/*
 * Copies one catalogue entry from JSON into plain fields and picks its store page by channel.
 */
#include "game/ads/AdItemMessage.h"

#include "game/ads/AdJson.h"

#include <nlohmann/json.hpp>

AdItemMessage AdItemMessage::Read(const nlohmann::json& entry, std::vector<std::string>& problems) {
    // The prefix opens each problem line, as in: app entry: "AppID" is not a whole number. One bad
    // member does not stop the rest from being read.
    AdJson in(entry, problems, "app entry: ");
    AdItemMessage m;
    m.AppID = in.Int("AppID");
    m.SortID = in.Int("SortID");
    m.RandomAd = in.Bool("RandomAd");
    m.RandomAdPoster = in.Bool("RandomAdPoster");
    m.IconChineseName = in.Text("IconChineseName");
    m.IconEnglishName = in.Text("IconEnglishName");
    m.AppleAdd = in.Text("AppleAdd");
    m.GoogleAdd = in.Text("GoogleAdd");
    m.AmazonAdd = in.Text("AmazonAdd");
    m.HuaWeiAdd = in.Text("HuaWeiAdd");
    m.OthersAdd = in.Text("OthersAdd");
    m.TitleButtonTexNameEn = in.Text("TitleButtonTexNameEn");
    m.TitleButtonTexNameCn = in.Text("TitleButtonTexNameCn");
    m.BigAdTexName = in.Text("BigAdTexName");
    m.IconAdTexName = in.Text("IconAdTexName");
    m.BigAdTexHeightEn = in.Int("BigAdTexHeightEn");
    m.BigAdTexHeightCn = in.Int("BigAdTexHeightCn");
    m.IconAdTexHeightEn = in.Int("IconAdTexHeightEn");
    m.IconAdTexHeightCn = in.Int("IconAdTexHeightCn");
    return m;
}

// Returns a reference, not a copy, so keep the entry alive and unchanged while the result is in
// use.
const std::string& AdItemMessage::StoreAddress(ExportType channel) const {
    return ForStore(channel, AppleAdd, GoogleAdd, AmazonAdd, HuaWeiAdd);
}
