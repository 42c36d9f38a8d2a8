#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/Files.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cassert>
#include <nlohmann/json.hpp>

namespace eng {

namespace {
Engine* g_Engine = nullptr;
// Longest stretch of game time one frame may cover; a stall does not turn into a burst of steps.
constexpr float MaxFrameDelta = 0.333f;
} // namespace

Engine::Engine(EngineConfig config) : m_Config(std::move(config)) {
    assert(!g_Engine && "only one engine at a time");
    g_Engine = this;
    Time::s = Time::State{};
    Time::PublishTime();
    FrameStats::Reset();
    Random::Seed(m_Config.seed);
    if (!m_Config.contentDir.empty()) Resources::SetContentDir(m_Config.contentDir);
    if (!m_Config.dataDir.empty()) Platform::SetDataDir(m_Config.dataDir);
    RegisterTemplateLoader();
    LoadProjectSettings();
    m_Scenes.SceneLoaded.Add([this](Scene&) {
        for (auto& s : m_Systems)
            s->SceneBuilt();
    });
}

void Engine::LoadProjectSettings() {
    // content/Project.json: {"firstScene": "splash", "layers": {"8": "Car", ...}}
    auto file = Resources::Locate("Project", {".json"});
    if (!file) return;
    auto text = Files::ReadContentFile(*file);
    auto doc = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("content/Project.json is not a JSON object");
        return;
    }
    if (auto first = doc.find("firstScene"); first != doc.end() && m_Config.firstScene.empty()) {
        if (first->is_string())
            m_Config.firstScene = first->get<std::string>();
        else
            Log::Warning("content/Project.json: \"firstScene\" is not a scene name");
    }
    if (auto layers = doc.find("layers"); layers != doc.end() && layers->is_object())
        for (auto& [index, name] : layers->items())
            if (name.is_string()) Layers::SetName(std::atoi(index.c_str()), name.get<std::string>());
}

Engine::~Engine() {
    // Everything goes, the survivors too; hooks run so components can let go of outside things.
    // A hook may still make an object (a sound stopping plays its tail): count, don't iterate.
    for (size_t i = 0; i < m_Objects.size(); ++i)
        if (Object* o = m_Objects[i].get(); o && !o->Parent()) Teardown(*o);
    m_Objects.clear();
    m_Behaviours.clear();
    // Last added first: drawing and the console let go of their textures before the window's
    // renderer goes, which frees them all.
    while (!m_Systems.empty())
        m_Systems.pop_back();
    HttpRequest::WaitForAll();
    Resources::Clear();
    g_Engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_Engine && "no engine is running");
    return *g_Engine;
}

bool Engine::Exists() {
    return g_Engine != nullptr;
}

void Engine::AddSystem(std::unique_ptr<System> system) {
    m_Systems.push_back(std::move(system));
    std::stable_sort(m_Systems.begin(), m_Systems.end(),
                     [](auto& a, auto& b) { return a->Order() < b->Order(); });
}

Object* Engine::NewObject(std::string name) {
    auto o = std::unique_ptr<Object>(new Object(std::move(name)));
    o->m_Building = true;
    o->m_Slot = m_Objects.size();
    Object* raw = o.get();
    m_Objects.push_back(std::move(o));
    return raw;
}

void Engine::Register(Component& c) {
    c.m_Slot = m_Behaviours.size();
    m_Behaviours.push_back(&c);
}

void Engine::OnActivated(Component& c) {
    Ref<Component> alive(&c);
    if (!c.m_Awoken) {
        c.m_Awoken = true;
        c.Awake();
        if (!alive || !c.m_Object->ActiveInHierarchy()) return;
    }
    if (c.m_Enabled && !c.m_EnabledCalled && !c.m_Gone) {
        c.m_EnabledCalled = true;
        c.OnEnable();
        if (!alive) return;
    }
    if (!c.m_Started) m_PendingStart.emplace_back(&c);
}

