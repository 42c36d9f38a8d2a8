/*
 * Keeps settings in memory as one JSON object and writes the whole of it to settings.json after
 * every change. The store opens on first use in the platform's data folder unless Open was called
 * with another folder before. A damaged file is moved aside rather than overwritten; while that
 * fails, changes live in memory only. The shared state has no lock, so calls must not overlap
 * between threads.
 */
#include "engine/core/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {
// Each value keeps its kind: {"FirstRun": {"s": "false"}, "ColorBar_ColorID": {"i": 3}}.
nlohmann::json g_Values = nlohmann::json::object();
std::string g_Folder;
bool g_Open = false;
bool g_DamagedInPlace = false; // a damaged file that could not be moved aside: never written over
// A handful of keys take a few hundred bytes; anything near this is not ours.
constexpr std::size_t MaxFileBytes = std::size_t(1) << 20;

void EnsureOpen() {
    if (!g_Open) Settings::Open(Platform::DataDir());
}

/// Moves a damaged file aside before anything is written over it; false while it must stay.
bool SetDamagedFileAside(std::string_view why) {
    std::string error;
    std::string aside = Files::MoveAside(Settings::FilePath(), &error);
    // An empty path means the move failed; Persist looks at this flag before it writes.
    g_DamagedInPlace = aside.empty();
    if (g_DamagedInPlace)
        Log::Error("Settings file " + Settings::FilePath() + " is damaged (" + std::string(why) +
                   ") and could not be moved aside (" + error +
                   "): it stays in place untouched and settings are not saved over it");
    else
        Log::Warning("Settings file " + Settings::FilePath() + " is damaged (" + std::string(why) +
                     "); kept it as " + aside + " and started with empty settings");
    return !g_DamagedInPlace;
}

void Persist() {
    std::string error;
    Files::MakeDirs(g_Folder);
    // Tries the move again at each save; once it works, the flag clears and this save goes
    // through.
    if (g_DamagedInPlace && !SetDamagedFileAside("found at start")) return;
    // A failed write loses nothing in memory, and the next save writes the full set again.
    if (!Files::WriteAtomic(Settings::FilePath(), g_Values.dump(2), &error))
        Log::Error("Settings could not be saved (" + error + ")");
}

// The pointer leads into g_Values, so use it before the next change to the settings.
const nlohmann::json* Find(std::string_view key) {
    EnsureOpen();
    auto it = g_Values.find(std::string(key));
    return it == g_Values.end() ? nullptr : &*it;
}
} // namespace

std::string Settings::FilePath() {
    return Files::Join(g_Folder, "settings.json");
}

void Settings::Open(const std::string& folder) {
    g_Folder = folder;
    g_Open = true;
    g_Values = nlohmann::json::object();
    g_DamagedInPlace = false;
    // No file means empty settings; none is created until the first change.
    if (!Files::Exists(FilePath())) return;
    std::string error;
    auto text = Files::Read(FilePath(), MaxFileBytes, &error);
    // A file that can't be read is treated like one that can't be parsed: it is moved aside.
    if (!text || !ReadFrom(*text, &error)) SetDamagedFileAside(error);
}

bool Settings::ReadFrom(std::string_view text, std::string* why) {
    // Cleared first, so refused text leaves empty settings instead of the previous ones.
    g_Values = nlohmann::json::object();
    // The last argument turns exceptions off; bad text gives a discarded value.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (why) *why = doc.is_discarded() ? "not JSON" : "not a JSON object";
        return false;
    }
    // Every value we write is {"i"|"f"|"s": plain value}; anything else (deep nesting included) is
    // not ours and would only be carried into every later save.
    int dropped = 0;
    // erase returns the following element, so only a kept one advances the iterator. {"a": {"i":
    // 3}, "b": [1]} keeps "a" and drops "b".
    for (auto it = doc.begin(); it != doc.end();) {
        bool plain = it->is_object() && std::all_of(it->begin(), it->end(),
                                                    [](const nlohmann::json& v) { return v.is_primitive(); });
        if (plain) {
            ++it;
        } else {
            it = doc.erase(it);
            ++dropped;
        }
    }
    if (dropped > 0)
        Log::Warning("Settings file " + FilePath() + ": dropped " + std::to_string(dropped) +
                     " values that are not settings");
    g_Values = std::move(doc);
    return true;
}

bool Settings::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto* v = Find(key);
    // Kinds don't mix: a key last written by SetFloat has no "i" and gives the fallback. The test
    // must come before the lookup, as [] on a const object requires the key to exist.
    if (!v || !v->contains("i")) return fallback;
    const nlohmann::json& i = (*v)["i"];
    // The parser stores 3 as unsigned, while SetInt stores a signed 3, so both forms need a
    // branch.
    if (i.is_number_integer() && !i.is_number_unsigned()) {
        auto n = i.get<std::int64_t>();
        return n >= INT_MIN && n <= INT_MAX ? int(n) : fallback;
    }
    // 3000000000 is above INT_MAX and gives the fallback instead of a wrapped number.
    if (i.is_number_unsigned())
        return i.get<std::uint64_t>() <= std::uint64_t(INT_MAX) ? i.get<int>() : fallback;
    if (i.is_number_float()) {
        double d = i.get<double>();
        // Checked first because converting an out-of-range double is undefined. 2.9 becomes 2.
        return std::isfinite(d) && d >= double(INT_MIN) && d <= double(INT_MAX) ? int(d) : fallback;
    }
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const auto* v = Find(key);
    if (!v || !v->contains("f") || !(*v)["f"].is_number()) return fallback;
    double d = (*v)["f"].get<double>();
    // 1e39 fits a double but not a float, so it gives the fallback.
    return std::isfinite(d) && std::fabs(d) <= double(FLT_MAX) ? float(d) : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto* v = Find(key);
    if (v && v->contains("s") && (*v)["s"].is_string()) return (*v)["s"].get<std::string>();
    return std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    EnsureOpen();
    // Replaces the whole entry, so a key holds one kind at a time.
    g_Values[std::string(key)] = {{"i", value}};
    Persist();
}

void Settings::SetFloat(std::string_view key, float value) {
    EnsureOpen();
    g_Values[std::string(key)] = {{"f", value}};
    Persist();
}

void Settings::SetString(std::string_view key, std::string_view value) {
    EnsureOpen();
    g_Values[std::string(key)] = {{"s", std::string(value)}};
    Persist();
}

void Settings::DeleteKey(std::string_view key) {
    EnsureOpen();
    g_Values.erase(std::string(key));
    Persist();
}

void Settings::DeleteAll() {
    EnsureOpen();
    // The file remains, holding an empty object.
    g_Values = nlohmann::json::object();
    Persist();
}

} // namespace eng
