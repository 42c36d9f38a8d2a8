/*
 * Binds the key `_Colors` to the list of scatter colours.
 */
#include "game/factory/SubColor.h"

#include "engine/core/FieldCodecs.h"

void SubColor::Describe(eng::Fields<SubColor>& f) {
    f.Add("_Colors", &SubColor::_Colors);
}
