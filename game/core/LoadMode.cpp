/*
 * Pairs each load mode's number with its name in content.
 */
#include "game/core/LoadMode.h"

// The argument only selects the overload; its value is not read. Numbers here must match the enum.
const eng::EnumTable& EnumNames(LoadMode) {
    static const eng::EnumTable t{{0, "Default"},
                                  {1, "FadeAsync"},
                                  {2, "StreamAsync"},
                                  {3, "StreamFadeAsync"},
                                  {4, "LoadingFadeAsync"},
                                  {5, "LoadingStreamFadeAsync"},
                                  {6, "LoadingCacheStreamFadeAsync"},
                                  {7, "LoadingCacheStreamFadeInAsync"}};
    return t;
}
