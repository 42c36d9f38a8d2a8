/*
 * Owns the 2D physics world, makes itself the current system and applies the project's physics
 * settings, all during construction. Other physics code reaches the world through Current(), so
 * the world can be used only while this system lives. Each fixed step goes on to the world, and
 * the change in the heap counter over it goes to the frame statistics.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Files.h"
#include "engine/core/FrameStats.h"
#include "engine/core/HeapCounter.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

namespace eng {

namespace {
PhysicsSystem* g_Current = nullptr;

// Accepts a layer as a number or a name. Another JSON type gives -1, which LoadSettings rejects
// like any negative number.
int LayerOf(const nlohmann::json& j) {
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_string()) return Layers::NameToLayer(j.get<std::string>());
    return -1;
}
} // namespace

PhysicsSystem::PhysicsSystem() : m_World(std::make_unique<Box2DWorld>(Vector2{0, -9.81f})) {
    g_Current = this;
    LoadSettings();
}

PhysicsSystem::~PhysicsSystem() {
    // The test keeps a newer system current when an older one is destroyed after it.
    if (g_Current == this) g_Current = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
    return g_Current;
}

void PhysicsSystem::LoadSettings() {
    auto file = Resources::Locate("Project", {".json"});
    if (!file) return;
    auto text = Files::ReadContentFile(*file);
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line catches.
    auto doc = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return; // the engine already reported it
    auto physics = doc.find("physics");
    if (physics == doc.end()) return;
    if (!physics->is_object()) {
        Log::Warning("content/Project.json: \"physics\" is not an object");
        return;
    }
    if (auto g = physics->find("gravity"); g != physics->end()) {
        Vector2 gravity = m_World->Gravity();
        LoadContext where("content/Project.json");
        KeyScope key(where, "physics.gravity");
        // The reader gets a pointer to x and a count of 2, so y must directly follow x in Vector2.
        ReadVector(*g, &gravity.x, 2, where);
        m_World->SetGravity(gravity);
    }
    if (auto pairs = physics->find("ignoreLayerCollisions"); pairs != physics->end() && pairs->is_array()) {
        for (const auto& pair : *pairs) {
            // An entry that is not an array of exactly two becomes -1 and is logged below; the
            // remaining pairs are still applied.
            int a = pair.is_array() && pair.size() == 2 ? LayerOf(pair[0]) : -1;
            int b = pair.is_array() && pair.size() == 2 ? LayerOf(pair[1]) : -1;
            if (a < 0 || b < 0) {
                Log::Warning("content/Project.json: bad layer pair " + pair.dump() +
                             " in ignoreLayerCollisions");
                continue;
            }
            m_World->IgnoreLayerCollision(a, b, true);
        }
    }
}

void PhysicsSystem::FixedStep(float dt) {
    // Counted before the step runs, so code called during the step already sees it in StepCount().
    ++m_Steps;
    const long long before = HeapCounter::ThisThread();
    m_World->FixedStep(dt);
    FrameStats::CountPhysicsStep(HeapCounter::ThisThread() - before);
}

} // namespace eng
