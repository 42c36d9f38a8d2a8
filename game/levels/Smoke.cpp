/*
 * Holds back an object's particle effect for one second in a scene whose controller is MS_Exp and
 * destroys the object in MS_NewCar; in other scenes it does nothing.
 */
#include "game/levels/Smoke.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/App.h"
#include "game/core/MgrScene.h"
#include "game/core/MgrTool.h"

void Smoke::Awake() {
    MgrScene* scene = App::CurrentScene();
    const std::string& controller = scene ? scene->Type().name : std::string();
    if (controller == "MS_Exp") {
        auto* particles = GetObject().GetComponentInChildren<eng::ParticleSystem>(true);
        MgrTool* tool = App::Tool();
        if (!particles || !tool) return;
        particles->SetEmissionEnabled(false);
        eng::Ref<eng::ParticleSystem> handle(particles);
        // The particle system may be gone within that second, so the handle is tested again.
        tool->DelayCall(1, [handle] {
            if (eng::ParticleSystem* p = handle.Get()) p->SetEmissionEnabled(true);
        });
    } else if (controller == "MS_NewCar") {
        eng::Destroy(&GetObject());
    }
}
