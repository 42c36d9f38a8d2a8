#include "engine/input/Gestures.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>

namespace eng {

namespace {

using FingerHandler = std::function<void(const FingerEvent&)>;
using DragHandler = std::function<void(const DragEvent&)>;
enum class ListenKind { FingerDown, FingerUp, Drag };

struct Listener {
    GestureListenerId id = 0;
    ListenKind kind = ListenKind::FingerDown;
    Ref<Component> owner;
    const Component* ownerKey = nullptr; // for RemoveAll, valid only while `owner` lives
    FingerHandler onFinger;
    DragHandler onDrag;
    bool removed = false;
    bool Callable() const {
        Component* c = owner.Get();
        return !removed && c && !c->IsDestroying() && !c->GetObject().IsDestroying();
    }
};

struct FingerState {
    Vector2 position, start, lastDrag;
    bool dragging = false;
};

struct State {
    std::map<int, FingerState> fingers;
    std::vector<std::shared_ptr<Listener>> listeners;
    GestureListenerId nextId = 1;
    float dragThreshold = -1;
};

State& S() {
    static State s;
    return s;
}

GestureListenerId Add(ListenKind kind, Component& owner, FingerHandler onFinger, DragHandler onDrag) {
    State& s = S();
    auto l = std::make_shared<Listener>();
    l->id = s.nextId++;
    l->kind = kind;
    l->owner.Reset(&owner);
    l->ownerKey = &owner;
    l->onFinger = std::move(onFinger);
    l->onDrag = std::move(onDrag);
    s.listeners.push_back(std::move(l));
    return s.listeners.back()->id;
}

// Handlers may add or remove listeners (or destroy their owners) while an event goes round, so the
// round works on a copy and checks each listener just before calling it.
template <class Event> void Send(ListenKind kind, const Event& e) {
    auto round = S().listeners;
    for (auto& l : round) {
        if (l->kind != kind || !l->Callable()) continue;
        if constexpr (std::is_same_v<Event, DragEvent>)
            l->onDrag(e);
        else
            l->onFinger(e);
    }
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
        if (Vector2::Distance(f.position, f.start) <= Gestures::DragThreshold()) return;
        f.dragging = true;
        f.lastDrag = f.position;
        Send(ListenKind::Drag, MakeDragEvent(finger, DragPhase::Begin, f, f.position - f.start));
        return;
    }
    if (f.position == f.lastDrag) return;
    Vector2 delta = f.position - f.lastDrag;
    f.lastDrag = f.position;
    Send(ListenKind::Drag, MakeDragEvent(finger, DragPhase::Move, f, delta));
}

} // namespace

int Gestures::FingerCount() {
    return int(S().fingers.size());
}
bool Gestures::IsFingerDown(int finger) {
    return S().fingers.contains(finger);
}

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
    return t >= 0 ? t : std::max(4.0f, Input::ScreenSize().y * 0.01f);
}

GestureListenerId Gestures::AddFingerDown(Component& owner, FingerHandler handler) {
    return Add(ListenKind::FingerDown, owner, std::move(handler), {});
}
GestureListenerId Gestures::AddFingerUp(Component& owner, FingerHandler handler) {
    return Add(ListenKind::FingerUp, owner, std::move(handler), {});
}
GestureListenerId Gestures::AddDrag(Component& owner, DragHandler handler) {
    return Add(ListenKind::Drag, owner, {}, std::move(handler));
}

void Gestures::Remove(GestureListenerId id) {
    auto& ls = S().listeners;
    for (auto& l : ls)
        if (l->id == id) l->removed = true;
    std::erase_if(ls, [id](auto& l) { return l->id == id; });
}

void Gestures::RemoveAll(const Component& owner) {
    auto& ls = S().listeners;
    for (auto& l : ls)
        if (l->owner && l->ownerKey == &owner) l->removed = true;
    std::erase_if(ls, [](auto& l) { return l->removed; });
}

int Gestures::ListenerCount() {
    return int(
        std::count_if(S().listeners.begin(), S().listeners.end(), [](auto& l) { return l->Callable(); }));
}

void Gestures::Process() {
    State& s = S();
    std::erase_if(s.listeners, [](auto& l) { return !l->Callable(); });
    // Fingers the input no longer knows (a reset) are dropped quietly.
    std::erase_if(s.fingers, [](auto& entry) { return !Input::FindTouch(entry.first); });

    for (const Touch& t : Input::Touches()) {
        int id = t.fingerId;
        switch (t.phase) {
        case TouchPhase::Began: {
            FingerState f;
            f.position = f.start = f.lastDrag = t.position;
            s.fingers[id] = f;
            Send(ListenKind::FingerDown, MakeFingerEvent(t, true));
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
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
            FingerState f = it->second;
            // The lifted finger no longer counts while its up event goes round.
            s.fingers.erase(it);
            f.position = t.position;
            // A quick swipe may end in the frame it first moves: it is still a drag, begun and ended.
            TrackDrag(id, f);
            if (f.dragging)
                Send(ListenKind::Drag, MakeDragEvent(id, DragPhase::End, f, f.position - f.lastDrag));
            Send(ListenKind::FingerUp, MakeFingerEvent(t, !f.dragging));
            break;
        }
        }
    }
}

void Gestures::Reset() {
    S() = State{};
}

} // namespace eng
