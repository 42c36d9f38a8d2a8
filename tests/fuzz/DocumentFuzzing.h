#pragma once
// What the scene and bundle fuzz targets share: an engine on the real content with every engine and
// game type registered, and the scene reader run over a document the way a scene load runs it.
#include "engine/EngineTypes.h"
#include "engine/core/DocumentReader.h"
#include "engine/core/Engine.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/GameTypes.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

/// The engine every input is read into (made on first use, kept for the whole run).
inline eng::Engine& FuzzEngine() {
    static std::unique_ptr<eng::Engine> engine = [] {
        eng::Log::SetEnabled(false);
        eng::EngineConfig config;
        config.headless = true;
        config.contentDir = TOYCARS_CONTENT_DIR;
        auto e = std::make_unique<eng::Engine>(config);
        eng::RegisterEngineTypes();
        RegisterGameTypes();
        return e;
    }();
    return *engine;
}

/// Reads `text` as a scene ({"objects": [...]} or a list) and as a template (one object entry),
/// resolves its references, then throws the objects away again. No component hook runs: this is
/// the reader, not the components.
inline void ReadDocument(std::string_view text, const std::string& name) {
    eng::Engine& engine = FuzzEngine();
    nlohmann::json doc;
    std::string why;
    if (!eng::DocumentReader::Parse(text, doc, why)) return;
    eng::LoadContext ctx(name);
    std::vector<eng::Object*> roots;
    if (eng::DocumentReader::IsScene(doc)) roots = eng::DocumentReader::ReadScene(doc, ctx);
    if (doc.is_object())
        if (eng::Object* o = eng::DocumentReader::ReadObject(doc, nullptr, ctx)) roots.push_back(o);
    ctx.ResolveAll();
    for (eng::Object* o : roots)
        engine.DestroyImmediate(*o);
    engine.Step(1, 0);
}

} // namespace fuzzing
