#pragma once
// The visibility relay: handlers run when the object's renderer comes into view of a camera and
// when it is seen by none any more.
#include "engine/core/Component.h"
#include "game/levels/HandlerList.h"

namespace eng {
class Object;
}

class VisibleEvent : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "VisibleEvent";

    HandlerList<> Event_BecameVisible;
    HandlerList<> Event_BecameInvisible;

    /// The relay on `object`, added when it has none; nullptr only for a null object.
    static VisibleEvent* Attach(eng::Object* object);
    static VisibleEvent* Attach(eng::Object& object) { return Attach(&object); }

    /// Called by the drawing when a renderer of this object enters or leaves every camera's view.
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    /// Once the game is quitting the relay switches itself off, so nothing reacts to the teardown.
    bool Quitting();
};
