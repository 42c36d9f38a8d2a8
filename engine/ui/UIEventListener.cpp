/*
 * Finds or creates an object's listener component and empties its handler lists, either entirely
 * or for one owner.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/Object.h"

namespace eng {

UIEventListener& UIEventListener::Get(Object& object) {
    if (auto* l = object.GetComponent<UIEventListener>()) return *l;
    return *object.AddComponent<UIEventListener>();
}

void UIEventListener::RemoveAllHandlers() {
    Click.Clear();
    Press.Clear();
    Drag.Clear();
    DragStart.Clear();
    DragEnd.Clear();
    DragOver.Clear();
    DragOut.Clear();
}

// The lists are named one by one here and in RemoveAllHandlers, so a new event must be added to
// both.
void UIEventListener::RemoveHandlersOf(const Component& owner) {
    Click.RemoveAll(owner);
    Press.RemoveAll(owner);
    Drag.RemoveAll(owner);
    DragStart.RemoveAll(owner);
    DragEnd.RemoveAll(owner);
    DragOver.RemoveAll(owner);
    DragOut.RemoveAll(owner);
}

} // namespace eng
