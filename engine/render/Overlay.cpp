/*
 * Collects rectangles during a frame and draws them in one pass, in the order they were queued.
 * The draw calls only append commands to a shared queue. RunPass first runs the registered
 * drawers, which may queue more, then sends the queue to the backend and empties it. Drawers stay
 * registered from pass to pass until they are removed or their owner is gone.
 */
#include "engine/render/Overlay.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <vector>

namespace eng {

namespace {
// A frame that never reaches a pass (no drawing system) must not grow the queue forever.
constexpr size_t MaxQueued = 4096;

struct Command {
    Rect rect;
    std::shared_ptr<Texture> texture; // null: flat colour
    Color color;
};
struct Drawer {
    int id;
    Ref<Component> owner;
    std::function<void()> draw;
};
struct State {
    std::vector<Command> queue;
    std::vector<Drawer> drawers;
    int nextId = 1;
    bool warned = false;
};
State& S() {
    static State s;
    return s;
}

// Beyond the limit, commands are dropped with a single warning; RunPass re-arms it by clearing
// `warned`.
void Push(Command c) {
    State& s = S();
    if (s.queue.size() >= MaxQueued) {
        if (!s.warned) Log::Warning("Overlay: too many draw calls in one frame; the rest are dropped");
        s.warned = true;
        return;
    }
    s.queue.push_back(std::move(c));
}
} // namespace

void Overlay::FillScreen(Color c) {
    DrawRect({0, 0, float(Screen::Width()), float(Screen::Height())}, c);
}

void Overlay::DrawRect(Rect pixels, Color c) {
    Push({pixels, nullptr, c});
}

void Overlay::DrawTexture(Rect pixels, const std::shared_ptr<Texture>& texture, Color tint) {
    if (!texture) return;
    Push({pixels, texture, tint});
}

// Ids count up from 1 and Reset does not rewind them, so an id kept from before a reset does not
// match a newer drawer.
int Overlay::AddDrawer(const Component& owner, std::function<void()> draw) {
    State& s = S();
    int id = s.nextId++;
    s.drawers.push_back({id, Ref<Component>(const_cast<Component*>(&owner)), std::move(draw)});
    return id;
}

void Overlay::RemoveDrawer(int id) {
    std::erase_if(S().drawers, [id](const Drawer& d) { return d.id == id; });
}

int Overlay::QueuedCount() {
    return int(S().queue.size());
}

void Overlay::RunPass(RenderBackend* backend) {
    State& s = S();
    // Only drawers whose owner is gone are erased. One with a disabled owner is skipped below and
    // runs again once the owner is enabled.
    std::erase_if(s.drawers, [](const Drawer& d) { return !d.owner; });
    // Drawers may add or remove drawers; run the ones present when the pass began.
    std::vector<int> ids;
    for (auto& d : s.drawers)
        ids.push_back(d.id);
    // Each id is looked up afresh because an earlier drawer may have removed it, or moved the list
    // by adding to it. For the same reason `d` must not be touched after `fn()`, and the `break`
    // leaves the inner loop at once.
    for (int id : ids) {
        for (auto& d : s.drawers) {
            if (d.id != id) continue;
            Component* c = d.owner.Get();
            if (c && c->IsActiveAndEnabled() && d.draw) {
                auto fn = d.draw; // the drawer may remove itself while running
                fn();
            }
            break;
        }
    }
    // This comes after the drawers, so what they queue shows in the same pass, on top of calls
    // made earlier in the frame.
    if (backend) {
        for (const Command& c : s.queue) {
            if (!c.texture) {
                backend->FillRect(c.rect, c.color);
                continue;
            }
            RenderVertex v[4];
            float x0 = c.rect.x, y0 = c.rect.y, x1 = c.rect.x + c.rect.w, y1 = c.rect.y + c.rect.h;
            // Texture rows run upward, so the top edge of the rectangle takes v = 1.
            v[0] = {x0, y0, 0, 0, 0, 0, 0, 1};
            v[1] = {x1, y0, 0, 0, 0, 0, 1, 1};
            v[2] = {x1, y1, 0, 0, 0, 0, 1, 0};
            v[3] = {x0, y1, 0, 0, 0, 0, 0, 0};
            for (auto& p : v)
                RenderContext::SetColor(p, c.color);
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            backend->DrawTriangles(c.texture.get(), v, 4, idx, 6);
        }
        backend->Flush();
    }
    // The queue's shared pointers keep the textures alive until the backend has been flushed, so
    // it is emptied only now.
    s.queue.clear();
    s.warned = false;
}

void Overlay::Reset() {
    S().queue.clear();
    S().drawers.clear();
}

} // namespace eng
