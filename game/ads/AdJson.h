#pragma once
// Reading the ad server's catalogues: the download is outside input, so every member is checked
// for its kind and range before a record takes it. A member of the wrong kind keeps the record's
// default and is noted; a document that is not an object, or nested deeper than any catalogue
// is, is refused whole.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A colour from a catalogue: "r", "g", "b", "a" in 0..255.
struct AdColor {
    int r = 255, g = 255, b = 255, a = 255;
};

class AdJson {
public:
    /// Catalogues nest four levels (document, entries, entry, list); anything deeper is refused.
    static constexpr int MaxDepth = 8;

    /// Parses `text` as one JSON object; nothing (and `why` set) when it is not one.
    static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& why);

    explicit AdJson(const nlohmann::json& object, std::vector<std::string>& problems, std::string where = {});
    int Int(const char* key, int fallback = 0) const;
    bool Bool(const char* key, bool fallback = false) const;
    std::string Text(const char* key) const;
    std::vector<int> Ids(const char* key) const;
    AdColor Colour(const char* key) const;
    /// The objects of an array member (other elements are noted and skipped).
    std::vector<const nlohmann::json*> Objects(const char* key) const;

private:
    const nlohmann::json* Member(const char* key) const;
    void Note(const char* key, const char* want) const;
    const nlohmann::json& m_Object;
    std::vector<std::string>& m_Problems;
    std::string m_Where;
};
