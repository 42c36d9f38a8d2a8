/*
 * Runs a two-look button that opens once and then changes the scene. A press scales whichever look
 * is current; an accepted click swaps the looks, plays a sound and asks MgrLevel for the next
 * scene. Start and OnClick both call BlockFor, whose m_Blocked flag makes the input handlers
 * return early. m_Closed turns false on the first accepted click and is not set back here, so
 * later clicks request no second load.
 */
#include "game/frontend/Home.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/tween/ScaleTween.h"
#include "engine/ui/TweenAlpha.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"
#include "game/levels/Detection.h"

namespace {
constexpr float PressScale = 1.2f;
constexpr float PressSeconds = 0.2f;
constexpr float OpenSeconds = 0.3f;

eng::Vector3 Uniform(float s) {
    return {s, s, s};
}
} // namespace

void Home::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"button_press"});
}

void Home::Describe(eng::Fields<Home>& f) {
    f.Add("_LockSprite", &Home::_LockSprite)
        .Add("_UnlockSprite", &Home::_UnlockSprite)
        .Add("_NextLevel", &Home::_NextLevel);
}

LoadMode Home::ModeFor(const std::string& scene) {
    return scene == "newcar" ? LoadMode::LoadingCacheStreamFadeInAsync
                             : LoadMode::LoadingCacheStreamFadeAsync;
}

void Home::Start() {
    // Scale 0 hides the open look until ShowOpenLook grows it to 1.
    if (eng::Object* open = _UnlockSprite.Get()) open->GetTransform().SetLocalScale(Uniform(0));
    Detection::PlaceForWideScreen(&GetObject(), DetectionKind::Home);
    BlockFor(StartBlock);
}

void Home::BlockFor(float seconds) {
    m_Blocked = true;
    // Start takes serial 1 and the first accepted click serial 2; a callback still carrying 1
    // would then leave the flag alone.
    int serial = ++m_BlockSerial;
    eng::Ref<Home> self(this);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(seconds, [self, serial] {
            if (self && self->m_BlockSerial == serial) self->m_Blocked = false;
        });
}

eng::Object* Home::VisibleLook() const {
    return m_Closed ? _LockSprite.Get() : _UnlockSprite.Get();
}

void Home::OnPress(bool pressed) {
    if (m_Blocked) return;
    if (eng::Object* look = VisibleLook())
        eng::ScaleTween::Begin(*look, PressSeconds, Uniform(pressed ? PressScale : 1));
}

void Home::OnClick() {
    if (m_Blocked) return;
    // Comes before the m_Closed test, so a click on an already open button also starts a new 0.5 s
    // block.
    BlockFor(ClickBlock);
    if (!m_Closed) return;
    ShowOpenLook();
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("button_press", false, 1, 1);
    // The 0.5 s delay is longer than the 0.3 s opening tweens, which leaves them time to finish.
    if (MgrLevel* level = App::Level()) level->LoadScene(_NextLevel, 0.5f, ModeFor(_NextLevel));
}

void Home::ShowOpenLook() {
    // From here VisibleLook returns the open look, so later presses scale that one.
    m_Closed = false;
    if (eng::Object* open = _UnlockSprite.Get()) {
        open->SetActive(true);
        eng::ScaleTween::Begin(*open, OpenSeconds, Uniform(1));
        eng::TweenAlpha::Begin(*open, OpenSeconds, 1);
        if (MgrTool* tool = App::Tool()) tool->PopScale(open, OpenSeconds);
    }
    // The closed look is shrunk and faded out but stays active.
    if (eng::Object* closed = _LockSprite.Get()) {
        eng::ScaleTween::Begin(*closed, OpenSeconds, Uniform(0));
        eng::TweenAlpha::Begin(*closed, OpenSeconds, 0);
    }
}
