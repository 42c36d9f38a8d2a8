#pragma once
// Handler lists for the widget events of one object, for code that listens to another object's
// events: `UIEventListener::Get(button).Click.Add(this, [this](eng::Object&) { Play(); });`.
// The object receives the events when a touch hits it or one of its children that has no listener
// of its own.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Object;

class UIEventListener : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "UIEventListener";

    /// The listener of `object`, added when it has none.
    static UIEventListener& Get(Object& object);

    /// Pressed and released within the click distance (or released back over the object).
    UIEvent<Object&> Click;
    /// Touch down (true) and up (false) after a press on the object.
    UIEvent<Object&, bool> Press;
    /// The pressing touch moved; the movement in screen pixels since the previous event.
    UIEvent<Object&, Vector2> Drag;
    UIEvent<Object&> DragStart;
    UIEvent<Object&> DragEnd;
    /// A drag of the second object came over this one / left it.
    UIEvent<Object&, Object*> DragOver;
    UIEvent<Object&, Object*> DragOut;

    /// Empties every list.
    void RemoveAllHandlers();
    /// Removes every handler that `owner` added, from every list.
    void RemoveHandlers(const Component* owner);
};

} // namespace eng
