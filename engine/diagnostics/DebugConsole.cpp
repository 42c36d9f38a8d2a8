#include "engine/diagnostics/DebugConsole.h"

#include "engine/core/Trace.h"
#include "engine/input/Input.h"

namespace eng {

DebugConsole::DebugConsole(std::unique_ptr<ConsoleView> view) : m_View(std::move(view)) {}

void DebugConsole::SetOpen(bool open) {
    if (open == m_Open) return;
    m_Open = open;
    if (m_View) m_View->OnOpenChanged(open);
    Trace::Emit("console", open ? "open" : "closed");
}

void DebugConsole::BeginFrame() {
    NoteFrameTime();
    bool tapped = m_Tap.Update(Input::Touches(), Input::ScreenSize().y);
    if (tapped || Input::GetKeyDown(ToggleKey)) SetOpen(!m_Open);
}

void DebugConsole::Render() {
    if (m_Open && m_View) m_View->Draw(*this);
}

void DebugConsole::NoteFrameTime() {
    auto now = std::chrono::steady_clock::now();
    if (m_LastFrameStart) {
        float ms = std::chrono::duration<float, std::milli>(now - *m_LastFrameStart).count();
        m_FrameMs[size_t(m_FrameCount % History)] = ms;
        ++m_FrameCount;
    }
    m_LastFrameStart = now;
}

float DebugConsole::LastFrameMs() const {
    return m_FrameCount == 0 ? 0.0f : m_FrameMs[size_t((m_FrameCount - 1) % History)];
}

std::vector<float> DebugConsole::FrameMsHistory() const {
    int n = m_FrameCount < History ? m_FrameCount : History;
    std::vector<float> out;
    out.reserve(size_t(n));
    for (int i = m_FrameCount - n; i < m_FrameCount; ++i)
        out.push_back(m_FrameMs[size_t(i % History)]);
    return out;
}

} // namespace eng
