#pragma once
// How a scene change looks: fades, the "Loading" scene in between, bundles. Values as the content
// names them.
#include "engine/core/Fields.h"

enum class LoadMode {
    Default = 0,
    FadeAsync = 1,
    StreamAsync = 2,
    StreamFadeAsync = 3,
    LoadingFadeAsync = 4,
    LoadingStreamFadeAsync = 5,
    LoadingCacheStreamFadeAsync = 6,
    LoadingCacheStreamFadeInAsync = 7,
};

const eng::EnumTable& EnumNames(LoadMode);
