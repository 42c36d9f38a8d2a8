#pragma once
// A headless engine for tests: a manual clock, a fresh data folder, the trace captured in memory.
#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/input/ScriptedInput.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AudioSystem;
class RenderSystem;
class Texture;
} // namespace eng

class TestEngine {
public:
    /// Whether frames are drawn. Tests that only touch and read state run far faster without it
    /// (visibility still works); photographs are still drawn.
    enum class Drawing { On, Off };
    /// Boots on the game's content, or on `contentDir` (e.g. FixturesDir()).
    explicit TestEngine(std::string contentDir = GameContentDir(), std::string dataDir = {},
                        Drawing drawing = Drawing::On);
    /// SDL's drawing path `renderer` ("software", "opengles2", "opengl") off screen at `width` x
    /// `height`, as headless runs of the game draw: software into a picture, OpenGL through SDL's
    /// off-screen video driver (falling back to software with a warning where there is none).
    TestEngine(const std::string& renderer, int width, int height);
    ~TestEngine();

    eng::Engine& Engine() { return *m_Engine; }
    eng::SceneManager& Scenes() { return m_Engine->Scenes(); }
    /// Frames of 1/60 s (or `dt`).
    void Step(int frames = 1, float dt = 1.0f / 60.0f) { m_Engine->Step(frames, dt); }
    void RunFor(float seconds, float dt = 1.0f / 60.0f) { m_Engine->RunFor(seconds, dt); }
    /// The audio system with its silent device (what each frame mixed, per-source peaks).
    eng::AudioSystem& Audio();
    /// Loads a scene and runs the frame that activates it.
    void LoadScene(const std::string& name);

    /// The drawing system (an off-screen software picture of the engine's configured size).
    eng::RenderSystem* Render();
    /// Runs one frame of `dt` and returns what it drew; pixel (0, 0) is the bottom-left corner,
    /// like screen points, so `picture->GetPixel(x, y)` reads screen point (x, y).
    std::shared_ptr<eng::Texture> RenderPicture(float dt = 1.0f / 60.0f);

    const std::string& DataDir() const { return m_DataDir; }
    const std::vector<eng::TraceLine>& TraceLines() const { return m_Trace; }
    /// Whether a trace line of `kind` whose detail contains `detail` was seen.
    bool Traced(std::string_view kind, std::string_view detail = {}) const;
    int CountTraced(std::string_view kind, std::string_view detail = {}) const;
    /// Trace lines of `kind` whose detail is exactly `detail`.
    int CountTracedExactly(std::string_view kind, std::string_view detail) const;
    void ClearTrace() { m_Trace.clear(); }

    // ---- Input: points are screen coordinates 0..1 with y down, as in --script files ----
    /// Feeds a finger event; it shows in the next frame's touches and gestures.
    void TouchDown(float x, float y, int finger = 0);
    void TouchMove(float x, float y, int finger = 0);
    void TouchUp(float x, float y, int finger = 0);
    /// Down, a frame, up, a frame.
    void Tap(float x, float y, int finger = 0);
    /// Held from the next frame until KeyUp.
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    /// Pressed in the next frame, released in the one after.
    void PressKey(std::string_view key);
    /// Replays a script in the --script format (times are game time since the engine started).
    eng::ScriptedInput& PlayScript(std::string_view text);

    static std::string GameContentDir();
    static std::string FixturesDir();
    /// A new empty folder under the system's temporary folder.
    static std::string MakeTempDir();

private:
    /// The engine and every system but drawing.
    void Boot(std::string contentDir, std::string dataDir, int width, int height);
    /// The systems after drawing.
    void AddLateSystems();

    std::string m_DataDir;
    bool m_OwnsDataDir = false;
    std::unique_ptr<eng::Engine> m_Engine;
    std::vector<eng::TraceLine> m_Trace;
    int m_TraceId = 0;
};
