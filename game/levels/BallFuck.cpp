/*
 * Turns off contacts between its own colliders and those of other holders in the scene at start,
 * then hands its parts to the leash helper on each update.
 */
#include "game/levels/BallFuck.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/levels/Leash.h"

void BallFuck::Describe(eng::Fields<BallFuck>& f) {
    f.Add("_Fucks", &BallFuck::_Fucks);
}

void BallFuck::Start() {
    std::vector<eng::Collider2D*> own = eng::Physics2D::CollidersInChildren(GetObject(), true);
    eng::Engine::Get().ForEachObject([&](eng::Object& o) {
        // The object itself is skipped, so contacts within one bunch are left as they are.
        if (&o == &GetObject() || o.GetScene() != GetObject().GetScene() || !o.GetComponent<BallFuck>())
            return;
        for (eng::Collider2D* theirs : eng::Physics2D::CollidersInChildren(o, true))
            for (eng::Collider2D* mine : own)
                eng::Physics2D::IgnoreCollision(*mine, *theirs, true);
    });
}

void BallFuck::Update() {
    leash::KeepNear(GetObject(), _Fucks, Limit, Back);
}
