#include "engine/backend/imgui/ImGuiConsoleView.h"

#include "engine/backend/sdl/SdlRenderBackend.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace eng::imgui {

namespace {

ImVec4 LevelColour(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return {1.0f, 0.85f, 0.3f, 1.0f};
    case LogLevel::Error:
        return {1.0f, 0.45f, 0.4f, 1.0f};
    case LogLevel::Info:
        break;
    }
    return {0.85f, 0.88f, 0.9f, 1.0f};
}

// Where a press lands, in window pixels; false for events that are not presses.
bool PressPosition(const SDL_Event& e, int width, int height, ImVec2& at) {
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) {
        at = {float(e.button.x), float(e.button.y)};
        return true;
    }
    if (e.type == SDL_FINGERDOWN) {
        at = {e.tfinger.x * float(width), e.tfinger.y * float(height)};
        return true;
    }
    return false;
}

class ImGuiConsoleView : public ConsoleView {
public:
    ImGuiConsoleView(sdl::SdlRenderBackend& backend, sdl::SdlVideo* video)
        : m_Backend(backend), m_Video(video) {
        IMGUI_CHECKVERSION();
        m_Context = ImGui::CreateContext();
        ImGui::SetCurrentContext(m_Context);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr; // the console writes nothing to disk
        io.LogFilename = nullptr;
        // Bigger screens get a bigger font, built at that size so that it stays sharp.
        m_Scale = std::max(1.0f, std::floor(float(std::min(backend.Width(), backend.Height())) / 540.0f));
        ImFontConfig font;
        font.SizePixels = 13.0f * m_Scale;
        io.Fonts->AddFontDefault(&font);
        ImGui::StyleColorsDark();
        ImGui::GetStyle().ScaleAllSizes(m_Scale);
        ImGui_ImplSDLRenderer_Init(backend.Renderer());
        if (InWindow()) {
            ImGui_ImplSDL2_InitForSDLRenderer(m_Video->Window());
            m_Video->SetEventObserver([this](const SDL_Event& e) { return OnWindowEvent(e); });
        }
    }

    ~ImGuiConsoleView() override {
        ImGui::SetCurrentContext(m_Context);
        if (InWindow()) {
            m_Video->SetEventObserver({});
            ImGui_ImplSDL2_Shutdown();
        }
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui::DestroyContext(m_Context);
    }

    void OnOpenChanged(bool open) override {
        m_Open = open;
        m_Finger = {};
    }

    bool TakesPress(Vector2 pixels) const override {
        if (!m_Open) return false;
        // Window pixels with y down, as the toolkit places its window.
        return OnPanel({pixels.x, Input::ScreenSize().y - pixels.y});
    }

    void Draw(DebugConsole& console) override {
        ImGui::SetCurrentContext(m_Context);
        NewFrame();
        DrawWindow(console);
        ImGui::Render();
        m_Backend.Flush(); // the game's batched triangles go first
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    }

private:
    // Headless runs have no window events, even when they draw through an off-screen window.
    bool InWindow() const { return m_Video && !m_Video->Headless() && m_Video->Window(); }

    void NewFrame() {
        ImGui_ImplSDLRenderer_NewFrame();
        if (InWindow()) {
            ImGui_ImplSDL2_NewFrame();
            ApplyFinger();
        } else {
            FeedFromTouches();
        }
        ImGui::NewFrame();
    }

    // Off screen there are no window events: the toolkit reads the engine's first finger.
    void FeedFromTouches() {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {float(m_Backend.Width()), float(m_Backend.Height())};
        io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
        io.MouseDown[0] = false;
        // A finger on the console is the console's (Input keeps it from the game); otherwise the
        // game's first finger, so that the toolkit sees presses beside it too.
        const std::vector<Touch>& taken = Input::ClaimedTouches();
        const std::vector<Touch>& game = Input::Touches();
        if (taken.empty() && game.empty()) return;
        const Touch& t = taken.empty() ? game.front() : taken.front();
        io.MousePos = {t.position.x, float(m_Backend.Height()) - t.position.y};
        io.MouseDown[0] = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }

    // SDL makes no mouse events from touches here (the game reads the fingers themselves), so on a
    // touch screen the toolkit's pointer follows the first finger.
    void TrackFinger(const SDL_Event& e) {
        if (e.type != SDL_FINGERDOWN && e.type != SDL_FINGERMOTION && e.type != SDL_FINGERUP) return;
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        if (e.type == SDL_FINGERDOWN && !m_Finger.down) {
            m_Finger = {e.tfinger.fingerId, true, true, true, {}};
        } else if (!m_Finger.active || e.tfinger.fingerId != m_Finger.id) {
            return;
        }
        m_Finger.at = {e.tfinger.x * float(m_Video->Width()), e.tfinger.y * float(m_Video->Height())};
        if (e.type == SDL_FINGERUP) m_Finger.down = false;
    }

    void ApplyFinger() {
        if (!m_Finger.active) return;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = m_Finger.at;
        // A tap shorter than a frame still shows as pressed for one frame.
        io.MouseDown[0] = m_Finger.down || m_Finger.pressed;
        // The frame that shows the release keeps the finger's place, so a tap lands where it was.
        if (!m_Finger.down && !m_Finger.pressed) m_Finger.active = false;
        m_Finger.pressed = false;
    }

