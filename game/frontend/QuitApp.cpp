#include "game/frontend/QuitApp.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScenePreload.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRoot.h"
#include "game/core/App.h"
#include "game/core/MgrLevel.h"

#include <algorithm>
#include <limits>

namespace {
const char* const ConfirmType = "ConfirmView";

bool IsConfirm(const eng::Component& c) {
    for (const eng::TypeInfo* t = &c.Type(); t; t = t->base)
        if (t->name == ConfirmType) return true;
    return false;
}

/// Any leave-confirmation popup in the scene, whoever opened it.
bool ConfirmExists() {
    bool found = false;
    eng::Engine::Get().ForEachObject([&](eng::Object& o) {
        for (auto& c : o.Components())
            if (!found && IsConfirm(*c)) found = true;
    });
    return found;
}

/// Tells the popup's ConfirmView where its way out leads, through its settings field.
void SetBackLevel(eng::Object& popup, const std::string& level) {
    std::vector<eng::Component*> all;
    popup.GetComponentsInChildren(all, true);
    for (eng::Component* c : all) {
        if (!IsConfirm(*c)) continue;
        const eng::TypeInfo& type = c->Type();
        auto field = std::find_if(type.fields.begin(), type.fields.end(),
                                  [](const eng::FieldInfo& f) { return f.name == "_BackLevelName"; });
        if (field == type.fields.end()) break;
        eng::LoadContext ctx(QuitApp::ConfirmPath);
        field->read(type.self(*c), nlohmann::json(level), ctx);
        return;
    }
    eng::Log::Warning("The leave-confirmation popup has no ConfirmView with _BackLevelName");
}
} // namespace

void QuitApp::OnDemand(std::vector<std::string>& names) {
    names.insert(names.end(), {ConfirmPath});
}

QuitApp::QuitApp() = default;
QuitApp::~QuitApp() = default;

void QuitApp::Describe(eng::Fields<QuitApp>& f) {
    f.Add("_BackType", &QuitApp::_BackType).Add("LevelName", &QuitApp::LevelName);
}

void QuitApp::Update() {
    ShowConfirmWhenReady();
    if (!eng::Input::GetKey(eng::Input::BackKey)) {
        m_Armed = true;
        m_Done = false;
        return;
    }
    if (!m_Armed || m_Done) return;
    m_Done = Act();
}

bool QuitApp::Act() {
    switch (_BackType) {
    case QuitTarget::Quit:
        eng::Log::Info("Back key: quit");
        eng::Engine::Get().RequestQuit();
        return true;
    case QuitTarget::EXP:
        return OpenConfirm();
    case QuitTarget::Defult:
    case QuitTarget::Title:
        return LoadBackScene();
    }
    return true;
}

bool QuitApp::OpenConfirm() {
    if (m_Popup || m_ConfirmLoad || ConfirmExists()) return true;
    if (!eng::Resources::Locate(ConfirmPath, {".json"})) {
        // A child must still get out: without the popup the key leads straight to the way out.
        eng::Log::Error("The leave-confirmation popup template is missing; the back key leaves at once");
        return LoadBackScene();
    }
    m_ConfirmLoad = eng::ScenePreload::StartNames({ConfirmPath});
    // Runs that must not depend on the machine's speed get the popup in this frame.
    if (eng::Engine::Get().Scenes().WaitsForBackgroundWork()) {
        m_ConfirmLoad->Wait();
        ShowConfirmWhenReady();
    }
    return true;
}

void QuitApp::ShowConfirmWhenReady() {
    const bool waits = eng::Engine::Get().Scenes().WaitsForBackgroundWork();
    if (!m_ConfirmLoad || !m_ConfirmLoad->Finished()) return;
    // Its pictures go up a frame's budget at a time, unless the run waits for work.
    if (!m_ConfirmLoad->Install(waits ? std::numeric_limits<std::size_t>::max()
                                      : eng::ScenePreload::FrameBudgetBytes))
        return;
    // The popup's objects hold what they use from here on.
    std::shared_ptr<eng::ScenePreload> loaded = std::move(m_ConfirmLoad);
    auto tmpl = eng::Resources::Load<eng::Template>(ConfirmPath);
    if (!tmpl) {
        eng::Log::Error("The leave-confirmation popup template cannot be read; the back key leaves at once");
        LoadBackScene();
        return;
    }
    eng::UIRoot* root = eng::UIRoot::Find();
    eng::Object* popup = root ? root->AddChild(tmpl) : eng::Instantiate(tmpl);
    if (!popup) return;
    m_Popup = eng::Ref<eng::Object>(popup);
    SetBackLevel(*popup, LevelName);
}

bool QuitApp::LoadBackScene() {
    MgrLevel* level = App::Level();
    if (!level || LevelName.empty()) return true;
    LoadMode mode = LevelName == "newcar" ? LoadMode::LoadingCacheStreamFadeInAsync
                                          : LoadMode::LoadingCacheStreamFadeAsync;
    // A refusal (another change still running) leaves the press waiting: holding the key asks
    // again next frame, and the first accepted request ends it.
    return level->LoadScene(LevelName, 0.5f, mode);
}
