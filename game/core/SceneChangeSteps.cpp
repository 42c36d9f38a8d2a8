/*
 * Looks up the steps of a load mode in a switch, then corrects the scene source for builds without
 * bundles.
 */
#include "game/core/SceneChangeSteps.h"

SceneChangeSteps SceneChangeSteps::For(LoadMode mode, bool bundles) {
    using enum SceneFetch;
    // A value that matches no case keeps these defaults: a built-in scene with no fades.
    SceneChangeSteps s;
    switch (mode) {
    case LoadMode::Default:
        s = {false, false, BuiltIn, false};
        break;
    case LoadMode::FadeAsync:
        s = {true, false, BuiltIn, true};
        break;
    case LoadMode::StreamAsync:
        s = {false, false, Download, false};
        break;
    case LoadMode::StreamFadeAsync:
        s = {true, false, Download, true};
        break;
    case LoadMode::LoadingFadeAsync:
        s = {true, true, BuiltIn, true};
        break;
    case LoadMode::LoadingStreamFadeAsync:
        s = {true, true, Download, true};
        break;
    case LoadMode::LoadingCacheStreamFadeAsync:
        s = {true, true, Cached, true};
        break;
    case LoadMode::LoadingCacheStreamFadeInAsync:
        s = {true, true, Cached, false};
        break;
    }
    // Only the source changes: LoadingCacheStreamFadeAsync becomes {true, true, BuiltIn, true},
    // the same steps as LoadingFadeAsync.
    if (!bundles) s.fetch = BuiltIn;
    return s;
}
