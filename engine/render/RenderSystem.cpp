/*
 * Runs the drawn part of a frame. Render clears the seen flags, lets each camera cull, sort and
 * draw, runs the overlay, then compares the seen flags with the visible ones and calls the
 * objects' hooks. EndFrame later saves due screenshots and presents, but only if Render ran since
 * the last time. With no backend, culling and the visibility hooks still run, using the screen
 * size that Screen falls back to.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<Ref<Renderer>>& Hidden() {
    static std::vector<Ref<Renderer>> h;
    return h;
}

// Closed intervals, so a renderer with nothing to draw still counts where its object stands.
bool Touches(const Rect& a, const Rect& b) {
    // Shared edges count: a view from x 0 to 10 touches a zero-width rectangle at x 10.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Calls the hook on the object's active components, not just on the renderer. It walks a list of
// refs because a hook may add, remove or destroy components, and checks each one again just before
// its call.
void Tell(Object& o, bool visible) {
    std::vector<Ref<Component>> comps;
    for (auto& c : o.Components())
        comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        if (visible)
            c->OnBecameVisible();
        else
            c->OnBecameInvisible();
    }
}
} // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : m_Backend(std::move(backend)) {
    if (m_Backend) Screen::SetSize(m_Backend->Width(), m_Backend->Height());
}

RenderSystem::~RenderSystem() {
    for (auto& s : m_Shots)
        Log::Warning("Screenshot " + s.file + " at " + std::to_string(s.time) +
                     " s was not taken: the run ended at " + std::to_string(Time::TimeSinceStart()) + " s");
    Overlay::Reset();
    // This list is static and outlives the system, so its entries would otherwise reach the next
    // one.
    Hidden().clear();
    m_Backend.reset();
    // Zero makes Screen answer with the configured size again.
    Screen::SetSize(0, 0);
}

void RenderSystem::NoteHidden(Renderer& r) {
    Hidden().emplace_back(&r);
}

void RenderSystem::Render() {
    m_Drew = true;
    m_Stats = {};
    if (m_Backend) Screen::SetSize(m_Backend->Width(), m_Backend->Height());
    // Reset once per frame, not per camera: DrawCameras only sets the flag, so being seen by one
    // camera is enough.
    for (Renderer* r : Renderer::AllEnabled())
        r->m_SeenThisFrame = false;
    DrawCameras();
    Overlay::RunPass(m_Backend.get());
    SendVisibility();
}

void RenderSystem::EndFrame() {
    // A frame that drew nothing shows the last picture: presenting would show a stale buffer, and
    // a screenshot due now waits for the next drawn frame.
    if (!m_Drew) return;
    m_Drew = false;
    // Taken here, so that a screenshot shows what the screen does, the debug console included.
    TakeShots();
    if (m_Backend) m_Backend->Present();
}

void RenderSystem::DrawCameras() {
    std::vector<Camera*> cameras = Camera::AllEnabled();
    m_Stats.cameras = int(cameras.size());
    int w = Screen::Width(), h = Screen::Height();
    // With no camera nothing else would clear the target, and the previous picture would stay
    // under the overlay.
    if (cameras.empty() && m_Backend) m_Backend->Clear(Color::Black());
    for (Camera* cam : cameras) {
        if (m_Backend && cam->_Clear) m_Backend->Clear(cam->_BackgroundColor);
        Rect view = cam->WorldViewRect();
        m_Drawn.clear();
        for (Renderer* r : Renderer::AllEnabled()) {
            if (!cam->DrawsLayer(r->GetObject().Layer())) continue;
            if (!Touches(r->WorldBounds(), view)) {
                // Counted per camera: a renderer outside two cameras' views adds 2 here. One left
                // out by the layer test above is not counted.
                ++m_Stats.renderersCulled;
                continue;
            }
            r->m_SeenThisFrame = true;
            m_Drawn.push_back(r);
        }
        // The serial differs for each renderer, so equal layer and order still give the same
        // sequence every frame, which std::sort alone would not promise.
        std::sort(m_Drawn.begin(), m_Drawn.end(), [](Renderer* a, Renderer* b) {
            int la = a->SortingLayerIndex(), lb = b->SortingLayerIndex();
            if (la != lb) return la < lb;
            if (a->_SortingOrder != b->_SortingOrder) return a->_SortingOrder < b->_SortingOrder;
            return a->Serial() < b->Serial();
        });
        RenderContext ctx(m_Backend.get(), cam->WorldToPixels(w, h), view);
        for (Renderer* r : m_Drawn)
            r->Draw(ctx);
        if (m_Backend) m_Backend->Flush();
        m_Stats.renderersDrawn += int(m_Drawn.size());
        m_Stats.triangles += ctx.Triangles();
    }
}

void RenderSystem::SendVisibility() {
    // Collect first: the hooks may switch renderers on or off, or destroy them.
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    for (auto& ref : Hidden()) {
        Renderer* r = ref.Get();
        // A renderer switched on again before this frame is skipped here; the loop over the
        // enabled ones below judges it by whether it was seen.
        if (r && r->m_Visible && !r->IsActiveAndEnabled()) changes.emplace_back(ref, false);
    }
    Hidden().clear();
    for (Renderer* r : Renderer::AllEnabled())
        if (r->m_SeenThisFrame != r->m_Visible) changes.emplace_back(Ref<Renderer>(r), r->m_SeenThisFrame);
    // The registry's order changes when renderers are switched off, so sorting by creation keeps
    // the order of the hooks steady.
    std::sort(changes.begin(), changes.end(),
              [](auto& a, auto& b) { return a.first->Serial() < b.first->Serial(); });
    // All flags are set before the first hook runs. A hook then reads the new state from any
    // renderer, and one it switches off is noted as hidden for the next frame.
    for (auto& [ref, visible] : changes)
        ref->m_Visible = visible;
    // An earlier hook may have destroyed this renderer, so the ref is looked up again.
    for (auto& [ref, visible] : changes)
        if (Renderer* r = ref.Get(); r && !r->GetObject().IsDestroying()) Tell(r->GetObject(), visible);
}

void RenderSystem::TakeShots() {
    float now = Time::TimeSinceStart();
    for (size_t i = 0; i < m_Shots.size();) {
        // The small margin absorbs float rounding: a shot for 2.0 s is taken at 1.999995 s rather
        // than a frame late.
        if (m_Shots[i].time > now + 1e-5f) {
            ++i;
            continue;
        }
        if (!m_Backend) {
            Log::Error("Screenshot " + m_Shots[i].file + " needs a screen to draw on");
            ++m_FailedShots;
        } else if (m_Backend->SavePng(m_Shots[i].file)) {
            Log::Info("Screenshot saved to " + m_Shots[i].file);
        } else {
            ++m_FailedShots;
        }
        // Saved or failed, the shot is dropped and not tried again. The index stays put because
        // the next shot moves into this place.
        m_Shots.erase(m_Shots.begin() + long(i));
    }
}

std::shared_ptr<Texture> RenderSystem::ReadPixels() {
    return m_Backend ? m_Backend->ReadPixels() : nullptr;
}

void RenderSystem::RequestShot(float gameTime, std::string file) {
    m_Shots.push_back({gameTime, std::move(file)});
}

} // namespace eng
