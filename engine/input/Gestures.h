#pragma once
// The touch-gesture recognizer: which fingers are down and where, finger-down and finger-up events,
// and drags, sent to every listener that registered for them.
//
// A listener belongs to a component and follows the rules of the engine's one event type
// (engine/core/Event.h): never called once its component or object is marked for destruction, one
// added while an event goes round waits for the next. Listeners are called whether or not their
// component is enabled;
// a component that should only hear events while enabled registers in OnEnable and removes itself in
// OnDisable. Events are sent at the start of each frame, before any update, in finger order.
#include "engine/core/Event.h"
#include "engine/input/GestureEvents.h"

#include <functional>
#include <vector>

namespace eng {

class Component;

using GestureListenerId = EventHandlerId;

class Gestures {
public:
    /// Fingers on the screen now (the ones that lifted this frame are no longer counted).
    static int FingerCount();
    static bool IsFingerDown(int finger);
    /// Pixels, y up; (0, 0) when the finger is not down.
    static Vector2 FingerPosition(int finger);
    /// Ids of the fingers on the screen, in ascending order.
    static std::vector<int> FingersDown();

    /// Pixels a finger must move from where it went down before its drag begins. By default 1% of the
    /// screen height (at least 4 pixels); a negative value restores the default.
    static void SetDragThreshold(float pixels);
    static float DragThreshold();

    static GestureListenerId AddFingerDown(Component& owner, std::function<void(const FingerEvent&)> handler);
    static GestureListenerId AddFingerUp(Component& owner, std::function<void(const FingerEvent&)> handler);
    static GestureListenerId AddDrag(Component& owner, std::function<void(const DragEvent&)> handler);
    /// The same with a member function of the owner: `Gestures::AddFingerDown(*this, &Car::OnFingerDown)`.
    template <class T>
    static GestureListenerId AddFingerDown(T& owner, void (T::*method)(const FingerEvent&)) {
        return AddFingerDown(owner, [o = &owner, method](const FingerEvent& e) { (o->*method)(e); });
    }
    template <class T> static GestureListenerId AddFingerUp(T& owner, void (T::*method)(const FingerEvent&)) {
        return AddFingerUp(owner, [o = &owner, method](const FingerEvent& e) { (o->*method)(e); });
    }
    template <class T> static GestureListenerId AddDrag(T& owner, void (T::*method)(const DragEvent&)) {
        return AddDrag(owner, [o = &owner, method](const DragEvent& e) { (o->*method)(e); });
    }
    static void Remove(GestureListenerId id);
    /// Removes every listener of `owner`.
    static void RemoveAll(const Component& owner);
    /// Live listeners (for tests and the console).
    static int ListenerCount();

    /// Reads this frame's touches and sends the events (the gesture system calls this each frame).
    static void Process();
    /// Forgets every finger and listener (a new engine).
    static void Reset();
};

} // namespace eng
