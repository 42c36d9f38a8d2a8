/*
 * Front end of the tween library. The named calls all go through Start, which adds a PropertyTween
 * to the object and lets its Setup judge the table; the short forms just build a small table
 * first. Stop and Count look the components up on the object again, so no separate list of tweens
 * is kept.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"

#include <vector>

namespace eng {

PropertyTween* Tween::Start(Object& object, TweenKind kind, const TweenArgs& args) {
    if (object.IsDestroying()) return nullptr;
    auto* tween = object.AddComponent<PropertyTween>();
    if (!tween->Setup(kind, args)) {
        // Removed at once, so a rejected tween does not linger on the object.
        DestroyImmediate(tween);
        return nullptr;
    }
    return tween;
}

PropertyTween* Tween::MoveTo(Object& object, const TweenArgs& args) {
    return Start(object, TweenKind::MoveTo, args);
}
PropertyTween* Tween::MoveBy(Object& object, const TweenArgs& args) {
    return Start(object, TweenKind::MoveBy, args);
}
PropertyTween* Tween::RotateTo(Object& object, const TweenArgs& args) {
    return Start(object, TweenKind::RotateTo, args);
}
PropertyTween* Tween::ScaleTo(Object& object, const TweenArgs& args) {
    return Start(object, TweenKind::ScaleTo, args);
}
PropertyTween* Tween::ValueTo(Object& object, const TweenArgs& args) {
    return Start(object, TweenKind::ValueTo, args);
}

PropertyTween* Tween::MoveTo(Object& object, Vector3 position, float time) {
    return MoveTo(object, {{"position", position}, {"time", time}});
}
PropertyTween* Tween::RotateTo(Object& object, Vector3 euler, float time) {
    return RotateTo(object, {{"rotation", euler}, {"time", time}});
}
PropertyTween* Tween::ScaleTo(Object& object, Vector3 scale, float time) {
    return ScaleTo(object, {{"scale", scale}, {"time", time}});
}

namespace {
// Stops the live tweens that pick accepts. Stopped ones can stay on the object until the frame
// ends, so they are skipped to keep the count right.
template <class Pick> int StopWhere(Object& object, Pick pick) {
    std::vector<PropertyTween*> tweens;
    object.GetComponents(tweens);
    int n = 0;
    for (PropertyTween* t : tweens)
        if (!t->Stopped() && pick(*t)) {
            t->Stop();
            ++n;
        }
    return n;
}
} // namespace

int Tween::Stop(Object& object) {
    return StopWhere(object, [](const PropertyTween&) { return true; });
}

int Tween::Stop(Object& object, TweenKind kind) {
    return StopWhere(object, [kind](const PropertyTween& t) { return t.Kind() == kind; });
}

int Tween::Count(const Object& object) {
    std::vector<PropertyTween*> tweens;
    object.GetComponents(tweens);
    int n = 0;
    // Adds 1 for each live tween, including those still in their delay.
    for (PropertyTween* t : tweens)
        n += !t->Stopped();
    return n;
}

} // namespace eng
