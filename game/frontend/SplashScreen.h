#pragma once
// The game's first scene: the studio's logo with its sound sequence, a little drop of the logo,
// then on to "logo". The splash scene's controller.
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/MgrScene.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

class SplashScreen : public MgrScene {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "SplashScreen";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<SplashScreen>& f);

    /// The studio's logo picture.
    eng::Ref<eng::Object> _Plomvy;

    void Start() override;

private:
    eng::Routine Sequence();
};
