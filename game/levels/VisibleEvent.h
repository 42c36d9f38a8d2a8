#pragma once
// The visibility relay: handlers run when the object's renderer comes into view of a camera and
// when it is seen by none any more.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Object;
}

class VisibleEvent : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "VisibleEvent";

    // Every handler runs, in the order added; one that throws is logged and the rest still run.
    eng::Event<> Event_BecameVisible{"Event_BecameVisible"};
    eng::Event<> Event_BecameInvisible{"Event_BecameInvisible"};

    /// The relay on `object`, added when it has none; nullptr only for a null object.
    static VisibleEvent* Attach(eng::Object* object);
    static VisibleEvent* Attach(eng::Object& object) { return Attach(&object); }

    /// Called by the drawing when a renderer of this object enters or leaves every camera's view.
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    /// Once the game is quitting the relay switches itself off (and says so), so nothing reacts to
    /// the teardown.
    bool SwitchOffWhenQuitting();
};
