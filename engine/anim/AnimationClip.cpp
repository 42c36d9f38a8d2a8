/*
 * Turns JSON documents into keyframed clips and poses objects from them. The registered loader
 * locates and parses a file, and Parse builds curves and events sorted by time, dropping the
 * entries it can't use. A player then calls Bind once to resolve each curve's path to an object,
 * and Sample for each pose it wants. Bind and Sample share only the order of the curves: entry i
 * of the target list belongs to curve i. A clip holds no playback position, so several players can
 * use one clip; only its sprite cache changes after parsing.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/ScenePreload.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace eng {

namespace {
// The map is a function-local static, so it's built on first use and C++ guards that against two
// threads arriving at once. This matters because Parse can run on a worker during scene loads.
const std::map<std::string, AnimProperty, std::less<>>& PropertyNames() {
    static const std::map<std::string, AnimProperty, std::less<>> m = {
        {"position", AnimProperty::Position},    {"position.x", AnimProperty::PositionX},
        {"position.y", AnimProperty::PositionY}, {"position.z", AnimProperty::PositionZ},
        {"rotation", AnimProperty::Rotation},    {"scale", AnimProperty::Scale},
        {"scale.x", AnimProperty::ScaleX},       {"scale.y", AnimProperty::ScaleY},
        {"color", AnimProperty::Color},          {"alpha", AnimProperty::Alpha},
        {"sprite", AnimProperty::Sprite},        {"active", AnimProperty::Active},
        {"enabled", AnimProperty::Enabled},
    };
    return m;
}

// Returns a reference into `v`, so callers can assign one axis in place. An index other than 0 or
// 1 gives z.
float& Axis(Vector3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

bool AlwaysSteps(AnimProperty p) {
    return p == AnimProperty::Sprite || p == AnimProperty::Active || p == AnimProperty::Enabled;
}

// Reads one key, or returns false for a malformed one, in which case `out` may be partly filled
// and must be discarded. Sprite keys need a string and leave `count` at 0. Other properties take a
// boolean (stored as 1 or 0), a number, or an array of one to four numbers. Slots the key doesn't
// give stay 0, and `count` tells Sample how many were given.
bool ReadKey(const nlohmann::json& k, AnimProperty prop, AnimKey& out) {
    if (!k.is_object() || !k.contains("t") || !k["t"].is_number() || !k.contains("v")) return false;
    out.time = k["t"].get<float>();
    const auto& v = k["v"];
    if (prop == AnimProperty::Sprite) {
        if (!v.is_string()) return false;
        out.text = v.get<std::string>();
        return true;
    }
    if (v.is_boolean()) {
        out.value[0] = v.get<bool>() ? 1.0f : 0.0f;
        out.count = 1;
    } else if (v.is_number()) {
        out.value[0] = v.get<float>();
        out.count = 1;
    } else if (v.is_array() && !v.empty() && v.size() <= 4) {
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            out.value[i] = v[i].get<float>();
        }
        out.count = int(v.size());
    } else {
        return false;
    }
    return true;
}
} // namespace

// Returns nullptr only when the document isn't an object. A clip without curves or events is valid
// and has length 0 unless "length" says otherwise.
std::shared_ptr<AnimationClip> AnimationClip::Parse(const nlohmann::json& doc, const std::string& name) {
    if (!doc.is_object()) {
        Log::Error("Animation " + name + " is not a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->m_Name = name;
    clip->m_Loop = doc.value("loop", false);
    float last = 0;
    if (auto it = doc.find("curves"); it != doc.end() && it->is_array()) {
        for (const auto& c : *it) {
            // A curve that isn't an object gets an empty property name, which isn't in the table.
            // It's therefore skipped below, before the value() calls that need an object.
            std::string prop = c.is_object() ? c.value("property", std::string()) : std::string();
            auto p = PropertyNames().find(prop);
            if (p == PropertyNames().end()) {
                Log::Warning("Animation " + name + ": unknown property \"" + prop + "\" skipped");
                continue;
            }
            AnimCurve curve;
            curve.path = c.value("path", std::string());
            curve.property = p->second;
            std::string ease = c.value("ease", std::string("linear"));
            // "step" is handled by this flag and not by an easing function. When the flag is set,
            // Sample never evaluates `ease`.
            curve.step = AlwaysSteps(curve.property) || ease == "step";
            curve.ease = EaseFromName(ease, Ease::Linear);
            if (auto keys = c.find("keys"); keys != c.end() && keys->is_array())
                for (const auto& k : *keys) {
                    AnimKey key;
                    if (ReadKey(k, curve.property, key))
                        curve.keys.push_back(std::move(key));
                    else
                        Log::Warning("Animation " + name + ": a bad key of \"" + prop + "\" skipped");
                }
            // Sample reads the first key without checking, so a curve without usable keys must not
            // enter the clip.
            if (curve.keys.empty()) continue;
            // A stable sort keeps keys of equal time in document order, which allows sudden jumps.
            // With keys 0 at t=0, 1 at t=1 and 5 at t=1, the value climbs toward 1 and becomes 5
            // at t=1.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
            last = std::max(last, curve.keys.back().time);
            // SpriteAt indexes this list by key number, so it's sized once the final number of
            // keys is known.
            curve.sprites.resize(curve.keys.size());
            clip->m_Curves.push_back(std::move(curve));
        }
    }
    if (auto it = doc.find("events"); it != doc.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || !e.contains("function") ||
                !e["function"].is_string()) {
                Log::Warning("Animation " + name + ": an event needs \"t\" and \"function\"");
                continue;
            }
            AnimEvent ev;
            ev.time = e["t"].get<float>();
            ev.function = e["function"].get<std::string>();
            // The first of "text", "int" and "float" with a fitting type becomes the argument. An
            // "int" of 2.5 isn't an integer, so it's passed over; with none fitting, the argument
            // stays as default-constructed.
            if (e.contains("text") && e["text"].is_string())
                ev.arg = e["text"].get<std::string>();
            else if (e.contains("int") && e["int"].is_number_integer())
                ev.arg = e["int"].get<int>();
            else if (e.contains("float") && e["float"].is_number())
                ev.arg = e["float"].get<float>();
            last = std::max(last, ev.time);
            clip->m_Events.push_back(std::move(ev));
        }
        // Events with the same time keep their document order, which is the order Animator sends
        // them in.
        std::stable_sort(clip->m_Events.begin(), clip->m_Events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    }
    // A given length can extend the clip but not cut it. With the last key at 1.2, a "length" of
    // 0.5 gives 1.2, while 2 gives 2 and holds the last pose for 0.8 seconds.
    float length = doc.contains("length") && doc["length"].is_number() ? doc["length"].get<float>() : last;
    clip->m_Length = std::max(length, last);
    return clip;
}

void AnimationClip::RegisterLoader() {
    Resources::RegisterLoader<AnimationClip>([](const std::string& path) -> std::shared_ptr<AnimationClip> {
        auto file = Resources::Locate(path, {".json"});
        if (!file) {
            Log::Warning("There is no animation " + path);
            return nullptr;
        }
        auto text = Files::ReadContentFile(*file);
        // The final false makes the parser return a discarded value where it would otherwise
        // throw. A file that couldn't be read becomes empty text, which isn't valid JSON, so it
        // ends in the same error.
        auto doc = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
        if (doc.is_discarded()) {
            Log::Error("Animation " + path + " is not valid JSON");
            return nullptr;
        }
        return Parse(doc, path);
    });
    // Scene loads read the clips their objects name on a worker (the loader only reads and parses).
    ScenePreload::RegisterKind<AnimationClip>({".json"});
    ScenePreload::LimitKindToFolder<AnimationClip>("Animations/");
}

// Fills the cache slot of key `k`, which must be below the number of keys. A slot still null after
// loading is tried again on the next call. The returned reference points into the curve's own
// list.
const std::shared_ptr<Sprite>& AnimCurve::SpriteAt(size_t k) const {
    if (!sprites[k] && !keys[k].text.empty()) sprites[k] = Sprite::Load(keys[k].text);
    return sprites[k];
}

// Called for its effect on the cache: the returned sprites are ignored, and slots already filled
// cost only a check. Sprite loading stays out of Parse, which may be running on a worker.
void AnimationClip::LoadSprites() const {
    for (const AnimCurve& c : m_Curves) {
        if (c.property != AnimProperty::Sprite) continue;
        for (size_t k = 0; k < c.keys.size(); ++k)
            c.SpriteAt(k);
    }
}

// Adds one entry per curve even where FindChild finds nothing, because Sample pairs targets with
// curves by index.
void AnimationClip::Bind(Object& root, std::vector<Ref<Object>>& targets) const {
    targets.clear();
    for (const AnimCurve& c : m_Curves) {
        Object* o = c.path.empty() ? &root : root.FindChild(c.path);
        targets.emplace_back(o);
    }
}

// Applies the curves in clip order, so a later curve wins where two write the same value. Times
// before the first key hold that key, and times after the last hold the last. With linear keys 0
// at t=0 and 1 at t=0.5, time 0.125 gives a blend of 0.25 and the value 0.25.
void AnimationClip::Sample(float time, const std::vector<Ref<Object>>& targets) const {
    for (size_t ci = 0; ci < m_Curves.size() && ci < targets.size(); ++ci) {
        Object* o = targets[ci].Get();
        if (!o) continue;
        const AnimCurve& c = m_Curves[ci];
        // The key at or before `time`, and the blend toward the next one.
        size_t k = 0;
        while (k + 1 < c.keys.size() && c.keys[k + 1].time <= time)
            ++k;
        const AnimKey& a = c.keys[k];
        // At the last key `b` is `a` itself, so the blend stays 0.
        const AnimKey& b = k + 1 < c.keys.size() ? c.keys[k + 1] : a;
        float t = 0;
        if (&a != &b && !c.step && time > a.time && b.time > a.time)
            t = Evaluate(c.ease, Clamp01((time - a.time) / (b.time - a.time)));
        float v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
        Transform& tr = o->GetTransform();
        switch (c.property) {
        case AnimProperty::Position: {
            Vector3 p = tr.LocalPosition();
            // The earlier key's count decides which axes are written; the others keep the object's
            // current local position.
            tr.SetLocalPosition({v[0], a.count > 1 ? v[1] : p.y, a.count > 2 ? v[2] : p.z});
            break;
        }
        case AnimProperty::PositionX:
        case AnimProperty::PositionY:
        case AnimProperty::PositionZ: {
            Vector3 p = tr.LocalPosition();
            // The axis number is the distance from PositionX, so PositionX, PositionY and
            // PositionZ must stay adjacent and in this order in AnimProperty. PositionZ gives 2,
            // which is z. ScaleX and ScaleY below rely on the same rule.
            Axis(p, int(c.property) - int(AnimProperty::PositionX)) = v[0];
            tr.SetLocalPosition(p);
            break;
        }
        case AnimProperty::Rotation:
            tr.SetLocalAngle(v[0]);
            break;
        case AnimProperty::Scale: {
            Vector3 s = tr.LocalScale();
            // One number scales x and y together and leaves z alone: 2 on a scale of (1, 1, 1)
            // gives (2, 2, 1).
            if (a.count == 1)
                tr.SetLocalScale({v[0], v[0], s.z});
            else
                tr.SetLocalScale({v[0], v[1], a.count > 2 ? v[2] : s.z});
            break;
        }
        case AnimProperty::ScaleX:
        case AnimProperty::ScaleY: {
            Vector3 sc = tr.LocalScale();
            Axis(sc, int(c.property) - int(AnimProperty::ScaleX)) = v[0];
            tr.SetLocalScale(sc);
            break;
        }
        // A color without a fourth number sets alpha to 1. An "alpha" curve on the same object
        // must therefore come later in the clip, or this overwrites its result.
        case AnimProperty::Color:
            if (auto* r = o->GetComponent<Renderer>())
                r->SetColor({v[0], v[1], v[2], a.count > 3 ? v[3] : 1.0f});
            break;
        case AnimProperty::Alpha:
            if (auto* r = o->GetComponent<Renderer>()) {
                Color col = r->GetColor();
                col.a = v[0];
                r->SetColor(col);
            }
            break;
        case AnimProperty::Sprite:
            if (auto* r = o->GetComponent<SpriteRenderer>()) {
                // Sprites come from the key at or before the time, never the next one, and are set
                // only when they differ from the one shown.
                if (r->GetSprite() != c.SpriteAt(k)) r->SetSprite(c.SpriteAt(k));
            }
            break;
        case AnimProperty::Active:
            // Calls SetActive only on a change, since Sample runs every frame and the state
            // usually matches already.
            if (o->ActiveSelf() != (v[0] != 0)) o->SetActive(v[0] != 0);
            break;
        case AnimProperty::Enabled:
            if (auto* r = o->GetComponent<Renderer>(); r && r->Enabled() != (v[0] != 0))
                r->SetEnabled(v[0] != 0);
            break;
        }
    }
}

} // namespace eng