void Engine::Activate(Object& root) {
    // Clear the building flag on the whole tree first so hooks see finished objects.
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->m_Building = false;
        for (Transform* ch : o->m_Transform.Children())
            stack.push_back(&ch->GetObject());
    }
    Object* p = root.Parent();
    root.m_ActiveInHierarchy = false;
    root.UpdateActiveInHierarchy(p ? p->ActiveInHierarchy() : true);
}

void Engine::RunStarts() {
    while (!m_PendingStart.empty()) {
        auto pending = std::move(m_PendingStart);
        m_PendingStart.clear();
        for (auto& ref : pending) {
            Component* c = ref.Get();
            if (!c || c->m_Started || !c->IsActiveAndEnabled()) continue;
            c->m_Started = true;
            c->Start();
        }
    }
}

template <class Hook> void Engine::ForEachBehaviour(Hook hook) {
    size_t n = m_Behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_Behaviours[i];
        if (c && c->m_Started && c->IsActiveAndEnabled()) hook(*c);
    }
}

void Engine::RunFixedSteps(float scaledDelta) {
    m_FixedAccumulator += scaledDelta;
    // Tolerance so that 0.02 s frames give exactly one step each despite float sums.
    while (m_FixedAccumulator >= Time::FixedDeltaTime - 1e-5f) {
        m_FixedAccumulator -= Time::FixedDeltaTime;
        Time::s.inFixed = true;
        ForEachBehaviour([](Component& c) { c.FixedUpdate(); });
        for (auto& s : m_Systems)
            s->FixedStep(Time::FixedDeltaTime);
        Time::s.inFixed = false;
        RunStarts();
    }
}

void Engine::Frame(float realDelta) {
    FrameStats::BeginFrame();
    if (realDelta < 0) realDelta = 0;
    float unscaled = std::min(realDelta, MaxFrameDelta);
    float scaled = unscaled * Time::s.scale;
    Time::s.frame++;
    Time::s.unscaledDelta = realDelta;
    Time::s.deltaTime = scaled;
    Time::s.time += scaled;
    Time::PublishTime();
    Time::s.realTime += realDelta;

    // A scene built at the end of the last frame starts before this frame's touches go out to it.
    RunStarts();
    for (auto& s : m_Systems)
        s->BeginFrame();
    m_Scenes.ProcessPending();
    RunStarts();
    RunFixedSteps(scaled);
    RunStarts();
    ForEachBehaviour([](Component& c) { c.Update(); });
    m_Routines.ResumeFrame();
    RunStarts();
    ForEachBehaviour([](Component& c) { c.LateUpdate(); });
    // A frame that ends by building a scene does not draw: the screen keeps its last picture (the
    // old scene, or "Loading" under the fade) for that one frame, and building is all its work.
    if (!m_Scenes.ActivatesAtFrameEnd())
        for (auto& s : m_Systems)
            s->Render();
    m_Routines.ResumeEndOfFrame();
    for (auto& s : m_Systems)
        s->EndFrame();
    if (OnFrameEnd) OnFrameEnd();

    for (size_t i = 0; i < m_DelayedDestroys.size();) {
        Delayed& d = m_DelayedDestroys[i];
        if (!d.object) {
            m_DelayedDestroys.erase(m_DelayedDestroys.begin() + long(i));
        } else if (Time::s.time + 1e-5f >= d.at) {
            Object* o = d.object.Get();
            m_DelayedDestroys.erase(m_DelayedDestroys.begin() + long(i));
            Destroy(*o, 0);
        } else {
            ++i;
        }
    }
    FlushDestroyed();
    // A scene loaded in the background is built once this frame was drawn: its first drawn frame
    // does not also carry building it.
    m_Scenes.ActivateAllowed();
    static const std::string NoScene = "none";
    FrameStats::EndFrame(m_Scenes.ActiveScene() ? m_Scenes.ActiveScene()->Name() : NoScene);
}

void Engine::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        Frame(dt);
}

