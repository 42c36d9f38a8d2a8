/*
 * Turns touches given in layout units into engine input and records the widget events that come
 * back. Each point is converted to a screen position and sent as a touch, then one engine frame
 * runs, so the events have arrived when the call returns. The event log registers handlers on an
 * object's listener and keeps the events as short strings in order of arrival, so tests can check
 * both presence and order.
 */
#include "tests/engine/ui/UIFixture.h"

#include "engine/render/Screen.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace uitest {

UITest::UITest() {
    eng::Object* o = eng::Object::Create("UI Root");
    root = o->AddComponent<eng::UIRoot>();
    engine.Step();
}

eng::Object* UITest::Square(const std::string& name, eng::Vector2 pos, float size, eng::Object* parent) {
    eng::Object* o = eng::Object::Create(name, parent ? parent : &root->GetObject());
    o->SetLayer(root->GetObject().Layer());
    o->GetTransform().SetLocalPosition({pos.x, pos.y, 0});
    auto* s = o->AddComponent<eng::UISprite>();
    s->SetSize(size, size);
    return o;
}

// Layout points start at the centre with y up; touches are fractions of the screen with y down. At
// a layout height of 576, (100, 50) becomes about (0.598, 0.413).
eng::Vector2 UITest::ScreenAt(eng::Vector2 layout) {
    float h = eng::UIRoot::LayoutHeight();
    return {0.5f + layout.x / 1024.0f, 0.5f - layout.y / h};
}

void UITest::Down(eng::Vector2 p, int finger) {
    auto s = ScreenAt(p);
    engine.TouchDown(s.x, s.y, finger);
    engine.Step();
}
void UITest::Move(eng::Vector2 p, int finger) {
    auto s = ScreenAt(p);
    engine.TouchMove(s.x, s.y, finger);
    engine.Step();
}
void UITest::Up(eng::Vector2 p, int finger) {
    auto s = ScreenAt(p);
    engine.TouchUp(s.x, s.y, finger);
    engine.Step();
}
void UITest::Swipe(eng::Vector2 from, eng::Vector2 to, int steps, int finger) {
    Down(from, finger);
    // Begins at 1 because Down covers the start; the last step lands on the end point, so Up adds
    // no movement.
    for (int i = 1; i <= steps; ++i)
        Move(eng::Vector2::Lerp(from, to, float(i) / float(steps)), finger);
    Up(to, finger);
}
void UITest::Tap(eng::Vector2 p, int finger) {
    Down(p, finger);
    Up(p, finger);
}

// The handlers keep this log's address, so it must stay alive and in place while the object can
// still send events.
void EventLog::Listen(eng::Object& o) {
    auto& l = eng::UIEventListener::Get(o);
    l.Click.Add([this](eng::Object&) { events.push_back("click"); });
    l.Press.Add([this](eng::Object&, bool down) { events.push_back(down ? "press+" : "press-"); });
    l.Drag.Add([this](eng::Object&, eng::Vector2 d) {
        events.push_back("drag");
        dragSum += d;
    });
    l.DragStart.Add([this](eng::Object&) { events.push_back("dragstart"); });
    l.DragEnd.Add([this](eng::Object&) { events.push_back("dragend"); });
    l.DragOver.Add(
        [this](eng::Object&, eng::Object* d) { events.push_back("over:" + (d ? d->Name() : "")); });
    l.DragOut.Add([this](eng::Object&, eng::Object* d) { events.push_back("out:" + (d ? d->Name() : "")); });
}

bool EventLog::Has(const std::string& e) const {
    return Count(e) > 0;
}
int EventLog::Count(const std::string& e) const {
    return int(std::count(events.begin(), events.end(), e));
}

} // namespace uitest
