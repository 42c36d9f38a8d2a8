/*
 * Reads untrusted JSON without throwing on bad input. ParseObject turns text into a document or a
 * reason for refusing it; an AdJson then wraps one object of it, and its typed getters go through
 * Member and report a wrong kind through Note. A missing member is not a problem, only a mistyped
 * one is.
 */
#include "game/ads/AdJson.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace {
bool IsInt(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        // Unsigned values are compared as unsigned, since a huge one could turn negative as long
        // long and pass. 3000000000 fails here, and 5.0 is refused because it is stored as a
        // float.
        if (v.is_number_unsigned()) return v.get<unsigned long long>() <= (unsigned long long)INT_MAX;
        const long long n = v.get<long long>();
        return n >= INT_MIN && n <= INT_MAX;
    }
    return false;
}
} // namespace

std::optional<nlohmann::json> AdJson::ParseObject(std::string_view text, std::string& why) {
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // The flag stays set once raised, so everything parsed after that point is discarded
        // instead of kept.
        if (depth > MaxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    // Tested before is_discarded, because the discarding above could otherwise be reported as "not
    // JSON".
    if (tooDeep) {
        why = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    if (doc.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    return doc;
}

// Keeps references to the object and the problem list, so both must outlive the reader.
AdJson::AdJson(const nlohmann::json& object, std::vector<std::string>& problems, std::string where)
    : m_Object(object), m_Problems(problems), m_Where(std::move(where)) {}

const nlohmann::json* AdJson::Member(const char* key) const {
    auto it = m_Object.find(key);
    // An explicit null counts as missing: the getter uses its default and notes nothing.
    return it == m_Object.end() || it->is_null() ? nullptr : &*it;
}

void AdJson::Note(const char* key, const char* want) const {
    m_Problems.push_back(m_Where + "\"" + key + "\" is not " + want);
}

int AdJson::Int(const char* key, int fallback) const {
    const nlohmann::json* v = Member(key);
    if (!v) return fallback;
    if (!IsInt(*v)) return Note(key, "a whole number"), fallback;
    return v->get<int>();
}

bool AdJson::Bool(const char* key, bool fallback) const {
    const nlohmann::json* v = Member(key);
    if (!v) return fallback;
    if (!v->is_boolean()) return Note(key, "true or false"), fallback;
    return v->get<bool>();
}

std::string AdJson::Text(const char* key) const {
    const nlohmann::json* v = Member(key);
    if (!v) return {};
    if (!v->is_string()) return Note(key, "a text"), std::string();
    return v->get<std::string>();
}

std::vector<int> AdJson::Ids(const char* key) const {
    std::vector<int> ids;
    const nlohmann::json* v = Member(key);
    if (!v) return ids;
    if (!v->is_array()) return Note(key, "a list of app ids"), ids;
    // Bad elements are dropped one by one, each with its own note: [1, "x", 3] gives 1 and 3 and
    // one problem.
    for (const nlohmann::json& id : *v) {
        if (IsInt(id))
            ids.push_back(id.get<int>());
        else
            Note(key, "a list of app ids");
    }
    return ids;
}

AdColor AdJson::Colour(const char* key) const {
    AdColor c;
    const nlohmann::json* v = Member(key);
    if (!v) return c;
    if (!v->is_object()) return Note(key, "a colour"), c;
    std::string where = m_Where + key + ".";
    AdJson channels(*v, m_Problems, where);
    // 300 becomes 255 and -5 becomes 0; a channel that is missing or not a whole number counts as
    // 255.
    auto channel = [&channels](const char* name) { return std::clamp(channels.Int(name, 255), 0, 255); };
    c = {channel("r"), channel("g"), channel("b"), channel("a")};
    return c;
}

// The pointers lead into the wrapped document and hold only while it lives unchanged.
std::vector<const nlohmann::json*> AdJson::Objects(const char* key) const {
    std::vector<const nlohmann::json*> objects;
    const nlohmann::json* v = Member(key);
    if (!v) return objects;
    if (!v->is_array()) return Note(key, "a list of entries"), objects;
    for (const nlohmann::json& entry : *v) {
        if (entry.is_object())
            objects.push_back(&entry);
        else
            Note(key, "a list of entries");
    }
    return objects;
}
