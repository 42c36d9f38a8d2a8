#pragma once
// Where the house advertising asks: the ad server's base addresses (chosen by store channel and
// country from the root object's settings), the catalogue and picture addresses built on them, and
// the checks on what the catalogue hands us (picture names, store pages).
#include "engine/net/HttpRequest.h"
#include "game/core/AppTypes.h"

#include <memory>
#include <string>
#include <string_view>

class AdAddress {
public:
    /// Base of the ad button and panel: a server root + "ad2/" once chosen, before that the main
    /// root + "AD/"; empty when the build names no server.
    static const std::string& AdUrlRoot();
    /// Base of the top strip: a server root + "adtop/", the same default.
    static const std::string& AdUrl();
    /// Chooses both bases for this build's channel and country code.
    static void SwithAdress();
    /// Forgets the choice (a new engine, a test).
    static void Reset();

    /// The server root for `channel` (and, on ApplePay, `country`) from the root object's
    /// settings; empty when that server is not set.
    static std::string ServerRoot(ExportType channel, std::string_view country);
    /// Whether this build may ask an ad server at all: the channel's server is set.
    static bool Reachable();

    /// `base` + `file` + "?t=" + a random number, so no cache answers in the server's place.
    static std::string CatalogueAddress(const std::string& base, std::string_view file);
    /// Only letters, digits, "_" and "-": a name never changes the address it goes into.
    static bool IsPictureName(std::string_view name);
    /// base + "Texture/" + name + ending; empty (and a log line) for a name that is not a picture name.
    static std::string PictureAddress(const std::string& base, std::string_view name,
                                      std::string_view ending);
    /// Store pages opened from the catalogue: https, and "market:" on the Android stores.
    static bool IsStoreAddress(std::string_view address, ExportType channel);

    /// Starts a catalogue download (a few kilobytes expected, 256 KiB at most, 10 s at most).
    static std::shared_ptr<eng::HttpRequest> FetchCatalogue(const std::string& address);
    /// Starts a picture download (2 MiB at most, 10 s at most); nullptr for an unsafe name.
    static std::shared_ptr<eng::HttpRequest> FetchPicture(const std::string& base, std::string_view name,
                                                          std::string_view ending);
};
