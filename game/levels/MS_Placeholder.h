#pragma once
// Controller of a stand-in scene for a screen that is still to come (the garage): it uncovers the
// screen, which the change into it left white, and plays its music.
#include "engine/core/Fields.h"
#include "game/core/MgrScene.h"

#include <string>

class MS_Placeholder : public MgrScene {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "MS_Placeholder";
    static void Describe(eng::Fields<MS_Placeholder>& f);

    /// Keyed looping music at volume 0.2; none when empty.
    std::string _Music;

    void Start() override;
};
