#include "app/LevelPicture.h"

#include "app/GameRunner.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#ifndef TOYCARS_CONTENT_DIR
#define TOYCARS_CONTENT_DIR "content"
#endif

namespace {

using json = nlohmann::json;

constexpr float PixelsPerUnit = 10;
constexpr float Below = 2, Above = 9; // room under the lowest ground and over the highest, in units

struct Bounds {
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minY = std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::lowest();
    bool Empty() const { return minX > maxX || minY > maxY; }
};

float At(const json& v, size_t i) {
    return v.is_array() && v.size() > i && v[i].is_number() ? v[i].get<float>() : 0;
}

/// The level's extent from its edges: walls (upright edges) set the sides, the ground the height.
void AddEdges(const json& entry, float ox, float oy, Bounds& b) {
    if (!entry.is_object()) return;
    const json position = entry.value("position", json::array());
    const float x = ox + At(position, 0), y = oy + At(position, 1);
    for (const json& c : entry.value("components", json::array())) {
        if (!c.is_object() || c.value("type", "") != "EdgeCollider2D" || !c.contains("_Points")) continue;
        const json& points = c["_Points"];
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        for (const json& p : points)
            lo = std::min(lo, At(p, 0)), hi = std::max(hi, At(p, 0));
        const bool upright = hi - lo < 1;
        for (const json& p : points) {
            b.minX = std::min(b.minX, x + At(p, 0)), b.maxX = std::max(b.maxX, x + At(p, 0));
            if (!upright) b.minY = std::min(b.minY, y + At(p, 1)), b.maxY = std::max(b.maxY, y + At(p, 1));
        }
    }
    for (const json& child : entry.value("children", json::array()))
        AddEdges(child, x, y, b);
}

Bounds LevelBounds(const std::string& contentDir, const std::string& scene) {
    Bounds b;
    const std::filesystem::path file = std::filesystem::path(contentDir) / "Scenes" / (scene + ".json");
    std::ifstream in(file);
    const json doc = in ? json::parse(in, nullptr, false) : json();
    if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array())
        for (const json& entry : doc["objects"])
            AddEdges(entry, 0, 0, b);
    return b;
}

/// Hides the screen's own interface (the home button): it belongs to the screen, not to the level.
void HideInterface(eng::Object& o, int uiLayer) {
    if (o.Layer() == uiLayer) {
        o.SetActive(false);
        return;
    }
    for (eng::Transform* child : o.GetTransform().Children())
        HideInterface(child->GetObject(), uiLayer);
}

/// Turns the main camera into one that sees the whole level: it stops following the car and leaves
/// behind what travels with the view (far hills, drifting clouds).
void FrameWholeLevel(const Bounds& b) {
    if (eng::Scene* scene = eng::Engine::Get().Scenes().ActiveScene())
        for (eng::Object* root : scene->RootObjects())
            HideInterface(*root, eng::Layers::NameToLayer("UI"));
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    eng::Object& o = camera->GetObject();
    for (const auto& c : o.Components())
        if (c.get() != camera) c->SetEnabled(false);
    for (eng::Transform* child : o.GetTransform().Children())
        child->GetObject().SetActive(false);
    const eng::Vector3 p = o.GetTransform().LocalPosition();
    o.GetTransform().SetLocalPosition({(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, p.z});
    camera->_OrthographicSize = (b.maxY - b.minY) / 2;
}

int DrawLevelPicture(const CommandLine& cl, const LevelPictureRequest& request) {
    const std::string contentDir = cl.contentDir.empty() ? TOYCARS_CONTENT_DIR : cl.contentDir;
    Bounds b = LevelBounds(contentDir, request.scene);
    if (b.Empty()) {
        std::fprintf(stderr, "toycars: %s is not a level with ground to draw\n", request.scene.c_str());
        return 2;
    }
    b.minY -= Below, b.maxY += Above;
    CommandLine run = cl;
    run.headless = true;
    run.scene = request.scene;
    run.width = int(std::ceil((b.maxX - b.minX) * PixelsPerUnit));
    run.height = int(std::ceil((b.maxY - b.minY) * PixelsPerUnit));
    b.maxX = b.minX + float(run.width) / PixelsPerUnit; // whole pixels, so the scale is exact
    b.maxY = b.minY + float(run.height) / PixelsPerUnit;
    run.fixedDt = 0.02f;
    run.frames = 4;
    run.seconds.reset();
    run.script.clear();
    // The car appears at the start in the first frame; the picture is taken once the view is set.
    run.shots = {{0.05f, request.file}};
    run.levelPictures.clear();
    const int code = RunGame(run, [&b](long long frames) {
        if (frames == 1) FrameWholeLevel(b);
    });
    if (code == 0 && !std::filesystem::exists(request.file)) {
        std::fprintf(stderr, "toycars: could not write %s\n", request.file.c_str());
        return 1;
    }
    return code;
}

} // namespace

int DrawLevelPictures(const CommandLine& cl) {
    for (const LevelPictureRequest& request : cl.levelPictures)
        if (const int code = DrawLevelPicture(cl, request); code != 0) return code;
    return 0;
}
