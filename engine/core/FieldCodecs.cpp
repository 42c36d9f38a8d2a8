/*
 * Turns JSON values from content into typed settings and warns, with the place in the document,
 * about what doesn't fit. ReadFields walks a type's field table, and each entry's reader ends up
 * in a codec that relies on the shared number, vector and enum readers here. A value that can't be
 * read leaves the field as it was, so defaults must be set before reading. WriteFields walks the
 * same table in the other direction.
 */
#include "engine/core/FieldCodecs.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace eng {

std::string DescribeValue(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return j.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string: {
        // Cut by bytes, so a long text can't flood the log; the 40 doesn't count the quotes and
        // escapes added below.
        std::string s = j.get<std::string>();
        const bool cut = s.size() > 40;
        if (cut) s.resize(40);
        std::string out = "the string ";
        // The cut may fall inside a multi-byte UTF-8 character. The replace handler substitutes
        // the broken piece, where the default strict one would throw while a warning is being
        // built.
        out.append(nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        if (cut) out.append("...");
        return out;
    }
    case nlohmann::json::value_t::array:
        return "an array of " + std::to_string(j.size());
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
        return "a strange value";
    default: {
        std::string out = "the number ";
        out.append(j.dump());
        return out;
    }
    }
}

void WarnType(const nlohmann::json& j, const char* expected, LoadContext& ctx) {
    ctx.Warn(std::string("expected ") + expected + ", got " + DescribeValue(j));
}

// `out` may already hold the rejected value when this returns false, so callers read into a local
// and copy it only on true. `hi` must not be negative, as it is also compared as unsigned.
bool ReadInteger(const nlohmann::json& j, long long lo, long long hi, long long& out, LoadContext& ctx) {
    auto outOfRange = [&] {
        ctx.Warn(DescribeValue(j) + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi));
        return false;
    };
    if (j.is_number_unsigned()) {
        // Compared while still unsigned: 2^63 cast to long long first would turn negative and be
        // reported wrongly or slip past the upper bound.
        auto u = j.get<unsigned long long>();
        if (u > (unsigned long long)hi) return outOfRange();
        out = (long long)u;
    } else if (j.is_number_integer()) {
        out = j.get<long long>();
    } else if (j.is_number_float()) {
        // 3.0 is a whole number written by a tool that knows only doubles.
        double d = j.get<double>();
        // 3.0 goes on to the range check, 3.5 stops here. Infinity needs its own test because it
        // equals its own floor.
        if (!std::isfinite(d) || d != std::floor(d)) {
            WarnType(j, "a whole number", ctx);
            return false;
        }
        if (d < double(lo) || d > double(hi)) return outOfRange();
        out = (long long)d;
    } else {
        WarnType(j, "a number", ctx);
        return false;
    }
    if (out < lo || out > hi) return outOfRange();
    return true;
}

bool ReadFloat(const nlohmann::json& j, float& out, LoadContext& ctx) {
    if (!j.is_number()) {
        WarnType(j, "a number", ctx);
        return false;
    }
    double d = j.get<double>();
    // A JSON number is held as a double, so 1e39 is finite here yet too large for a float; it must
    // be refused before the cast.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) {
        ctx.Warn(DescribeValue(j) + " is out of range for a number here");
        return false;
    }
    out = float(d);
    return true;
}

// Only the integers 0 and 1 stand in for a boolean; 2 and 1.0 both warn and leave `v` alone.
void FieldCodec<bool>::Read(const nlohmann::json& j, bool& v, LoadContext& ctx) {
    if (j.is_boolean())
        v = j.get<bool>();
    else if (j.is_number_integer() && (j.get<long long>() == 0 || j.get<long long>() == 1))
        v = j.get<long long>() != 0;
    else
        WarnType(j, "true or false", ctx);
}

void ReadVector(const nlohmann::json& j, float* out, int n, LoadContext& ctx) {
    if (j.is_number()) {
        float f = 0;
        if (!ReadFloat(j, f, ctx)) return;
        std::fill(out, out + n, f);
        return;
    }
    if (!j.is_array() || j.empty() || j.size() > size_t(n)) {
        ctx.Warn("expected a number or an array of up to " + std::to_string(n) + " numbers, got " +
                 DescribeValue(j));
        return;
    }
    // Elements are collected here first, so a bad third element can't leave the first two changed.
    // The buffer limits `n` to 4.
    float read[4] = {};
    for (size_t i = 0; i < j.size(); ++i) {
        KeyScope key(ctx, "[" + std::to_string(i) + "]");
        if (!ReadFloat(j[i], read[i], ctx)) return;
    }
    // Copies only what was given: [5] read into (1, 2, 3) gives (5, 2, 3).
    std::copy(read, read + j.size(), out);
}

