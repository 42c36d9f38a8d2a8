/*
 * Registers the component's one stored field, its reference to a Water.
 */
#include "game/levels/WateOrder.h"

#include "engine/core/FieldCodecs.h"
#include "game/levels/Water.h"

void WateOrder::Describe(eng::Fields<WateOrder>& f) {
    f.Add("_Water", &WateOrder::_Water);
}
