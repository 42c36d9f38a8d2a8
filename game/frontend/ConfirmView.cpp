/*
 * Asks for a yes or no while game time stands still. Start picks the language, stops time and
 * connects the two buttons. Closing, confirming and destruction all go through Resume, so time
 * runs again whichever way the view ends; confirming also loads the scene named in
 * `_BackLevelName`.
 */
#include "game/frontend/ConfirmView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/ui/UIEventListener.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"

void ConfirmView::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"button_press"});
}

void ConfirmView::Describe(eng::Fields<ConfirmView>& f) {
    f.Add("_Chinese", &ConfirmView::_Chinese)
        .Add("_English", &ConfirmView::_English)
        .Add("closeButton", &ConfirmView::closeButton)
        .Add("trueButton", &ConfirmView::trueButton)
        .Add("_BackLevelName", &ConfirmView::_BackLevelName);
}

namespace {

// Every language other than these two gets the English texts.
bool ChineseDevice() {
    eng::SystemLanguage l = eng::Platform::Language();
    return l == eng::SystemLanguage::Chinese || l == eng::SystemLanguage::ChineseSimplified;
}

void PlayPress() {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("button_press", 1, 1);
}

} // namespace

ConfirmView* ConfirmView::Find() {
    ConfirmView* found = nullptr;
    eng::Engine::Get().ForEachObject([&](eng::Object& o) {
        // The first live view wins; the walk still visits the remaining objects.
        if (!found && !o.IsDestroying())
            if (auto* view = o.GetComponent<ConfirmView>(); view && !view->IsDestroying()) found = view;
    });
    return found;
}

void ConfirmView::Start() {
    const bool chinese = ChineseDevice();
    if (_Chinese) _Chinese->SetActive(chinese);
    if (_English) _English->SetActive(!chinese);
    eng::Time::SetTimeScale(0);
    m_Paused = true;
    if (closeButton)
        eng::UIEventListener::Get(*closeButton).Click.Add(this, [this](eng::Object&) { OnClose(); });
    if (trueButton)
        eng::UIEventListener::Get(*trueButton).Click.Add(this, [this](eng::Object&) { OnConfirm(); });
}

void ConfirmView::OnDestroy() {
    // Covers a view removed without a button press, which would otherwise leave time stopped.
    Resume();
}

void ConfirmView::Resume() {
    // A button resumes first and OnDestroy follows later; the flag keeps that second call from
    // overwriting a time scale set in between.
    if (!m_Paused) return;
    m_Paused = false;
    // Sets normal speed, not the scale that held before Start.
    eng::Time::SetTimeScale(1);
}

void ConfirmView::OnClose() {
    PlayPress();
    Resume();
    eng::Destroy(&GetObject());
}

void ConfirmView::OnConfirm() {
    PlayPress();
    Resume();
    // Only the "newcar" scene gets the FadeIn mode.
    LoadMode mode = _BackLevelName == "newcar" ? LoadMode::LoadingCacheStreamFadeInAsync
                                               : LoadMode::LoadingCacheStreamFadeAsync;
    if (MgrLevel* level = App::Level()) level->LoadScene(_BackLevelName, 0, mode);
    eng::Destroy(&GetObject());
}
