#pragma once
// The "title" scene: the game's name in English or Chinese, music, the car driving along an endless
// road (two background pages leapfrogging each other) and the play button into the garage, which
// only listens from 3 s on.
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/core/MgrScene.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
class Object;
} // namespace eng

class Title : public MgrScene {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "Title";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Title>& f);

    /// A page is moved on once the car is this far past it...
    static constexpr float PageBehind = 160;
    /// ...by the width of both pages.
    static constexpr float PageStep = 218;
    /// Seconds before the play button listens.
    static constexpr float PlayLock = 3;
    /// Seconds after the Chinese title until its second line, and until its shadow.
    static constexpr float SecondLineAfter = 1;
    static constexpr float ShadowAfter = 1.5f;

    eng::Ref<eng::Object> _Page1, _Page2;
    eng::Ref<eng::Object> _Car;
    eng::Ref<eng::Object> _Play;
    eng::Ref<eng::Animator> _Zubo;
    eng::Ref<eng::Object> _Title_EN, _Title_CN, _Title_CN2, _Shadow;

    /// The device language counts as Chinese ("Chinese" or "ChineseSimplified").
    static bool IsChinese();

    void Start() override;
    void FixedUpdate() override;

    /// True once the play button listens (and until it was clicked).
    bool PlayListening() const { return m_PlayHandler != 0; }

private:
    void ShowLanguage();
    void ListenToPlay();
    void OnPlay();
    void Leapfrog(eng::Object* page);

    int m_PlayHandler = 0;
};
