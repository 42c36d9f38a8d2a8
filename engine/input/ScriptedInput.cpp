/*
 * Reads a script of timed touches and keys and feeds it to Input as game time passes. Parse checks
 * each line by itself, so a bad one costs a warning and not the whole script, and sorts what is
 * left by time. BeginFrame then walks the sorted list once with m_Next and hands over the events
 * that are due. It only queues them in Input, so it has to run before Input::BeginFrame for them
 * to count in the same frame; the Order values see to that.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

// The match is exact, so "Down" is unknown, unlike key names, whose case Input ignores.
std::optional<ScriptEvent::Kind> KindFromName(const std::string& name) {
    using K = ScriptEvent::Kind;
    if (name == "down") return K::Down;
    if (name == "move") return K::Move;
    if (name == "up") return K::Up;
    if (name == "key") return K::Key;
    if (name == "keydown") return K::KeyDown;
    if (name == "keyup") return K::KeyUp;
    return std::nullopt;
}

// The finite test matters because NaN would pass the range checks: each comparison with it is
// false.
bool IsNumber(const nlohmann::json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// One line into an event; on failure `why` says what is wrong.
std::optional<ScriptEvent> ReadLine(const nlohmann::json& j, std::string& why) {
    // The comma expression sets `why` first and then returns the empty optional; the other
    // failures here do the same.
    if (!j.is_object()) return why = "not a JSON object", std::nullopt;
    auto t = j.find("t");
    // A time past what a float holds would become infinity.
    if (t == j.end() || !IsNumber(*t) || t->get<double>() < 0 ||
        t->get<double>() > std::numeric_limits<float>::max())
        return why = "\"t\" must be a time >= 0", std::nullopt;
    auto ev = j.find("event");
    if (ev == j.end() || !ev->is_string()) return why = "\"event\" is missing", std::nullopt;
    auto kind = KindFromName(ev->get<std::string>());
    if (!kind) return why = "unknown event \"" + ev->get<std::string>() + "\"", std::nullopt;

    ScriptEvent e;
    e.time = t->get<float>();
    e.kind = *kind;
    using K = ScriptEvent::Kind;
    // Key events return early, so any "x", "y" or "finger" on their line is never checked.
    if (e.kind == K::Key || e.kind == K::KeyDown || e.kind == K::KeyUp) {
        auto key = j.find("key");
        if (key == j.end() || !key->is_string() || key->get<std::string>().empty())
            return why = "\"key\" is missing", std::nullopt;
        // The name isn't checked against known keys; a misspelt one is fed and simply matches no
        // query.
        e.key = key->get<std::string>();
        return e;
    }
    auto x = j.find("x"), y = j.find("y");
    if (x == j.end() || y == j.end() || !IsNumber(*x) || !IsNumber(*y))
        return why = "\"x\" and \"y\" must be numbers", std::nullopt;
    e.point = {x->get<float>(), y->get<float>()};
    if (e.point.x < 0 || e.point.x > 1 || e.point.y < 0 || e.point.y > 1)
        return why = "\"x\" and \"y\" must lie in 0..1", std::nullopt;
    if (auto f = j.find("finger"); f != j.end()) {
        // Compared as the number written, so that 4294967297 is refused rather than wrapped to 1.
        if (!f->is_number_integer() || f->get<double>() < 0 || f->get<double>() > 31)
            return why = "\"finger\" must be a whole number 0..31", std::nullopt;
        e.finger = f->get<int>();
    }
    return e;
}

} // namespace

// Trims and reads one line at a time; `pos` ends past the text's size, which stops the loop even
// when the last line has no newline.
std::vector<ScriptEvent> ScriptedInput::Parse(std::string_view text, std::string_view source) {
    std::vector<ScriptEvent> events;
    size_t lineNo = 0, pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank lines and comments are skipped, so the number in a warning matches
        // the file.
        ++lineNo;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
            line.remove_prefix(1);
        // Trimming the end also removes the carriage return of Windows line endings.
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with("#") || line.starts_with("//")) continue;
        std::string why;
        // The `false` turns exceptions off: bad JSON comes back as a discarded value.
        auto j = nlohmann::json::parse(line, nullptr, false);
        std::optional<ScriptEvent> e;
        if (j.is_discarded())
            why = "not valid JSON";
        else
            e = ReadLine(j, why);
        if (!e) {
            Log::Warning(std::string(source) + ":" + std::to_string(lineNo) + ": skipped, " + why);
            continue;
        }
        events.push_back(std::move(*e));
    }
    // Stability keeps events of equal time in file order, so a down written before an up at the
    // same t stays before it.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return events;
}

// An unreadable file gives nullopt, while a readable one with no usable line gives an empty list.
std::optional<std::vector<ScriptEvent>> ScriptedInput::Load(const std::string& path) {
    // Hours of scripted touches fit in a few megabytes; /dev/zero and the like are refused.
    constexpr std::size_t MaxScriptBytes = std::size_t(8) << 20;
    std::string error;
    auto text = Files::Read(path, MaxScriptBytes, &error);
    if (!text) {
        Log::Error("Cannot read the input script " + path + " (" + error + ")");
        return std::nullopt;
    }
    return Parse(*text, path);
}

// The events must already be sorted by time, as Parse returns them: BeginFrame stops at the first
// one that isn't due, and EndTime takes the last.
ScriptedInput::ScriptedInput(std::vector<ScriptEvent> events) : m_Events(std::move(events)) {}

void ScriptedInput::BeginFrame() {
    // The same tolerance as the fixed steps: an event at 0.5 s comes in the frame that reaches 0.5 s.
    float now = Time::TimeSinceStart() + 1e-5f;
    using K = ScriptEvent::Kind;
    // A long frame may feed several events at once; Input then spreads a down and up of one finger
    // over two frames.
    for (; m_Next < m_Events.size() && m_Events[m_Next].time <= now; ++m_Next) {
        const ScriptEvent& e = m_Events[m_Next];
        // Converted when fed, not when parsed, so the point follows the screen size of that
        // moment.
        Vector2 p = Input::NormalizedToScreen(e.point);
        switch (e.kind) {
        case K::Down:
            Input::FingerDown(e.finger, p);
            break;
        case K::Move:
            Input::FingerMove(e.finger, p);
            break;
        case K::Up:
            Input::FingerUp(e.finger, p);
            break;
        case K::Key:
            // The release waits for the next frame (Input keeps one change a frame per key).
            Input::KeyDown(e.key);
            Input::KeyUp(e.key);
            break;
        case K::KeyDown:
            Input::KeyDown(e.key);
            break;
        case K::KeyUp:
            Input::KeyUp(e.key);
            break;
        }
    }
}

} // namespace eng
