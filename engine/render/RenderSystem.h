#pragma once
// Draws the frame: every enabled camera in depth order with the renderers it sees, sorted by
// sorting layer, order and creation; then the overlay pass; then any screenshot that is due. It also
// tells objects when their renderers enter or leave the cameras' views.
#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class RenderBackend;
class Renderer;
class Texture;

class RenderSystem : public System {
public:
    /// `backend` may be null: nothing is drawn but visibility still works (runs without a screen device).
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    void Render() override;
    /// Takes the screenshots that are due, then shows the frame. Systems that draw on the same target
    /// after the overlay (the debug console) do so in their Render with an Order above 100;
    /// screenshots include them.
    void EndFrame() override;
    int Order() const override { return 100; }

    RenderBackend* Backend() const { return m_Backend.get(); }
    /// The last drawn frame as a texture (pixel (0, 0) bottom-left, like screen points); nullptr
    /// without a backend. Meant for off-screen targets: a window's picture is gone once shown.
    std::shared_ptr<Texture> ReadPixels();
    /// Saves a PNG of the first frame drawn at or after `gameTime` seconds of game time.
    void RequestShot(float gameTime, std::string file);
    int PendingShots() const { return int(m_Shots.size()); }
    /// Screenshots that were due but could not be saved (each one is also on the log).
    int FailedShots() const { return m_FailedShots; }

    struct Stats {
        int renderersDrawn = 0;
        int renderersCulled = 0;
        int triangles = 0;
        int cameras = 0;
    };
    const Stats& LastStats() const { return m_Stats; }

    /// A visible renderer was switched off; it becomes invisible at the next frame.
    static void NoteHidden(Renderer& r);

private:
    void DrawCameras();
    void SendVisibility();
    void TakeShots();

    std::unique_ptr<RenderBackend> m_Backend;
    struct Shot {
        float time;
        std::string file;
    };
    std::vector<Shot> m_Shots;
    int m_FailedShots = 0;
    std::vector<Renderer*> m_Drawn;
    Stats m_Stats;
    bool m_Drew = false; // Render ran this frame
};

} // namespace eng
