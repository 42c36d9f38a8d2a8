/*
 * Collects input events in a queue and turns them, once a frame, into a state that stays the same
 * for the whole frame. The feeding calls mostly just push an Event; BeginFrame retires last
 * frame's phases and key edges, replays the queue through Apply, keeps what must wait for a later
 * frame, then rebuilds the touch lists and the smoothed axes. The queries read that result from
 * one shared State. Nothing here locks, so feeding, BeginFrame and the queries must not run at the
 * same time on different threads.
 */
#include "engine/input/Input.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace eng {

namespace {

// Fed names and asked names both pass through here, which is what makes lookups case-insensitive.
// The names in Axes and Buttons are compared with the result, so they must be written in lower
// case.
std::string KeyName(std::string_view name) {
    std::string out = AsciiLower(name);
    // A phone's back button is the back key.
    if (out == "ac back") out = "escape";
    return out;
}

// Mouse buttons live in the same sets as keys, button 0 as "mouse0", so they follow the same
// one-change-a-frame rule and are released by CancelAll too.
std::string MouseKey(int button) {
    return "mouse" + std::to_string(button);
}

// An entry is made when a down is applied and stays through the frame that shows its end; the next
// BeginFrame erases it.
struct Finger {
    Vector2 position, lastPosition, start;
    float startTime = 0;
    TouchPhase phase = TouchPhase::Began;
    bool claimed = false; // taken by the press claim: an overlay's, not the game's
    // An ending finger is still listed this frame, but its id already counts as free for a new
    // press.
    bool Ending() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class EventKind { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp, CancelAll };

// The finger kinds use `finger` and `position`, the key kinds use `key`; CancelAll uses none of
// them.
struct Event {
    EventKind kind;
    int finger = 0;
    Vector2 position;
    std::string key;
};

struct Axis {
    std::string_view name;
    std::string_view negative[2];
    std::string_view positive[2];
};
constexpr Axis Axes[] = {
    {"horizontal", {"left", "a"}, {"right", "d"}},
    {"vertical", {"down", "s"}, {"up", "w"}},
};
// At 3 a second an axis needs a third of a second to go from rest to full.
constexpr float AxisSensitivity = 3; // units a second toward the keys' value
constexpr float AxisGravity = 3;     // units a second back to rest

struct Button {
    std::string_view name;
    std::string_view key;
};
constexpr Button Buttons[] = {{"jump", "space"}};

struct State {
    std::map<int, Finger> fingers;
    std::vector<Touch> touches, claimedTouches;
    Input::PressClaim claim;
    std::vector<Event> queue;
    // Changes as soon as a pointer event is fed, while `fingers` changes only in BeginFrame;
    // between frames the two can disagree.
    std::map<std::int64_t, int> pointers; // platform pointer -> finger id while down
    std::set<std::string, std::less<>> held, pressed, released;
    // Indexed like Axes.
    float axisValue[std::size(Axes)] = {};
    Vector2 screen{1280, 720};
    Vector2 mouse;
};

State& S() {
    static State s;
    return s;
}

void Push(Event e) {
    S().queue.push_back(std::move(e));
}

// Both tables are needed: `pointers` knows presses whose down is still queued, `fingers` knows
// those whose up is still queued. If finger 0 is on the screen and its pointer has just lifted,
// the entry in `pointers` is gone but `fingers` still holds 0, so a new pointer gets 1.
int FreeFingerId() {
    State& s = S();
    std::set<int> used;
    for (auto& [pointer, id] : s.pointers)
        used.insert(id);
    for (auto& [id, f] : s.fingers)
        if (!f.Ending()) used.insert(id);
    int id = 0;
    while (used.contains(id))
        ++id;
    return id;
}

// Applies one event to this frame's state; false when it must wait for the next frame because its
// finger or key already changed phase in this one.
bool Apply(const Event& e) {
    State& s = S();
    switch (e.kind) {
    case EventKind::FingerDown: {
        auto it = s.fingers.find(e.finger);
        if (it == s.fingers.end()) {
            Finger f;
            f.position = f.lastPosition = f.start = e.position;
            f.startTime = Time::RealTimeSinceStart();
            f.phase = TouchPhase::Began;
            // Asked once, at the down, and stored, so a finger that later slides on or off the
            // overlay keeps its side.
            f.claimed = s.claim && s.claim(e.position);
            s.fingers.emplace(e.finger, f);
            return true;
        }
        // The old press under this id still has to be seen as ended for this frame, so the new one
        // waits.
        if (it->second.Ending()) return false;
        // Down again without an up in between: just a move.
        it->second.position = e.position;
        return true;
    }
    case EventKind::FingerMove: {
        auto it = s.fingers.find(e.finger);
        if (it == s.fingers.end()) return true; // a stray move: nothing is down
        if (it->second.Ending()) return false;
        it->second.position = e.position;
        return true;
    }
    case EventKind::FingerUp:
    case EventKind::FingerCancel: {
        auto it = s.fingers.find(e.finger);
        if (it == s.fingers.end()) return true;
        Finger& f = it->second;
        // A finger that began this frame may not end in it, or the game would never see Began. A
        // second up also waits, and is dropped next frame when the finger is gone.
        if (f.phase == TouchPhase::Began || f.Ending()) return false;
        // A cancel carries no position, so the finger stays where it was last seen.
        if (e.kind == EventKind::FingerUp) f.position = e.position;
        f.phase = e.kind == EventKind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    }
    case EventKind::KeyDown:
        if (s.released.contains(e.key)) return false;
        // A repeated down of a held key inserts nothing and so doesn't count as a new press.
        if (s.held.insert(e.key).second) s.pressed.insert(e.key);
        return true;
    case EventKind::KeyUp:
        if (s.pressed.contains(e.key)) return false;
        // The up of a key that isn't held is ignored, so no release shows without a press.
        if (s.held.erase(e.key)) s.released.insert(e.key);
        return true;
    case EventKind::CancelAll:
        break; // expanded by the caller
    }
    return true;
}

void ProcessQueue() {
    State& s = S();
    auto queue = std::move(s.queue);
    // A moved-from vector has unspecified contents; clearing it makes sure no event is applied
    // twice.
    s.queue.clear();
    // Once one event of a finger or key waits, the later ones wait behind it, in order.
    std::set<int> blockedFingers;
    std::set<std::string> blockedKeys;
    std::vector<Event> waiting;
    // Tests the block before calling Apply, so a later event can't overtake a waiting one. Down,
    // up, down of finger 0 between two frames gives Began in the first frame, Ended in the second
    // and Began again in the third.
    auto handle = [&](const Event& e) {
        bool isKey = e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp;
        // Fingers and keys block separately, and only their own id or name: a waiting up of "a"
        // doesn't delay "d" or finger 0.
        bool blocked = isKey ? blockedKeys.contains(e.key) : blockedFingers.contains(e.finger);
        if (blocked || !Apply(e)) {
            waiting.push_back(e);
            if (isKey)
                blockedKeys.insert(e.key);
            else
                blockedFingers.insert(e.finger);
        }
    };
    for (const Event& e : queue) {
        if (e.kind != EventKind::CancelAll) {
            handle(e);
            continue;
        }
        // Expanded at its place in the queue, so fingers put down by earlier events of this same
        // pass are included. One that only just began has its cancel put back to wait for the next
        // frame.
        std::vector<int> down;
        for (auto& [id, f] : s.fingers)
            if (!f.Ending()) down.push_back(id);
        for (int id : down)
            handle(Event{EventKind::FingerCancel, id, {}, {}});
        // Copied first because applying a KeyUp erases from `held`, which would break a loop
        // running over it.
        std::vector<std::string> keys(s.held.begin(), s.held.end());
        for (auto& k : keys)
            handle(Event{EventKind::KeyUp, 0, {}, k});
    }
    // Events that arrived while this frame was being read (none today) go after the waiting ones.
    waiting.insert(waiting.end(), s.queue.begin(), s.queue.end());
    s.queue = std::move(waiting);
}

// Must run after the queue is applied, since the target comes from the held keys. With frames of
// 0.1 s, holding "right" takes the value from 0 to 0.3, then 0.6.
void UpdateAxes() {
    State& s = S();
    float dt = Time::UnscaledDeltaTime();
    for (size_t i = 0; i < std::size(Axes); ++i) {
        float target = Input::GetAxisRaw(Axes[i].name);
        float& v = s.axisValue[i];
        // Without this a reversal would first have to unwind: from 0.6, pressing only "left" gives
        // -0.3 after a 0.1 s frame rather than 0.3.
        if (target != 0 && v != 0 && (target > 0) != (v > 0)) v = 0;
        v = target != 0 ? MoveTowards(v, target, AxisSensitivity * dt) : MoveTowards(v, 0, AxisGravity * dt);
    }
}

bool KeyIn(const std::set<std::string, std::less<>>& set, std::string_view name) {
    return set.contains(KeyName(name));
}

// Returns nullptr for an unknown name; the callers test it and answer false.
const Button* FindButton(std::string_view name) {
    std::string n = KeyName(name);
    for (const Button& b : Buttons)
        if (b.name == n) return &b;
    return nullptr;
}

} // namespace

int Input::TouchCount() {
    return int(S().touches.size());
}
// An index out of range, negative ones included, throws std::out_of_range. The reference holds
// only until the next BeginFrame rebuilds the list.
const Touch& Input::GetTouch(int index) {
    return S().touches.at(size_t(index));
}
const std::vector<Touch>& Input::Touches() {
    return S().touches;
}

// A claimed finger isn't found here, even while it is down. Don't keep the pointer past the frame.
const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Affects only downs applied from now on; fingers already down keep the side they were given.
void Input::SetPressClaim(PressClaim claim) {
    S().claim = std::move(claim);
}

const std::vector<Touch>& Input::ClaimedTouches() {
    return S().claimedTouches;
}

bool Input::GetKey(std::string_view name) {
    return KeyIn(S().held, name);
}
bool Input::GetKeyDown(std::string_view name) {
    return KeyIn(S().pressed, name);
}
bool Input::GetKeyUp(std::string_view name) {
    return KeyIn(S().released, name);
}

bool Input::GetMouseButton(int button) {
    return S().held.contains(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return S().pressed.contains(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return S().released.contains(MouseKey(button));
}
Vector2 Input::MousePosition() {
    return S().mouse;
}

float Input::GetAxis(std::string_view name) {
    std::string n = KeyName(name);
    for (size_t i = 0; i < std::size(Axes); ++i)
        if (Axes[i].name == n) return S().axisValue[i];
    return 0;
}

// Keys of both sides cancel out: "left" with "d" gives 0. Two keys of one side still count as 1.
float Input::GetAxisRaw(std::string_view name) {
    std::string n = KeyName(name);
    const State& s = S();
    for (const Axis& a : Axes) {
        if (a.name != n) continue;
        bool neg = s.held.contains(a.negative[0]) || s.held.contains(a.negative[1]);
        bool pos = s.held.contains(a.positive[0]) || s.held.contains(a.positive[1]);
        return float(int(pos) - int(neg));
    }
    return 0;
}

bool Input::GetButton(std::string_view name) {
    const Button* b = FindButton(name);
    return b && S().held.contains(b->key);
}
bool Input::GetButtonDown(std::string_view name) {
    const Button* b = FindButton(name);
    return b && S().pressed.contains(b->key);
}
bool Input::GetButtonUp(std::string_view name) {
    const Button* b = FindButton(name);
    return b && S().released.contains(b->key);
}

Vector2 Input::ScreenSize() {
    return S().screen;
}

// Ignoring sizes of zero or less keeps ScreenToNormalized from dividing by zero.
void Input::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) S().screen = {float(width), float(height)};
}

// On a 1280 by 720 screen, pixel (320, 540) becomes (0.25, 0.25).
Vector2 Input::ScreenToNormalized(Vector2 pixels) {
    Vector2 size = S().screen;
    return {pixels.x / size.x, 1 - pixels.y / size.y};
}

Vector2 Input::NormalizedToScreen(Vector2 normalized) {
    Vector2 size = S().screen;
    return {normalized.x * size.x, (1 - normalized.y) * size.y};
}

void Input::FingerDown(int finger, Vector2 pixels) {
    Push({EventKind::FingerDown, finger, pixels, {}});
}
void Input::FingerMove(int finger, Vector2 pixels) {
    Push({EventKind::FingerMove, finger, pixels, {}});
}
void Input::FingerUp(int finger, Vector2 pixels) {
    Push({EventKind::FingerUp, finger, pixels, {}});
}

// A second down of a pointer that is already down keeps its finger id and counts as a move.
void Input::PointerDown(std::int64_t pointer, Vector2 pixels) {
    State& s = S();
    if (auto it = s.pointers.find(pointer); it != s.pointers.end()) {
        FingerMove(it->second, pixels);
        return;
    }
    int id = FreeFingerId();
    s.pointers[pointer] = id;
    FingerDown(id, pixels);
}

// Moves of a pointer that isn't down are dropped, such as a mouse moving with no button pressed.
void Input::PointerMove(std::int64_t pointer, Vector2 pixels) {
    State& s = S();
    if (auto it = s.pointers.find(pointer); it != s.pointers.end()) FingerMove(it->second, pixels);
}

// The pointer is forgotten at once, though its finger ends only when the queued up is applied.
void Input::PointerUp(std::int64_t pointer, Vector2 pixels) {
    State& s = S();
    auto it = s.pointers.find(pointer);
    if (it == s.pointers.end()) return;
    FingerUp(it->second, pixels);
    s.pointers.erase(it);
}

void Input::KeyDown(std::string_view name) {
    Push({EventKind::KeyDown, 0, {}, KeyName(name)});
}
void Input::KeyUp(std::string_view name) {
    Push({EventKind::KeyUp, 0, {}, KeyName(name)});
}
void Input::MouseButtonDown(int button) {
    Push({EventKind::KeyDown, 0, {}, MouseKey(button)});
}
void Input::MouseButtonUp(int button) {
    Push({EventKind::KeyUp, 0, {}, MouseKey(button)});
}
// Not queued: the new position can be read at once.
void Input::MouseMove(Vector2 pixels) {
    S().mouse = pixels;
}

// Clearing the pointers now makes their late moves and ups harmless: they no longer match an
// entry.
void Input::CancelAll() {
    S().pointers.clear();
    Push({EventKind::CancelAll, 0, {}, {}});
}

void Input::BeginFrame() {
    State& s = S();
    // Ended fingers go before the queue is read, so that a waiting down with the same id can start
    // a new press.
    std::erase_if(s.fingers, [](const auto& entry) { return entry.second.Ending(); });
    for (auto& [id, f] : s.fingers) {
        // Sets the baseline for this frame's movement; a finger that gets no event stays
        // Stationary.
        f.lastPosition = f.position;
        f.phase = TouchPhase::Stationary;
    }
    // Must come before ProcessQueue, because Apply holds events back while the key is still in
    // these sets.
    s.pressed.clear();
    s.released.clear();
    ProcessQueue();

    s.touches.clear();
    s.claimedTouches.clear();
    float now = Time::RealTimeSinceStart();
    for (auto& [id, f] : s.fingers) {
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        t.startPosition = f.start;
        t.duration = now - f.startTime;
        // A down and a move read in the same frame still give a zero delta; the distance shows
        // only between startPosition and position.
        t.deltaPosition = f.phase == TouchPhase::Began ? Vector2{} : f.position - f.lastPosition;
        // Only a Stationary finger becomes Moved, so an up at a new place stays Ended and still
        // reports its delta.
        if (f.phase == TouchPhase::Stationary && t.deltaPosition.SqrLength() > 0) f.phase = TouchPhase::Moved;
        t.phase = f.phase;
        if (f.claimed) {
            s.claimedTouches.push_back(t);
            continue;
        }
        s.touches.push_back(t);
        // Claimed touches never get here, so the trace holds only the game's taps, in the
        // coordinates scripts use.
        if (t.phase == TouchPhase::Began && Trace::Active()) {
            Vector2 n = ScreenToNormalized(t.position);
            char detail[48];
            std::snprintf(detail, sizeof detail, "%.3f %.3f", double(n.x), double(n.y));
            Trace::Emit("tap", detail);
        }
    }
    UpdateAxes();
}

// Also drops the press claim and puts the screen size back to its default, so both must be set
// again afterwards.
void Input::Reset() {
    S() = State{};
}

} // namespace eng