void FieldCodec<Quaternion>::Read(const nlohmann::json& j, Quaternion& v, LoadContext& ctx) {
    float a[4] = {};
    if (j.is_number()) {
        if (ReadFloat(j, a[0], ctx)) v = Quaternion::FromZ(a[0]);
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        ctx.Warn("expected an angle, [x, y, z] angles or [x, y, z, w], got " + DescribeValue(j));
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        KeyScope key(ctx, "[" + std::to_string(i) + "]");
        if (!ReadFloat(j[i], a[i], ctx)) return;
    }
    if (j.size() == 3) {
        v = Quaternion::Euler(a[0], a[1], a[2]);
        return;
    }
    // Summed in double because the square of a large float, such as 1e30, would overflow a float.
    double length =
        std::sqrt(double(a[0]) * a[0] + double(a[1]) * a[1] + double(a[2]) * a[2] + double(a[3]) * a[3]);
    // Rejects [0, 0, 0, 0] before the division below. Other lengths are normalised, so [0, 0, 0,
    // 2] becomes [0, 0, 0, 1].
    if (!(length > 1e-6) || !std::isfinite(length)) {
        ctx.Warn("a rotation of length " + std::to_string(length) + " turns nothing");
        return;
    }
    v = Quaternion{float(a[0] / length), float(a[1] / length), float(a[2] / length), float(a[3] / length)};
}

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool hex =
            (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit((unsigned char)c); });
        if (!hex) {
            ctx.Warn("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + DescribeValue(j));
            return;
        }
        // Every digit was checked above, so the parse uses the whole text, at most 32 bits.
        unsigned long bits = std::strtoul(s.c_str() + 1, nullptr, 16);
        // Six digits get an opaque alpha appended, so both forms unpack alike: "#FF8000" becomes
        // 0xFF8000FF, which is red 1, green 128/255, blue 0, alpha 1.
        if (s.size() == 7) bits = (bits << 8) | 0xff;
        v = {float((bits >> 24) & 0xff) / 255.f, float((bits >> 16) & 0xff) / 255.f,
             float((bits >> 8) & 0xff) / 255.f, float(bits & 0xff) / 255.f};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        ctx.Warn("expected a colour \"#RRGGBB\" or [r, g, b(, a)], got " + DescribeValue(j));
        return;
    }
    // Alpha starts at 1, so a three-element array gives an opaque colour.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        KeyScope key(ctx, "[" + std::to_string(i) + "]");
        if (!ReadFloat(j[i], c[i], ctx)) return;
        if (c[i] < 0 || c[i] > 1) {
            // Kept as near as it can be: a copy of a colour tweened past white stays bright.
            ctx.Warn(DescribeValue(j[i]) + " is out of range 0..1");
            c[i] = std::clamp(c[i], 0.0f, 1.0f);
        }
    }
    v = {c[0], c[1], c[2], c[3]};
}

bool ReadEnumValue(const nlohmann::json& j, const EnumTable& table, int& out, LoadContext& ctx) {
    auto known = [&](auto match) { return std::find_if(table.begin(), table.end(), match) != table.end(); };
    if (j.is_number()) {
        long long n = 0;
        // Limited to the range of int so that the casts below keep the value; a larger number
        // could otherwise wrap onto a known one.
        if (!ReadInteger(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n, ctx))
            return false;
        if (!known([&](auto& e) { return e.first == int(n); })) {
            ctx.Warn("unknown value " + std::to_string(n));
            return false;
        }
        out = int(n);
        return true;
    }
    if (!j.is_string()) {
        WarnType(j, "a value name", ctx);
        return false;
    }
    std::string s = j.get<std::string>();
    // The match is exact, including case. If two entries share a name, the first one wins.
    for (auto& [value, name] : table)
        if (s == name) {
            out = value;
            return true;
        }
    ctx.Warn("unknown value '" + s + "'");
    return false;
}

// `self` must point to the type that `fields` was built for, since each reader casts it back
// unchecked. Fields are read in table order, not in the order of the document, and an absent key
// leaves its field untouched.
void ReadFields(const std::vector<FieldInfo>& fields, void* self, const nlohmann::json& json,
                LoadContext& ctx, std::initializer_list<std::string_view> ownKeys) {
    if (!json.is_object()) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        // Keys the caller handles itself are no mistake, so they aren't reported as unknown.
        if (std::find(ownKeys.begin(), ownKeys.end(), key) != ownKeys.end()) continue;
        if (std::none_of(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == key; })) {
            KeyScope scope(ctx, key);
            ctx.Warn("unknown key");
        }
    }
    for (const FieldInfo& f : fields) {
        auto it = json.find(f.name);
        if (it == json.end()) continue;
        // Opened outside the try, so the warning in the catch block still names this field.
        // Catching per field lets the remaining ones load.
        KeyScope scope(ctx, f.name);
        try {
            f.read(self, *it, ctx);
        } catch (const nlohmann::json::exception& e) {
            ctx.Warn(e.what());
        }
    }
}

void WriteFields(const std::vector<FieldInfo>& fields, const void* self, nlohmann::json& json,
                 SaveContext& ctx) {
    // Indexing creates the key or overwrites it, so `json` must be an object or null; with no
    // fields, a null stays null.
    for (const FieldInfo& f : fields)
        f.write(self, json[f.name], ctx);
}

} // namespace eng
