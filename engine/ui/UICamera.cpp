/*
 * Turns touches into press, drag and click events on scene objects. ProcessTouches keeps one
 * TouchState per finger in a shared static State, finds what lies under a new position with
 * Raycast, and sends events to the nearest listening object and to the scroll views above it.
 * While events of one finger go out, a Scope makes that finger readable through CurrentTouch.
 * Objects are held by Ref between steps because handlers may destroy them.
 */
#include "engine/ui/UICamera.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace eng {

namespace {

struct TouchState {
    UITouch touch;
    // Position of the press or of the last drag event, from which the next drag delta is measured.
    Vector2 lastEventPosition;
    // Scroll views above the pressed object: they get its press and drags as well.
    std::vector<Ref<Component>> scrollers;
};

struct State {
    std::map<int, TouchState> touches;
    UITouch* current = nullptr;
    Ref<Camera> currentCamera;
    Vector3 lastWorld;
    // The last object a finger hit; a miss leaves it as it is. HoveredObject answers with it when
    // no event is being sent.
    Ref<Object> lastHit;
    // Negative means not set, and a share of the screen height is used instead; the same goes for
    // dragThreshold.
    float clickDistance = -1;
    float dragThreshold = -1;
};
State& S() {
    static State s;
    return s;
}

bool Listens(const Object& o) {
    for (auto& c : o.Components()) {
        // Only destruction rules a component out here, so a disabled listener still makes its
        // object a receiver.
        if (c->IsDestroying()) continue;
        if (dynamic_cast<UIEventListener*>(c.get()) || dynamic_cast<UIEventHandler*>(c.get())) return true;
    }
    return false;
}

/// The object that takes the events of a hit on `hit`: itself or the nearest parent that listens.
Object* Receiver(Object* hit) {
    // An object that is being destroyed is passed over, but the search goes on with its parents.
    for (Object* o = hit; o; o = o->Parent())
        if (!o->IsDestroying() && Listens(*o)) return o;
    return nullptr;
}

// Sends one event to every listener and handler on `target`. Handlers may destroy things, so what
// is called is gathered first and checked again before each call.
template <class OnListener, class OnHandler>
void Notify(Object* target, OnListener onListener, OnHandler onHandler) {
    // Callers may pass null, for example from a Ref whose object is gone, and nothing is sent.
    if (!target || target->IsDestroying()) return;
    Ref<Object> keep(target);
    std::vector<Ref<Component>> comps;
    // Components that a handler adds during this event are not in the list and hear only later
    // ones.
    for (auto& c : target->Components())
        comps.emplace_back(c.get());
    for (auto& ref : comps) {
        if (!keep) return;
        Component* c = ref.Get();
        if (!c || c->IsDestroying()) continue;
        // A component that is both kinds is told as a listener only, so it gets the event once.
        if (auto* l = dynamic_cast<UIEventListener*>(c))
            onListener(*l, *target);
        else if (auto* h = dynamic_cast<UIEventHandler*>(c))
            onHandler(*h);
    }
}

void NotifyPress(Object* target, bool pressed) {
    Notify(
        target, [pressed](UIEventListener& l, Object& o) { l.Press.Raise(o, pressed); },
        [pressed](UIEventHandler& h) { h.OnPress(pressed); });
}
void NotifyClick(Object* target) {
    Notify(
        target, [](UIEventListener& l, Object& o) { l.Click.Raise(o); },
        [](UIEventHandler& h) { h.OnClick(); });
}
void NotifyDragStart(Object* target) {
    Notify(
        target, [](UIEventListener& l, Object& o) { l.DragStart.Raise(o); },
        [](UIEventHandler& h) { h.OnDragStart(); });
}
void NotifyDrag(Object* target, Vector2 delta) {
    Notify(
        target, [delta](UIEventListener& l, Object& o) { l.Drag.Raise(o, delta); },
        [delta](UIEventHandler& h) { h.OnDrag(delta); });
}
void NotifyDragEnd(Object* target) {
    Notify(
        target, [](UIEventListener& l, Object& o) { l.DragEnd.Raise(o); },
        [](UIEventHandler& h) { h.OnDragEnd(); });
}
void NotifyDragOver(Object* target, Object* dragged) {
    Notify(
        target, [dragged](UIEventListener& l, Object& o) { l.DragOver.Raise(o, dragged); },
        [dragged](UIEventHandler& h) { h.OnDragOver(dragged); });
}
void NotifyDragOut(Object* target, Object* dragged) {
    Notify(
        target, [dragged](UIEventListener& l, Object& o) { l.DragOut.Raise(o, dragged); },
        [dragged](UIEventHandler& h) { h.OnDragOut(dragged); });
}

// Skips scroll views that were destroyed since the press.
template <class F> void ForScrollers(TouchState& st, F f) {
    for (auto& ref : st.scrollers)
        if (Component* c = ref.Get(); c && !c->IsDestroying())
            if (auto* h = dynamic_cast<UIEventHandler*>(c)) f(*h);
}

/// Sets the event context to `st` while it lives.
struct Scope {
    // `st` must outlive the scope, since the state points into it.
    explicit Scope(TouchState& st) {
        S().current = &st.touch;
        S().currentCamera = st.touch.camera;
    }
    // The touch is cleared, not put back to an earlier one, so scopes must not be nested. The
    // camera stays, and CurrentCamera goes on giving the one of the last touch.
    ~Scope() { S().current = nullptr; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// Drawing order of what is on an object, for choosing among several hits: higher is on top.
using Rank = std::tuple<int, int, int, uint64_t>;
// Tuples compare from left to right: a drawn object beats one without an active renderer, then the
// sorting layer decides, then the order, and the serial breaks ties. So {1, 2, 5, 40} is above {1,
// 2, 4, 90}.
Rank RankOf(const Object& o) {
    if (auto* r = o.GetComponent<Renderer>(); r && r->IsActiveAndEnabled())
        return {1, r->SortingLayerIndex(), r->_SortingOrder, r->Serial()};
    return {0, 0, 0, 0};
}

constexpr float MinAlpha = 0.001f;

bool ColliderCounts(Collider2D& c, Vector3 point) {
    Object& o = c.GetObject();
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return false;
    // A trigger nobody listens to, on itself or on a parent, lets the touch through to what lies
    // below.
    if (c.IsTrigger() && !Receiver(&o)) return false;
    // Only an enabled widget can rule out its collider by being faded; a disabled one has no say.
    if (auto* w = o.GetComponent<UIWidget>(); w && w->Enabled() && w->FinalAlpha() < MinAlpha) return false;
    return UIWidget::InsideClipping(o, point);
}

// On a screen 1080 pixels high a share of 0.03 gives 32.4 pixels; at 200 it would give 6, so a
// minimum of 10 applies.
float ScreenShare(float share, float minimum) {
    return std::max(minimum, share * float(std::max(1, Screen::Height())));
}

} // namespace

const EnumTable& EnumNames(UIEventType) {
    static const EnumTable t{{0, "World"}, {1, "UI"}};
    return t;
}

void UICamera::Describe(Fields<UICamera>& f) {
    f.Add("_EventType", &UICamera::_EventType).Add("_EventMask", &UICamera::_EventMask);
}

Camera* UICamera::GetCamera() const {
    return GetObject().GetComponent<Camera>();
}

unsigned UICamera::EventMask() const {
    Camera* cam = GetCamera();
    unsigned drawn = cam ? unsigned(cam->_CullingMask) : ~0u;
    // -1 takes every layer the camera draws, and another mask can only narrow that: 0b0011 with
    // 0b0110 drawn leaves 0b0010.
    unsigned mask = _EventMask == -1 ? drawn : unsigned(_EventMask) & drawn;
    return mask & LayerMasks::DefaultRaycast;
}

Camera* UICamera::CurrentCamera() {
    // Falls back to the main camera before the first touch and once the remembered camera is gone.
    if (Camera* c = S().currentCamera.Get()) return c;
    return Camera::Main();
}
int UICamera::CurrentTouchId() {
    return S().current ? S().current->id : -1;
}
UITouch* UICamera::CurrentTouch() {
    return S().current;
}
Vector3 UICamera::LastWorldPosition() {
    return S().lastWorld;
}

Object* UICamera::HoveredObject() {
    if (S().current) return S().current->current.Get();
    return S().lastHit.Get();
}

Object* UICamera::ObjectUnderTouch(int finger) {
    auto it = S().touches.find(finger);
    return it == S().touches.end() ? nullptr : it->second.touch.current.Get();
}

float UICamera::ClickDistance() {
    return S().clickDistance >= 0 ? S().clickDistance : ScreenShare(0.03f, 10);
}
void UICamera::SetClickDistance(float pixels) {
    S().clickDistance = pixels;
}
float UICamera::DragThreshold() {
    return S().dragThreshold >= 0 ? S().dragThreshold : ScreenShare(0.01f, 4);
}
void UICamera::SetDragThreshold(float pixels) {
    S().dragThreshold = pixels;
}

UIHit UICamera::Raycast(Vector2 screen) {
    std::vector<Camera*> cams = Camera::AllEnabled();
    Camera* main = Camera::Main();
    // The list is walked from its back and the first camera with a hit ends the search, so ranks
    // are compared only within one camera.
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        Camera* cam = *it;
        UIEventType type = UIEventType::World;
        unsigned mask = 0;
        if (auto* ev = cam->GetObject().GetComponent<UICamera>()) {
            // A disabled UICamera takes its camera out of the search, even the main one.
            if (!ev->Enabled()) continue;
            type = ev->_EventType;
            mask = ev->EventMask();
        } else {
            // Without a UICamera only the main camera takes touches, as a world camera.
            if (cam != main) continue;
            mask = unsigned(cam->_CullingMask) & LayerMasks::DefaultRaycast;
        }
        Vector2 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).XY();
        Object* best = nullptr;
        Rank bestRank{};
        Vector3 bestPoint;
        auto consider = [&](Object& o, Rank rank, float z) {
            // An equal rank replaces the earlier find, so among equals the last one considered
            // wins.
            if (best && rank < bestRank) return;
            best = &o;
            bestRank = rank;
            bestPoint = {p.x, p.y, z};
        };
        if (type == UIEventType::UI) {
            for (Renderer* r : Renderer::AllEnabled()) {
                auto* w = dynamic_cast<UIWidget*>(r);
                if (!w) continue;
                Object& o = w->GetObject();
                // Masking the layer with 31 keeps the shift within the 32 bits of the mask.
                if (!(mask & (1u << unsigned(o.Layer() & 31))) || o.IsDestroying() || !w->_RaycastTarget)
                    continue;
                // Cheapest tests first: most widgets are nowhere near the finger.
                if (!w->WorldBounds().Contains(p)) continue;
                Rank rank = RankOf(o);
                if (best && rank < bestRank) continue;
                // A widget with a collider is left to the collider pass below, where the
                // collider's shape decides the hit.
                if (!w->TakesTouches() || o.GetComponent<Collider2D>()) continue;
                float z = o.GetTransform().Position().z;
                if (w->Contains({p.x, p.y, z})) consider(o, rank, z);
            }
        }
        for (Collider2D* c : Physics2D::OverlapPointAll(p, mask)) {
            Object& o = c->GetObject();
            float z = o.GetTransform().Position().z;
            if (ColliderCounts(*c, {p.x, p.y, z})) consider(o, RankOf(o), z);
        }
        if (best) return {best, bestPoint, cam};
    }
    return {};
}

