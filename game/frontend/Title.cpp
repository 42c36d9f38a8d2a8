/*
 * Runs the title screen: picks the name's language, starts the looping music and the driving
 * animation, and keeps the road under the car. Start schedules ListenToPlay, which attaches
 * OnPlay; OnPlay requests the garage scene and detaches itself. Meanwhile FixedUpdate moves the
 * two pages. m_PlayHandler links these steps: zero means that no click handler is attached.
 */
#include "game/frontend/Title.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/tween/ScaleTween.h"
#include "engine/ui/UIEventListener.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"

namespace {
void Show(eng::Object* object, bool visible) {
    if (object) object->SetActive(visible);
}
} // namespace

void Title::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"index_loop5_kids-having-a-good-time", "index_truck_press"});
}

void Title::Describe(eng::Fields<Title>& f) {
    f.Add("_Page1", &Title::_Page1)
        .Add("_Page2", &Title::_Page2)
        .Add("_Car", &Title::_Car)
        .Add("_Play", &Title::_Play)
        .Add("_Zubo", &Title::_Zubo)
        .Add("_Title_EN", &Title::_Title_EN)
        .Add("_Title_CN", &Title::_Title_CN)
        .Add("_Title_CN2", &Title::_Title_CN2)
        .Add("_Shadow", &Title::_Shadow);
}

bool Title::IsChinese() {
    eng::SystemLanguage language = eng::Platform::Language();
    return language == eng::SystemLanguage::Chinese || language == eng::SystemLanguage::ChineseSimplified;
}

void Title::Start() {
    ShowLanguage();
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("index_loop5_kids-having-a-good-time", true, 1, 1);
    if (eng::Animator* zubo = _Zubo.Get()) zubo->SetBool("IsDriving", true);
    // The delayed call may fire after the scene is gone, so it tests a Ref.
    eng::Ref<Title> self(this);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(PlayLock, [self] {
            if (self) self->ListenToPlay();
        });
}

void Title::ShowLanguage() {
    if (!IsChinese()) {
        Show(_Title_CN.Get(), false);
        Show(_Title_EN.Get(), true);
        return;
    }
    Show(_Title_CN.Get(), true);
    Show(_Title_EN.Get(), false);
    MgrTool* tool = App::Tool();
    if (!tool) return;
    // The delayed calls capture Refs to the two objects, not this, and Show ignores an empty one.
    // Nothing here hides these objects beforehand, so the scene must start with them inactive.
    eng::Ref<eng::Object> line(_Title_CN2.Get()), shadow(_Shadow.Get());
    tool->DelayCall(SecondLineAfter, [line] { Show(line.Get(), true); });
    tool->DelayCall(ShadowAfter, [shadow] { Show(shadow.Get(), true); });
}

void Title::ListenToPlay() {
    eng::Object* play = _Play.Get();
    // A nonzero id means the button already listens; adding again would run OnPlay twice per
    // click.
    if (!play || m_PlayHandler) return;
    m_PlayHandler = eng::UIEventListener::Get(*play).Click.Add(this, [this](eng::Object&) { OnPlay(); });
}

void Title::OnPlay() {
    eng::Object* play = _Play.Get();
    if (!play || !m_PlayHandler) return;
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("index_truck_press", false, 1, 1);
    // The idle scale tween goes first, since it would otherwise work on the same scale as the pop.
    if (auto* idle = play->GetComponent<eng::ScaleTween>()) eng::DestroyImmediate(idle);
    if (MgrTool* tool = App::Tool()) tool->PopScale(play, 0);
    if (MgrLevel* level = App::Level())
        level->LoadScene("newcar", 0.5f, LoadMode::LoadingCacheStreamFadeInAsync);
    eng::UIEventListener::Get(*play).Click.Remove(m_PlayHandler);
    // Zero makes PlayListening false and turns away any further OnPlay call.
    m_PlayHandler = 0;
}

void Title::FixedUpdate() {
    Leapfrog(_Page1.Get());
    Leapfrog(_Page2.Get());
}

void Title::Leapfrog(eng::Object* page) {
    eng::Object* car = _Car.Get();
    if (!page || !car) return;
    float pageX = page->GetTransform().LocalPosition().x;
    // With the page at 0 and the car at 161, the gap of 161 exceeds 160 and the page jumps to 218,
    // 57 ahead of the car. A page moves one step at most per call, and its y and z are set to 0.
    if (car->GetTransform().LocalPosition().x - pageX > PageBehind)
        page->GetTransform().SetLocalPosition({pageX + PageStep, 0, 0});
}
