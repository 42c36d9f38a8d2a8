#pragma once
// Replays touches and keys from a script, by game time, through the same path as real input.
//
// A script is one JSON object a line (blank lines and lines starting with # or // are skipped):
//   {"t": 1.5, "event": "down", "x": 0.62, "y": 0.4, "finger": 0}   also "move" and "up"
//   {"t": 3, "event": "key", "key": "Escape"}                        pressed, released a frame later
//   {"t": 3, "event": "keydown", "key": "Right"}                     held until its "keyup"
// t is seconds of game time; x and y are screen coordinates 0..1 with y down (0, 0 the top-left
// corner); "finger" defaults to 0. An event is fed in the first frame whose game time reaches its t.
// Lines that cannot be read are reported on the log with their line number and skipped.
#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Key, KeyDown, KeyUp };
    float time = 0;
    Kind kind = Kind::Down;
    /// 0..1, y down.
    Vector2 point;
    int finger = 0;
    std::string key;
};

class ScriptedInput : public System {
public:
    /// Reads a script; `source` names it in log lines. Events come back sorted by time (stable).
    static std::vector<ScriptEvent> Parse(std::string_view text, std::string_view source = "script");
    /// Reads a script file; nothing (and an error on the log) when the file cannot be read.
    static std::optional<std::vector<ScriptEvent>> Load(const std::string& path);

    explicit ScriptedInput(std::vector<ScriptEvent> events);
    /// Feeds the events that are due, before Input turns them into the frame's state.
    void BeginFrame() override;
    int Order() const override { return -95; }
    /// Every event was fed.
    bool Finished() const { return m_Next >= m_Events.size(); }
    /// Game time of the last event (0 for an empty script).
    float EndTime() const { return m_Events.empty() ? 0 : m_Events.back().time; }

private:
    std::vector<ScriptEvent> m_Events;
    size_t m_Next = 0;
};

} // namespace eng
