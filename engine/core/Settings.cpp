#include "engine/core/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

#include <nlohmann/json.hpp>

namespace eng {

namespace {
// Each value keeps its kind: {"FirstRun": {"s": "false"}, "ColorBar_ColorID": {"i": 3}}.
nlohmann::json g_Values = nlohmann::json::object();
std::string g_Folder;
bool g_Open = false;

void EnsureOpen() {
    if (!g_Open) Settings::Open(Platform::DataDir());
}

void Persist() {
    std::string error;
    Files::MakeDirs(g_Folder);
    if (!Files::WriteAtomic(Settings::FilePath(), g_Values.dump(2), &error))
        Log::Error("Settings could not be saved (" + error + ")");
}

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
    auto text = Files::Read(FilePath());
    if (!text) return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("Settings file " + FilePath() + " is damaged; starting with empty settings");
        return;
    }
    g_Values = std::move(doc);
}

bool Settings::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto* v = Find(key);
    if (v && v->contains("i") && (*v)["i"].is_number()) return (*v)["i"].get<int>();
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const auto* v = Find(key);
    if (v && v->contains("f") && (*v)["f"].is_number()) return (*v)["f"].get<float>();
    return fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto* v = Find(key);
    if (v && v->contains("s") && (*v)["s"].is_string()) return (*v)["s"].get<std::string>();
    return std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    EnsureOpen();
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
    g_Values = nlohmann::json::object();
    Persist();
}

} // namespace eng
