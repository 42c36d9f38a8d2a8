/*
 * Turns the strip's catalogue text into settings and units, noting bad members on the way.
 */
#include "game/ads/AiAdMessage.h"

#include <nlohmann/json.hpp>

std::optional<AiAdMessage> AiAdMessage::Parse(std::string_view text, std::string& why,
                                              std::vector<std::string>& problems) {
    std::optional<nlohmann::json> doc = AdJson::ParseObject(text, why);
    if (!doc) return std::nullopt;
    AdJson in(*doc, problems);
    AiAdMessage m;
    // Here 0 makes AiAdPanel pick the unit's smart lists, the reverse of AdMessage, where 0 means
    // fixed lists. A missing member reads as 0 too.
    m.Type = in.Int("Type");
    m.BGColor = in.Colour("BGColor");
    m.MaxNum = in.Int("MaxNum");
    m._GeneralMode = in.Bool("_GeneralMode");
    m._GeneralAdType = in.Int("_GeneralAdType");
    m._GeneralFixedAdList = in.Ids("_GeneralFixedAdList");
    m._GeneralSmartAdList = in.Ids("_GeneralSmartAdList");
    for (const nlohmann::json* entry : in.Objects("ADUnitMessages"))
        m.ADUnitMessages.push_back(AdUnitMessage::Read(*entry, problems));
    return m;
}

// The pointer leads into ADUnitMessages and lasts only as long as that list stays unchanged.
const AdUnitMessage* AiAdMessage::FindUnit(int appId) const {
    for (const AdUnitMessage& unit : ADUnitMessages)
        if (unit.AppID == appId) return &unit;
    return nullptr;
}
