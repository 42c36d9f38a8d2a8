/*
 * Pulls stray parts back toward their owner every frame through leash::KeepNear.
 */
#include "game/levels/Fuck.h"

#include "engine/core/FieldCodecs.h"
#include "game/levels/Leash.h"

void Fuck::Describe(eng::Fields<Fuck>& f) {
    f.Add("_Fucks", &Fuck::_Fucks);
}

void Fuck::Update() {
    leash::KeepNear(GetObject(), _Fucks, Limit, Back);
}