    // The toolkit hears the window only while the console is open (closed, nothing would read what
    // it queues); presses on the open console are the tester's, not the game's.
    bool OnWindowEvent(const SDL_Event& e) {
        if (!m_Open) return false;
        ImGui::SetCurrentContext(m_Context);
        ImGui_ImplSDL2_ProcessEvent(&e);
        TrackFinger(e);
        ImVec2 at;
        if (!PressPosition(e, m_Video->Width(), m_Video->Height(), at)) return false;
        return OnPanel(at);
    }

    // Whether a point in window pixels (y down) lies on the console's panel as last drawn.
    bool OnPanel(ImVec2 at) const {
        return at.x >= m_WindowMin.x && at.y >= m_WindowMin.y && at.x < m_WindowMax.x && at.y < m_WindowMax.y;
    }

    void DrawWindow(DebugConsole& console) {
        const ImGuiIO& io = ImGui::GetIO();
        float s = m_Scale;
        ImGui::SetNextWindowPos({10 * s, 10 * s}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize({std::min(io.DisplaySize.x - 20 * s, 760 * s), io.DisplaySize.y * 0.6f},
                                 ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowBgAlpha(0.88f);
        bool open = true;
        if (ImGui::Begin("Console", &open)) {
            DrawFrameTimes(console);
            DrawFilter(console);
            ImGui::Separator();
            DrawLines(console);
        }
        m_WindowMin = ImGui::GetWindowPos();
        m_WindowMax = {m_WindowMin.x + ImGui::GetWindowWidth(), m_WindowMin.y + ImGui::GetWindowHeight()};
        ImGui::End();
        if (!open) console.SetOpen(false);
    }

    void DrawFrameTimes(const DebugConsole& console) {
        const Scene* scene = Engine::Get().Scenes().ActiveScene();
        const FrameCounts& f = console.LastFrame();
        ImGui::Text("Scene %s   frame %.2f ms   game dt %.1f ms", scene ? scene->Name().c_str() : "-", f.ms,
                    double(Time::UnscaledDeltaTime() * 1000));
        ImGui::Text("Draws %d, texture switches %d, triangles %lld   heap allocations %lld", f.draws,
                    f.textureSwitches, f.triangles, f.allocations);
        ImGui::Text("Physics steps %d (%lld allocations)", f.physicsSteps, f.stepAllocations);
        if (const RenderSystem* render = Engine::Get().GetSystem<RenderSystem>()) {
            const RenderSystem::Stats& st = render->LastStats();
            ImGui::SameLine();
            ImGui::Text("   renderers drawn %d, culled %d", st.renderersDrawn, st.renderersCulled);
        }
        if (const auto& s = console.SceneSummary())
            ImGui::Text("This scene: %d frames, median %.2f ms, p95 %.2f ms, worst %.2f ms", s->frames,
                        s->medianMs, s->p95Ms, s->worstMs);
        std::vector<float> history = console.FrameMsHistory();
        float top =
            std::max(33.4f, history.empty() ? 0.0f : *std::max_element(history.begin(), history.end()));
        ImGui::PlotLines("##frames", history.data(), int(history.size()), 0, "frame ms", 0.0f, top,
                         {ImGui::GetContentRegionAvail().x, 40 * m_Scale});
    }

    void DrawFilter(DebugConsole& console) {
        int level = int(console.MinimumLevel());
        ImGui::TextUnformatted("Show");
        ImGui::SameLine();
        ImGui::RadioButton("All", &level, int(LogLevel::Info));
        ImGui::SameLine();
        ImGui::RadioButton("Warnings and errors", &level, int(LogLevel::Warning));
        ImGui::SameLine();
        ImGui::RadioButton("Errors only", &level, int(LogLevel::Error));
        console.SetMinimumLevel(LogLevel(level));
        ImGui::SameLine();
        if (ImGui::Button("Clear")) console.ClearLog();
    }

    void DrawLines(const DebugConsole& console) {
        std::vector<const ConsoleLine*> lines = console.VisibleLines();
        ImGui::BeginChild("log", {0, 0}, false, ImGuiWindowFlags_HorizontalScrollbar);
        ImGuiListClipper clipper;
        clipper.Begin(int(lines.size()));
        std::string text;
        while (clipper.Step()) {
            for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                const ConsoleLine& line = *lines[size_t(i)];
                char stamp[32];
                std::snprintf(stamp, sizeof stamp, "%8.2f %-7s ", double(line.time),
                              Log::LevelName(line.level));
                text = stamp + line.message;
                ImGui::PushStyleColor(ImGuiCol_Text, LevelColour(line.level));
                ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
                ImGui::PopStyleColor();
            }
        }
        // Follow new lines unless the tester scrolled up to read.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
        ImGui::EndChild();
    }

    sdl::SdlRenderBackend& m_Backend;
    sdl::SdlVideo* m_Video;
    ImGuiContext* m_Context = nullptr;
    float m_Scale = 1;
    bool m_Open = false;
    ImVec2 m_WindowMin{0, 0}, m_WindowMax{0, 0};
    struct Finger {
        SDL_FingerID id = 0;
        bool active = false; // the pointer follows it, up to the frame that shows it lifted
        bool down = false;
        bool pressed = false; // went down since the last frame
        ImVec2 at{0, 0};
    };
    Finger m_Finger;
};

} // namespace

std::unique_ptr<DebugConsole> CreateDebugConsole(RenderSystem& render, sdl::SdlVideo* video) {
    auto* backend = dynamic_cast<sdl::SdlRenderBackend*>(render.Backend());
    if (!backend || !backend->Renderer()) return nullptr;
    return std::make_unique<DebugConsole>(std::make_unique<ImGuiConsoleView>(*backend, video));
}

} // namespace eng::imgui
