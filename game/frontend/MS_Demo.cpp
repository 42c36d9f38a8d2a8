/*
 * Moves a demo scene on to the next one: Start plans a delayed call, which asks MgrLevel for the
 * change and logs a warning if it is refused.
 */
#include "game/frontend/MS_Demo.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Ref.h"
#include "game/core/App.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"

void MS_Demo::Describe(eng::Fields<MS_Demo>& f) {
    f.Add("_NextScene", &MS_Demo::_NextScene)
        .Add("_Wait", &MS_Demo::_Wait)
        .Add("_Delay", &MS_Demo::_Delay)
        .Add("_Mode", &MS_Demo::_Mode);
}

void MS_Demo::Start() {
    if (_NextScene.empty()) return;
    eng::Ref<MS_Demo> self(this);
    App::Tool()->DelayCall(_Wait, [self] {
        // Tested again because the object can be gone once the wait is over.
        if (!self || self->_NextScene.empty()) return;
        if (!App::Level()->LoadScene(self->_NextScene, self->_Delay, self->_Mode))
            App::LogWarning("Demo: the change to " + self->_NextScene + " was refused");
    });
}
