/*
 * Turns each frame's touches into finger-down, drag and finger-up events. Process compares the
 * touches with the state kept per finger id, and TrackDrag decides when a movement becomes a drag.
 * Fingers, listeners and the drag threshold live in one shared State, which Reset replaces whole.
 * A dragging finger's events come in the order Begin, Moves, End, then up.
 */
#include "engine/input/Gestures.h"

#include "engine/core/Event.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <memory>

namespace eng {

namespace {

using FingerHandler = std::function<void(const FingerEvent&)>;
using DragHandler = std::function<void(const DragEvent&)>;

struct FingerState {
    // lastDrag is where the latest drag event left the finger; the next delta is measured from it.
    Vector2 position, start, lastDrag;
    bool dragging = false;
};

struct State {
    std::map<int, FingerState> fingers;
    Event<const FingerEvent&> fingerDown{"Gestures FingerDown"};
    Event<const FingerEvent&> fingerUp{"Gestures FingerUp"};
    Event<const DragEvent&> drag{"Gestures Drag"};
    // Negative means not set: DragThreshold then derives one from the screen height.
    float dragThreshold = -1;
};

// Built on first use, so callers don't depend on the order in which statics are initialised; held
// by pointer so that Reset can swap it.
std::unique_ptr<State>& StatePtr() {
    static std::unique_ptr<State> s = std::make_unique<State>();
    return s;
}

State& S() {
    return *StatePtr();
}

FingerEvent MakeFingerEvent(const Touch& t, bool stationary) {
    FingerEvent e;
    e.finger = t.fingerId;
    e.position = t.position;
    e.startPosition = t.startPosition;
    e.duration = t.phase == TouchPhase::Began ? 0 : t.duration;
    e.stationary = stationary;
    return e;
}

DragEvent MakeDragEvent(int finger, DragPhase phase, const FingerState& f, Vector2 delta) {
    DragEvent e;
    e.finger = finger;
    e.phase = phase;
    e.position = f.position;
    e.startPosition = f.start;
    e.delta = delta;
    return e;
}

// Sends Begin once the finger is far enough from where it went down, then Move on each movement.
void TrackDrag(int finger, FingerState& f) {
    if (!f.dragging) {
        // Moving exactly the threshold is not a drag yet. Once dragging is set, returning to the
        // start doesn't undo it.
        if (Vector2::Distance(f.position, f.start) <= Gestures::DragThreshold()) return;
        f.dragging = true;
        f.lastDrag = f.position;
        // Begin carries the whole way so far. With a threshold of 10, a finger going from x 100 to
        // 112 begins with a delta of 12; a Move to 115 adds 3, which makes the total of 15.
        S().drag.Raise(MakeDragEvent(finger, DragPhase::Begin, f, f.position - f.start));
        return;
    }
    if (f.position == f.lastDrag) return;
    Vector2 delta = f.position - f.lastDrag;
    f.lastDrag = f.position;
    S().drag.Raise(MakeDragEvent(finger, DragPhase::Move, f, delta));
}

} // namespace

int Gestures::FingerCount() {
    return int(S().fingers.size());
}
bool Gestures::IsFingerDown(int finger) {
    return S().fingers.contains(finger);
}

// An unknown finger gives a default Vector2; IsFingerDown tells the two cases apart.
Vector2 Gestures::FingerPosition(int finger) {
    auto it = S().fingers.find(finger);
    return it == S().fingers.end() ? Vector2{} : it->second.position;
}

std::vector<int> Gestures::FingersDown() {
    std::vector<int> out;
    for (auto& [id, f] : S().fingers)
        out.push_back(id);
    return out;
}

void Gestures::SetDragThreshold(float pixels) {
    S().dragThreshold = pixels;
}

float Gestures::DragThreshold() {
    float t = S().dragThreshold;
    // A 1080-pixel-high screen gives 10.8 pixels; below 400 the floor of 4 holds.
    return t >= 0 ? t : std::max(4.0f, Input::ScreenSize().y * 0.01f);
}

GestureListenerId Gestures::AddFingerDown(Component& owner, FingerHandler handler) {
    return S().fingerDown.Add(owner, std::move(handler));
}
GestureListenerId Gestures::AddFingerUp(Component& owner, FingerHandler handler) {
    return S().fingerUp.Add(owner, std::move(handler));
}
GestureListenerId Gestures::AddDrag(Component& owner, DragHandler handler) {
    return S().drag.Add(owner, std::move(handler));
}

void Gestures::Remove(GestureListenerId id) {
    // Handler ids are unique across events: only the one holding it changes.
    State& s = S();
    s.fingerDown.Remove(id);
    s.fingerUp.Remove(id);
    s.drag.Remove(id);
}

void Gestures::RemoveAll(const Component& owner) {
    State& s = S();
    s.fingerDown.RemoveAll(owner);
    s.fingerUp.RemoveAll(owner);
    s.drag.RemoveAll(owner);
}

int Gestures::ListenerCount() {
    const State& s = S();
    return int(s.fingerDown.Count() + s.fingerUp.Count() + s.drag.Count());
}

void Gestures::Process() {
    State& s = S();
    // Fingers the input no longer knows (a reset) are dropped quietly.
    std::erase_if(s.fingers, [](auto& entry) { return !Input::FindTouch(entry.first); });

    for (const Touch& t : Input::Touches()) {
        int id = t.fingerId;
        switch (t.phase) {
        case TouchPhase::Began: {
            FingerState f;
            f.position = f.start = f.lastDrag = t.position;
            // Stored before the event goes out, so listeners that ask already find the finger
            // down.
            s.fingers[id] = f;
            s.fingerDown.Raise(MakeFingerEvent(t, true));
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            // A finger may turn up here without its Began, for instance after Reset. It is taken
            // in from its original start position and raises no down event.
            auto [it, fresh] = s.fingers.try_emplace(id);
            if (fresh) it->second.start = it->second.lastDrag = t.startPosition;
            it->second.position = t.position;
            TrackDrag(id, it->second);
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            auto it = s.fingers.find(id);
            if (it == s.fingers.end()) break;
            // Copied because erasing the entry invalidates the iterator, and the drag still has to
            // be completed.
            FingerState f = it->second;
            // The lifted finger no longer counts while its up event goes round.
            s.fingers.erase(it);
            f.position = t.position;
            // A quick swipe may end in the frame it first moves: it is still a drag, begun and ended.
            TrackDrag(id, f);
            // TrackDrag has just brought lastDrag up to the final position, so this delta is zero.
            if (f.dragging) s.drag.Raise(MakeDragEvent(id, DragPhase::End, f, f.position - f.lastDrag));
            s.fingerUp.Raise(MakeFingerEvent(t, !f.dragging));
            break;
        }
        }
    }
}

// Listeners go too, along with a threshold that was set, so both have to be registered again
// afterwards.
void Gestures::Reset() {
    StatePtr() = std::make_unique<State>();
}

} // namespace eng
