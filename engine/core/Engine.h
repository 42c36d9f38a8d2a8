#pragma once
// The engine instance: owns every object, runs the frame, and hosts the subsystems.
//
// Frame order:
//   1. systems' BeginFrame (input), pending scene activation, Start of new components
//   2. fixed steps of 0.02 s catching up with scaled time: FixedUpdate, then systems' FixedStep
//      (physics, then contact hooks)
//   3. Update   4. routines resumed   5. LateUpdate   6. systems' Render (drawing, then the overlay)
//   7. end-of-frame routines, systems' EndFrame   8. deferred destruction
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Component;
class Object;

struct EngineConfig {
    bool headless = true;
    int width = 1280, height = 720;
    std::string contentDir;
    std::string dataDir;
    unsigned seed = 1;
    /// From content/Project.json when left empty.
    std::string firstScene;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; only one exists at a time.
    static Engine& Get();
    static bool Exists();

    const EngineConfig& Config() const { return m_Config; }
    SceneManager& Scenes() { return m_Scenes; }
    RoutineScheduler& Routines() { return m_Routines; }

    /// Runs one frame that advances real time by `realDelta` seconds (scaled by the time scale).
    void Frame(float realDelta);
    /// Runs `frames` frames of `dt` each (tests).
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    /// Runs frames of `dt` until `seconds` of game time passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f);

    void AddSystem(std::unique_ptr<System> system);
    template <class T> T* GetSystem() const {
        for (auto& s : m_Systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    /// Finds an active object by name anywhere; nullptr when none.
    Object* FindObject(std::string_view name) const;
    /// Every live object (for queries); roots and children alike.
    template <class F> void ForEachObject(F&& f) const {
        for (auto& o : m_Objects)
            if (o && !o->IsDestroying()) f(*o);
    }

    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    /// Called once at the end of every frame (the app's screenshots and scripted input).
    std::function<void()> OnFrameEnd;

    // Used by Object, Component and the loaders.
    Object* NewObject(std::string name);
    void Register(Component& c);
    void Destroy(Object& o, float delay);
    void Destroy(Component& c);
    void DestroyImmediate(Object& o);
    void DestroyImmediate(Component& c);
    /// Wakes and enables a freshly built tree (after its whole document was read).
    void Activate(Object& root);
    void OnActivated(Component& c);

private:
    void LoadProjectSettings();
    void RunStarts();
    void RunFixedSteps(float scaledDelta);
    template <class Hook> void ForEachBehaviour(Hook hook);
    void FlushDestroyed();
    void Teardown(Object& o);
    void TeardownComponent(Component& c);
    void Free(Object& o);

    EngineConfig m_Config;
    std::vector<std::unique_ptr<Object>> m_Objects;
    std::vector<Component*> m_Behaviours;
    std::vector<Ref<Component>> m_PendingStart;
    std::vector<Ref<Object>> m_DestroyQueue;
    std::vector<Ref<Component>> m_ComponentDestroyQueue;
    struct Delayed {
        Ref<Object> object;
        float at;
    };
    std::vector<Delayed> m_DelayedDestroys;
    std::vector<std::unique_ptr<System>> m_Systems;
    RoutineScheduler m_Routines;
    SceneManager m_Scenes;
    float m_FixedAccumulator = 0;
    bool m_QuitRequested = false;
    bool m_HasFreed = false;
};

} // namespace eng
