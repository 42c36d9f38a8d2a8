/*
 * Builds the ad addresses from the server roots set on App and checks the names and store pages
 * that go with them. SwithAdress takes a snapshot of the two bases for the current channel and
 * country; until it runs, or after Reset, both accessors fall back to a base on the main server. A
 * later change of channel or country therefore reaches the bases only through another SwithAdress.
 */
#include "game/ads/AdAddress.h"

#include "engine/core/Random.h"
#include "game/core/App.h"

#include <cctype>
#include <cstdio>

namespace {
// Kept apart from the strings because a choice can be empty: once SwithAdress finds no server for
// the channel, both bases stay empty instead of falling back to the main server.
bool s_Chosen = false;
std::string s_AdUrlRoot, s_AdUrl, s_Default;

ExportType Channel() {
    App* app = App::Instance();
    return app ? app->_ExportType : ExportType::GoogleFree;
}

std::string Country() {
    App* app = App::Instance();
    return app ? app->_CountryCode : std::string();
}

// Rebuilt on every call into one shared string, so a reference kept from an earlier call changes
// with the next one.
const std::string& DefaultBase() {
    App* app = App::Instance();
    s_Default = app && !app->_AdServerMain.empty() ? app->_AdServerMain + "AD/" : std::string();
    return s_Default;
}

// Only `text` is lowered, so `prefix` must be given in lower case. The cast keeps bytes above 127
// from reaching tolower as negative values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower((unsigned char)text[i]) != prefix[i]) return false;
    return true;
}
} // namespace

const std::string& AdAddress::AdUrlRoot() {
    return s_Chosen ? s_AdUrlRoot : DefaultBase();
}

const std::string& AdAddress::AdUrl() {
    return s_Chosen ? s_AdUrl : DefaultBase();
}

void AdAddress::SwithAdress() {
    const std::string root = ServerRoot(Channel(), Country());
    // Joined without a separator, so the configured root has to end in its own slash.
    s_AdUrlRoot = root.empty() ? std::string() : root + "ad2/";
    s_AdUrl = root.empty() ? std::string() : root + "adtop/";
    s_Chosen = true;
}

void AdAddress::Reset() {
    s_Chosen = false;
    s_AdUrlRoot.clear();
    s_AdUrl.clear();
}

std::string AdAddress::ServerRoot(ExportType channel, std::string_view country) {
    App* app = App::Instance();
    if (!app) return {};
    switch (channel) {
    case ExportType::GoogleFree:
    case ExportType::GooglePaid:
        return app->_AdServerInternational1;
    case ExportType::AmazonFree:
    case ExportType::AmazonPaid:
        return app->_AdServerInternational3;
    case ExportType::HuaWeiFree:
    case ExportType::HuaWeiPaid:
        return app->_AdServerChina2;
    case ExportType::ApplePay:
        return country == "CN" ? app->_AdServerChina1 : app->_AdServerInternational2;
    }
    return {};
}

bool AdAddress::Reachable() {
    return !ServerRoot(Channel(), Country()).empty();
}

std::string AdAddress::CatalogueAddress(const std::string& base, std::string_view file) {
    char number[32];
    // A value of 0.25 turns "AdConfig.json" into "AdConfig.json?t=0.250000".
    std::snprintf(number, sizeof number, "%.6f", eng::Random::Value());
    return base + std::string(file) + "?t=" + number;
}

bool AdAddress::IsPictureName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

std::string AdAddress::PictureAddress(const std::string& base, std::string_view name,
                                      std::string_view ending) {
    if (!IsPictureName(name)) {
        // The refused name can be of any length, so the log gets its first 64 characters at most.
        App::LogWarning("Ad picture name \"" + std::string(name.substr(0, 64)) +
                        "\" is not only letters, digits, _ and -: skipped");
        return {};
    }
    return base + "Texture/" + std::string(name) + std::string(ending);
}

bool AdAddress::IsStoreAddress(std::string_view address, ExportType channel) {
    if (StartsWithNoCase(address, "https://")) return address.size() > 8;
    const bool android = channel != ExportType::ApplePay;
    return android && StartsWithNoCase(address, "market://") && address.size() > 9;
}

std::shared_ptr<eng::HttpRequest> AdAddress::FetchCatalogue(const std::string& address) {
    eng::HttpOptions limits;
    limits.maxBytes = size_t(256) << 10;
    return eng::HttpRequest::Get(address, limits);
}

std::shared_ptr<eng::HttpRequest> AdAddress::FetchPicture(const std::string& base, std::string_view name,
                                                          std::string_view ending) {
    std::string address = PictureAddress(base, name, ending);
    if (address.empty()) return nullptr;
    eng::HttpOptions limits;
    limits.maxBytes = size_t(2) << 20;
    return eng::HttpRequest::Get(std::move(address), limits);
}
