#include "engine/input/Input.h"

#include "engine/core/Trace.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace eng {

namespace {
struct Finger {
    Vector2 position, lastPosition;
    bool down = false, began = false, ended = false, moved = false;
};
struct State {
    std::map<int, Finger> fingers;
    std::vector<Touch> touches;
    std::set<std::string, std::less<>> held, pressed, released, pendingDown, pendingUp;
};
State& S() {
    static State s;
    return s;
}
} // namespace

int Input::TouchCount() { return int(S().touches.size()); }
const Touch& Input::GetTouch(int index) { return S().touches.at(size_t(index)); }
const std::vector<Touch>& Input::Touches() { return S().touches; }
bool Input::GetKey(std::string_view name) { return S().held.contains(name); }
bool Input::GetKeyDown(std::string_view name) { return S().pressed.contains(name); }
bool Input::GetKeyUp(std::string_view name) { return S().released.contains(name); }

void Input::FingerDown(int finger, Vector2 pixels) {
    Finger& f = S().fingers[finger];
    f.position = f.lastPosition = pixels;
    f.down = f.began = true;
    f.ended = false;
    Trace::Emit("tap", std::to_string(finger) + " " + std::to_string(int(pixels.x)) + " " + std::to_string(int(pixels.y)));
}

void Input::FingerMove(int finger, Vector2 pixels) {
    auto it = S().fingers.find(finger);
    if (it == S().fingers.end() || !it->second.down) return;
    it->second.position = pixels;
    it->second.moved = true;
}

void Input::FingerUp(int finger, Vector2 pixels) {
    auto it = S().fingers.find(finger);
    if (it == S().fingers.end()) return;
    it->second.position = pixels;
    it->second.ended = true;
}

void Input::KeyDown(std::string_view name) { S().pendingDown.emplace(name); }
void Input::KeyUp(std::string_view name) { S().pendingUp.emplace(name); }

void Input::BeginFrame() {
    State& s = S();
    s.touches.clear();
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        Finger& f = it->second;
        if (!f.down) {
            it = s.fingers.erase(it);
            continue;
        }
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        t.deltaPosition = f.began ? Vector2{} : f.position - f.lastPosition;
        if (f.began) t.phase = TouchPhase::Began;
        else if (f.ended) t.phase = TouchPhase::Ended;
        else if (f.moved && t.deltaPosition.SqrLength() > 0) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
        // A finger that went down and up between two frames still shows its Began; it ends next frame.
        if (f.ended && !f.began) f.down = false;
        f.began = false;
        f.moved = false;
        f.lastPosition = f.position;
        ++it;
    }
    s.pressed.clear();
    s.released.clear();
    for (auto& k : s.pendingDown)
        if (!s.held.contains(k)) {
            s.held.insert(k);
            s.pressed.insert(k);
        }
    for (auto& k : s.pendingUp) {
        s.held.erase(k);
        s.released.insert(k);
    }
    s.pendingDown.clear();
    s.pendingUp.clear();
}

void Input::Reset() { S() = State{}; }

} // namespace eng
