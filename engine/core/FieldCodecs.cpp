#include "engine/core/FieldCodecs.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdlib>

namespace eng {

void ReadVector(const nlohmann::json& j, float* out, int n) {
    if (j.is_number()) {
        for (int i = 0; i < n; ++i)
            out[i] = j.get<float>();
        return;
    }
    if (!j.is_array()) return;
    for (int i = 0; i < n && i < int(j.size()); ++i)
        if (j[size_t(i)].is_number()) out[i] = j[size_t(i)].get<float>();
}

void FieldCodec<Quaternion>::Read(const nlohmann::json& j, Quaternion& v, LoadContext&) {
    if (j.is_number())
        v = Quaternion::FromZ(j.get<float>());
    else if (j.is_array() && j.size() == 3)
        v = Quaternion::Euler(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    else if (j.is_array() && j.size() == 4)
        v = Quaternion{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()}
                .Normalized();
}

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() >= 7 && s[0] == '#') {
            unsigned long bits = std::strtoul(s.c_str() + 1, nullptr, 16);
            if (s.size() == 7) bits = (bits << 8) | 0xff;
            v = {float((bits >> 24) & 0xff) / 255.f, float((bits >> 16) & 0xff) / 255.f,
                 float((bits >> 8) & 0xff) / 255.f, float(bits & 0xff) / 255.f};
            return;
        }
        ctx.Warn("bad colour '" + s + "'");
        return;
    }
    float c[4] = {v.r, v.g, v.b, v.a};
    ReadVector(j, c, 4);
    if (j.is_array() && j.size() == 3) c[3] = 1;
    v = {c[0], c[1], c[2], c[3]};
}

bool ReadEnumValue(const nlohmann::json& j, const EnumTable& table, int& out, LoadContext& ctx) {
    if (j.is_number_integer()) {
        out = j.get<int>();
        return true;
    }
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    for (auto& [value, name] : table)
        if (s == name) {
            out = value;
            return true;
        }
    ctx.Warn("unknown value '" + s + "'");
    return false;
}

void ReadFields(const std::vector<FieldInfo>& fields, void* self, const nlohmann::json& json,
                LoadContext& ctx) {
    for (const FieldInfo& f : fields) {
        auto it = json.find(f.name);
        if (it == json.end()) continue;
        try {
            f.read(self, *it, ctx);
        } catch (const nlohmann::json::exception& e) {
            ctx.Warn("field " + f.name + ": " + e.what());
        }
    }
}

void WriteFields(const std::vector<FieldInfo>& fields, const void* self, nlohmann::json& json,
                 SaveContext& ctx) {
    for (const FieldInfo& f : fields)
        f.write(self, json[f.name], ctx);
}

} // namespace eng