void Engine::RunFor(float seconds, float dt) {
    float end = Time::TimeSinceStart() + seconds - 1e-5f;
    while (Time::TimeSinceStart() < end && !m_QuitRequested)
        Frame(dt);
}

Object* Engine::FindObject(std::string_view name) const {
    for (auto& o : m_Objects)
        if (o && !o->IsDestroying() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    return nullptr;
}

void Engine::Destroy(Object& o, float delay) {
    if (o.m_Destroying) return;
    if (delay > 0) {
        m_DelayedDestroys.push_back({Ref<Object>(&o), Time::s.time + delay});
        return;
    }
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* cur = stack.back();
        stack.pop_back();
        cur->m_Destroying = true;
        for (Transform* ch : cur->m_Transform.Children())
            stack.push_back(&ch->GetObject());
    }
    m_DestroyQueue.emplace_back(&o);
}

void Engine::Destroy(Component& c) {
    if (c.m_Destroying) return;
    c.m_Destroying = true;
    m_ComponentDestroyQueue.emplace_back(&c);
}

void Engine::TeardownComponent(Component& c) {
    if (c.m_Gone) return;
    m_Routines.StopAll(c);
    if (c.m_EnabledCalled) {
        c.m_EnabledCalled = false;
        c.OnDisable();
    }
    c.m_Gone = true;
    if (c.m_Awoken) c.OnDestroy();
    m_Routines.StopAll(c);
    if (c.m_Slot < m_Behaviours.size() && m_Behaviours[c.m_Slot] == &c) m_Behaviours[c.m_Slot] = nullptr;
    c.m_Life.reset();
    m_HasFreed = true;
}

void Engine::Teardown(Object& o) {
    o.m_Destroying = true;
    // Children first, then this object's components in reverse order of adding.
    auto children = o.m_Transform.Children();
    for (Transform* ch : children)
        Teardown(ch->GetObject());
    for (size_t i = o.m_Components.size(); i-- > 0;)
        TeardownComponent(*o.m_Components[i]);
    o.m_ActiveInHierarchy = false;
}

void Engine::Free(Object& o) {
    auto children = o.m_Transform.Children();
    for (Transform* ch : children)
        Free(ch->GetObject());
    if (Transform* p = o.m_Transform.Parent()) std::erase(p->m_Children, &o.m_Transform);
    o.m_Transform.m_Parent = nullptr;
    o.m_Life.reset();
    size_t slot = o.m_Slot;
    if (slot < m_Objects.size() && m_Objects[slot].get() == &o) m_Objects[slot].reset();
    m_HasFreed = true;
}

void Engine::DestroyImmediate(Object& o) {
    Teardown(o);
    Free(o);
}

void Engine::DestroyImmediate(Component& c) {
    TeardownComponent(c);
    Object& o = *c.m_Object;
    std::erase_if(o.m_Components, [&c](auto& p) { return p.get() == &c; });
    ++Object::s_ComponentSetVersion;
}

void Engine::FlushDestroyed() {
    // Destroying can queue more destruction (OnDestroy hooks); keep going until it settles.
    while (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty()) {
        auto comps = std::move(m_ComponentDestroyQueue);
        m_ComponentDestroyQueue.clear();
        for (auto& ref : comps)
            if (Component* c = ref.Get()) DestroyImmediate(*c);
        auto objs = std::move(m_DestroyQueue);
        m_DestroyQueue.clear();
        for (auto& ref : objs)
            if (Object* o = ref.Get()) DestroyImmediate(*o);
    }
    if (!m_HasFreed) return;
    m_HasFreed = false;
    std::erase_if(m_Objects, [](auto& p) { return !p; });
    for (size_t i = 0; i < m_Objects.size(); ++i)
        m_Objects[i]->m_Slot = i;
    std::erase(m_Behaviours, nullptr);
    for (size_t i = 0; i < m_Behaviours.size(); ++i)
        m_Behaviours[i]->m_Slot = i;
}

} // namespace eng
