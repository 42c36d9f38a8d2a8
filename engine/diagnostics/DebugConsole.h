#pragma once
// The on-screen debug console of test builds: the engine log with a level filter, the scene and
// the frame statistics (the engine's own counters, the ones --stats prints), over the game. F1 or a
// four-finger tap opens and closes it. Release builds leave it out altogether (the TOYCARS_CONSOLE build
// option).
#include "engine/core/FrameStats.h"
#include "engine/core/System.h"
#include "engine/diagnostics/ConsoleLog.h"
#include "engine/diagnostics/ConsoleView.h"
#include "engine/diagnostics/FourFingerTap.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#if !TOYCARS_CONSOLE
#error "The debug console is for test builds only (TOYCARS_CONSOLE)"
#endif

namespace eng {

class DebugConsole : public System {
public:
    static constexpr std::string_view ToggleKey = "F1";
    /// Frame times kept for the graph.
    static constexpr int History = 120;

    /// Takes the fingers that go down on the open console (Input's press claim), so that the
    /// game never sees them, whether they come from the window, a script or a test.
    explicit DebugConsole(std::unique_ptr<ConsoleView> view);
    ~DebugConsole() override;
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    bool IsOpen() const { return m_Open; }
    /// Opens or closes it; says so on the trace (`console open`, `console closed`).
    void SetOpen(bool open);

    const ConsoleLog& Lines() const { return m_Log; }
    void ClearLog() { m_Log.Clear(); }
    /// The least severe level shown.
    LogLevel MinimumLevel() const { return m_MinimumLevel; }
    void SetMinimumLevel(LogLevel level) { m_MinimumLevel = level; }
    /// The log lines the console shows, oldest first.
    std::vector<const ConsoleLine*> VisibleLines() const { return m_Log.LinesAtOrAbove(m_MinimumLevel); }

    /// What the engine counted in the last finished frame (its time, draws, allocations).
    const FrameCounts& LastFrame() const { return m_LastFrame; }
    /// The last History frame times in milliseconds, oldest first (fewer at the start).
    std::vector<float> FrameMsHistory() const;
    /// The active scene's frames so far (median, p95, worst), refreshed twice a second while open.
    const std::optional<SceneFrameSummary>& SceneSummary() const { return m_SceneSummary; }

    /// Reads the toggle key and four-finger taps, after input was read.
    void BeginFrame() override;
    /// Drawn after the frame and the overlay pass, before the frame is shown.
    void Render() override;
    int Order() const override { return 110; }

private:
    /// This frame's touches, the game's and the console's.
    const std::vector<Touch>& FingersDown();
    void NoteLastFrame();
    void RefreshSceneSummary();
    std::unique_ptr<ConsoleView> m_View;
    ConsoleLog m_Log;
    FourFingerTap m_Tap;
    std::vector<Touch> m_AllTouches;
    bool m_Open = false;
    LogLevel m_MinimumLevel = LogLevel::Info;
    FrameCounts m_LastFrame;
    std::array<float, History> m_FrameMs{};
    int m_FrameCount = 0;
    std::optional<SceneFrameSummary> m_SceneSummary;
};

} // namespace eng
