#pragma once
// What one scene change does, decoded from its LoadMode and whether the build keeps scenes in
// bundles: MgrLevel runs one routine that follows these steps.
#include "game/core/LoadMode.h"

/// Where the destination scene comes from.
enum class SceneFetch {
    BuiltIn,  // the scenes packaged with the game
    Download, // its bundle file, fetched fresh
    Cached,   // its bundle file through the bundle cache, loaded with activation held
};

struct SceneChangeSteps {
    /// Cover the screen before the first switch.
    bool fadeOut = false;
    /// Show the scene "Loading" between the two scenes.
    bool viaLoading = false;
    SceneFetch fetch = SceneFetch::BuiltIn;
    /// Uncover the destination once it is shown (otherwise its controller does).
    bool fadeInAtEnd = false;

    /// The steps of `mode`; a build without bundles takes every scene from the built-in ones.
    static SceneChangeSteps For(LoadMode mode, bool bundles);
};