// Lets go of fingers that vanished first, then handles each touch. A new one gets its state and
// its press and is done for this pass; the others look up their state, handle movement and then a
// possible end, so a last movement is still delivered before the release.
void UICamera::ProcessTouches() {
    State& s = S();
    const std::vector<Touch>& touches = Input::Touches();
    // A finger that vanished without ending (input reset) lets go of what it pressed.
    for (auto it = s.touches.begin(); it != s.touches.end();) {
        bool present = std::any_of(touches.begin(), touches.end(),
                                   [id = it->first](const Touch& t) { return t.fingerId == id; });
        if (present) {
            ++it;
            continue;
        }
        // The state is moved out and erased before handlers run, so ObjectUnderTouch no longer
        // finds this finger. What it pressed gets a release but no click.
        TouchState st = std::move(it->second);
        it = s.touches.erase(it);
        Scope scope(st);
        NotifyPress(st.touch.pressed.Get(), false);
        ForScrollers(st, [](UIEventHandler& h) { h.OnPress(false); });
    }

    // Loops over a copy, so a handler that changes the input's own list does not disturb it.
    for (const Touch& t : std::vector<Touch>(touches)) {
        if (t.phase == TouchPhase::Began) {
            TouchState& st = s.touches[t.fingerId] = TouchState{};
            UITouch& tc = st.touch;
            tc.id = t.fingerId;
            tc.position = tc.pressPosition = st.lastEventPosition = t.position;
            UIHit hit = Raycast(t.position);
            tc.current.Reset(hit.object);
            // A miss still leaves a camera for CurrentCamera to give to handlers.
            tc.camera.Reset(hit ? hit.camera : Camera::Main());
            tc.worldPoint = hit.point;
            if (hit) {
                s.lastWorld = hit.point;
                s.lastHit.Reset(hit.object);
            }
            Object* receiver = Receiver(hit.object);
            tc.pressed.Reset(receiver);
            // Starts above the receiver, which gets the events itself; a scroll view that is the
            // receiver would otherwise hear each one twice.
            for (Object* o = receiver ? receiver->Parent() : nullptr; o; o = o->Parent())
                if (auto* sv = o->GetComponent<UIScrollView>()) st.scrollers.emplace_back(sv);
            Scope scope(st);
            NotifyPress(receiver, true);
            ForScrollers(st, [](UIEventHandler& h) { h.OnPress(true); });
            continue;
        }
        auto found = s.touches.find(t.fingerId);
        if (found == s.touches.end()) continue; // went down before the system started
        TouchState& st = found->second;
        UITouch& tc = st.touch;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;

        Vector2 step = t.position - tc.position;
        if (step.x != 0 || step.y != 0) {
            tc.position = t.position;
            tc.totalDelta += step;
            float click = ClickDistance();
            // totalDelta is the net offset from the press, but movedFar stays set: with a click
            // distance of 32.4, going 40 pixels out and back to the start still counts as having
            // moved.
            if (tc.totalDelta.SqrLength() > click * click) tc.movedFar = true;
            // Checked again after the drag handlers ran: they may have asked for BasedOnDelta just now.
            auto leftClickRange = [&] {
                if (tc.clickNotification == ClickNotification::BasedOnDelta && tc.movedFar)
                    tc.clickNotification = ClickNotification::None;
            };
            leftClickRange();
            UIHit hit = Raycast(t.position);
            tc.current.Reset(hit.object);
            if (hit) s.lastHit.Reset(hit.object);
            // With neither a pressed object nor a scroll view, no drag starts and no drag-over
            // events are sent.
            bool anyone = tc.pressed || !st.scrollers.empty();
            float drag = DragThreshold();
            Scope scope(st);
            if (anyone && !tc.dragStarted && tc.totalDelta.SqrLength() > drag * drag) {
                tc.dragStarted = true;
                NotifyDragStart(tc.pressed.Get());
                ForScrollers(st, [](UIEventHandler& h) { h.OnDragStart(); });
            }
            if (tc.dragStarted) {
                Object* over = Receiver(hit.object);
                // Receivers are compared, not the objects hit, so moving between two children of
                // one listening parent sends nothing.
                if (over != tc.dragOver.Get()) {
                    Object* old = tc.dragOver.Get();
                    tc.dragOver.Reset(over);
                    NotifyDragOut(old, tc.pressed.Get());
                    NotifyDragOver(over, tc.pressed.Get());
                }
                // The first drag includes the movement made below the threshold. Pressed at x 100
                // with a threshold of 10.8, steps to 106 and then 112 give one drag of 12, so the
                // object does not lag behind the finger.
                tc.delta = tc.position - st.lastEventPosition;
                st.lastEventPosition = tc.position;
                NotifyDrag(tc.pressed.Get(), tc.delta);
                ForScrollers(st, [d = tc.delta](UIEventHandler& h) { h.OnDrag(d); });
                leftClickRange();
            }
        }
        if (!ended) continue;

        // Moved out first because erasing ends the life of `st` and `tc`; from here on only `done`
        // and `dt` may be used.
        TouchState done = std::move(st);
        s.touches.erase(found);
        UITouch& dt = done.touch;
        Scope scope(done);
        if (dt.dragStarted) {
            NotifyDragEnd(dt.pressed.Get());
            ForScrollers(done, [](UIEventHandler& h) { h.OnDragEnd(); });
        }
        Object* pressed = dt.pressed.Get();
        NotifyPress(pressed, false);
        ForScrollers(done, [](UIEventHandler& h) { h.OnPress(false); });
        pressed = dt.pressed.Get(); // the release may have destroyed it
        // A cancelled touch has sent its drag end and release by now, so listeners are not left
        // pressed, but it does not click.
        if (t.phase == TouchPhase::Canceled || !pressed || dt.clickNotification == ClickNotification::None)
            continue;
        bool within = !dt.movedFar;
        bool backOver = Receiver(dt.current.Get()) == pressed;
        // Within the click distance the finger may have slipped off the object and still clicks.
        // Beyond it, only Always clicks, and only when the finger ended over the same receiver.
        if (within || (dt.clickNotification == ClickNotification::Always && backOver)) NotifyClick(pressed);
    }
}

void UICamera::Reset() {
    // Forgets all fingers without sending releases, so one still held down is ignored until its
    // next press. Distances set by SetClickDistance and SetDragThreshold go back to the
    // screen-based ones too.
    S() = State{};
}

} // namespace eng
