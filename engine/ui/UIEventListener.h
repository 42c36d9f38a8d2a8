#pragma once
// Handler lists for the widget events of one object, for code that listens to another object's
// events: `UIEventListener::Get(button).Click.Add(*this, [this](eng::Object&) { Play(); });`.
// The object receives the events when a touch hits it or one of its children that has no listener
// of its own.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace eng {

class Object;

class UIEventListener : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "UIEventListener";

    /// The listener of `object`, added when it has none.
    static UIEventListener& Get(Object& object);

    /// Pressed and released within the click distance (or released back over the object).
    Event<Object&> Click{"Click"};
    /// Touch down (true) and up (false) after a press on the object.
    Event<Object&, bool> Press{"Press"};
    /// The pressing touch moved; the movement in screen pixels since the previous event.
    Event<Object&, Vector2> Drag{"Drag"};
    Event<Object&> DragStart{"DragStart"};
    Event<Object&> DragEnd{"DragEnd"};
    /// A drag of the second object came over this one / left it.
    Event<Object&, Object*> DragOver{"DragOver"};
    Event<Object&, Object*> DragOut{"DragOut"};

    /// Empties every list.
    void RemoveAllHandlers();
    /// Removes every handler that `owner` added, from every list.
    void RemoveHandlersOf(const Component& owner);
};

} // namespace eng
