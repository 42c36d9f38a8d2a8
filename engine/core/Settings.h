#pragma once
// The key-value settings store (int, float, text), kept in settings.json in the data folder.
// Every change is written to disk at once, atomically.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Settings {
public:
    /// Reads the store from `folder`. A missing file starts empty; a damaged one too, after it was
    /// renamed aside with its bytes kept (one log line). When it cannot be moved, it stays in place
    /// and nothing is saved over it.
    static void Open(const std::string& folder);
    /// Replaces the values with those in `text` (the file's contents); false and empty, `why` set,
    /// when it is not a settings file. Values of a shape the store never writes are dropped.
    static bool ReadFrom(std::string_view text, std::string* why = nullptr);
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Path of the backing file.
    static std::string FilePath();
};

} // namespace eng
