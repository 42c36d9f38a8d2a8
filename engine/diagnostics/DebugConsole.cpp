/*
 * Holds the console's state and shows it through the view. BeginFrame takes in the worker threads'
 * log lines, records the last frame's time, then lets a tap or the toggle key flip m_Open; the
 * scene summary is refreshed only while open. The press claim set in the constructor asks the same
 * view which touches land on it.
 */
#include "engine/diagnostics/DebugConsole.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"

namespace eng {

DebugConsole::DebugConsole(std::unique_ptr<ConsoleView> view) : m_View(std::move(view)) {
    Input::SetPressClaim([this](Vector2 pixels) { return m_Open && m_View && m_View->TakesPress(pixels); });
}

DebugConsole::~DebugConsole() {
    // The claim captured this object, so it must not outlive it.
    Input::SetPressClaim({});
}

void DebugConsole::SetOpen(bool open) {
    if (open == m_Open) return;
    m_Open = open;
    if (m_View) m_View->OnOpenChanged(open);
    Trace::Emit("console", open ? "open" : "closed");
}

void DebugConsole::BeginFrame() {
    m_Log.TakeWorkerLines();
    NoteLastFrame();
    bool tapped = m_Tap.Update(FingersDown(), Input::ScreenSize().y);
    if (tapped || Input::GetKeyDown(ToggleKey)) SetOpen(!m_Open);
    if (m_Open) RefreshSceneSummary();
}

const std::vector<Touch>& DebugConsole::FingersDown() {
    // Fingers on the open console count too: four of them there close it.
    const std::vector<Touch>& taken = Input::ClaimedTouches();
    if (taken.empty()) return Input::Touches();
    // Joined in a member because the caller gets a reference.
    m_AllTouches = Input::Touches();
    m_AllTouches.insert(m_AllTouches.end(), taken.begin(), taken.end());
    return m_AllTouches;
}

void DebugConsole::Render() {
    if (m_Open && m_View) m_View->Draw(*this);
}

void DebugConsole::NoteLastFrame() {
    const FrameCounts& last = FrameStats::Last();
    if (last.ms <= 0) return; // no frame has finished yet
    m_LastFrame = last;
    // A ring of 120 slots: with 125 frames counted, the next one overwrites slot 5.
    m_FrameMs[size_t(m_FrameCount % History)] = float(last.ms);
    ++m_FrameCount;
}

void DebugConsole::RefreshSceneSummary() {
    const Scene* scene = Engine::Get().Scenes().ActiveScene();
    // Summing a scene's frames sorts them all: twice a second is plenty, or when the scene changed.
    bool current = m_SceneSummary && scene && m_SceneSummary->scene == scene->Name();
    if (current && m_FrameCount % 30 != 0) return;
    // Cleared first, so a scene without a summary doesn't keep the previous scene's.
    m_SceneSummary.reset();
    if (!scene) return;
    for (SceneFrameSummary& s : FrameStats::Summaries())
        if (s.scene == scene->Name()) m_SceneSummary = std::move(s);
}

std::vector<float> DebugConsole::FrameMsHistory() const {
    int n = m_FrameCount < History ? m_FrameCount : History;
    std::vector<float> out;
    out.reserve(size_t(n));
    // With 125 frames counted, i runs from 5 to 124: slot 5, the oldest, comes first and slot 4
    // last.
    for (int i = m_FrameCount - n; i < m_FrameCount; ++i)
        out.push_back(m_FrameMs[size_t(i % History)]);
    return out;
}

} // namespace eng
