#pragma once
// The level select: level cards on a paged grid with page dots, and its own music. The first card
// chosen wins; the others stop reacting until the scene changes.
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/MgrScene.h"

#include <string>
#include <vector>

class Grid;
class Points;

class MS_SE : public MgrScene {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "MS_SE";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<MS_SE>& f);

    static constexpr const char* MusicName = "90_loop4_kids-having-a-good-time_0014";
    static constexpr float MusicVolume = 0.2f;

    /// False once a level was chosen.
    bool _isCanOnClick = true;
    /// The card grid and its dots; the dots are built once the grid holds its cards.
    eng::Ref<Grid> _Grid;
    eng::Ref<Points> _Points;

    /// The scene's level controller; nullptr outside the level select.
    static MS_SE* Current();

    void Start() override;

private:
    eng::Routine BuildDots();
};
