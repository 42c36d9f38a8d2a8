#pragma once
// The property-table tweening library: move, rotate and scale objects, or run a value, as a table of
// keys says. Each tween is a component on the object it drives: it dies with the object, pauses
// while the object is inactive, and any number may run on one object at once (each writes on its
// own update). Keys are case-insensitive:
//
//   "position"   MoveTo: the point to reach, or an object whose position to reach (taken when the
//                tween starts). MoveBy: the offset, like "amount".
//   "amount"     MoveBy: the offset to add.
//   "rotation"   RotateTo: Euler angles in degrees, a single angle about the view axis, or an object
//                whose rotation to take. Every axis turns the short way round.
//   "scale"      ScaleTo: the local scale, a single number for all axes, or an object's scale.
//   "x" "y" "z"  a single component of the target (or of MoveBy's offset); the others stay.
//   "from" "to"  ValueTo: the numbers to run between.
//   "time"       seconds a run takes (default 1).
//   "speed"      units (degrees for rotations) a second instead of "time": the run lasts
//                distance / speed, measured when the tween starts. Takes precedence over "time".
//   "delay"      seconds to wait first; the start value is read when the delay is over.
//   "easetype"   curve by name, e.g. "linear", "easeOutExpo" (the default), "easeInOutSine",
//                "easeOutBack", "easeInQuad" (all of Easing.h).
//   "looptype"   "none" (default), "loop" (start over) or "pingPong" (back and forth); loops run
//                until stopped.
//   "islocal"    positions and rotations relative to the parent (default: world).
//   "ignoretimescale" real time instead of game time, so it runs while the game is paused.
//   "onstart", "onupdate", "oncomplete"  method names sent (engine/core/Message.h) to the tween's
//                object, or to "onstarttarget" / "onupdatetarget" / "oncompletetarget". "onupdate"
//                gets the current value of a ValueTo each update, including the last; "oncomplete"
//                comes once the end is reached (each pass of a loop), with "oncompleteparams".
//
// Tweens start updating in the frame after the call. Times are seconds of game time unless
// "ignoretimescale". A table that cannot drive the tween is reported on the log and nothing starts.
#include "engine/core/Math.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenArgs.h"

namespace eng {

class Object;

class Tween {
public:
    /// Each returns the new tween, or nullptr when the table cannot drive it (see the log).
    static PropertyTween* MoveTo(Object& object, const TweenArgs& args);
    /// Moves to a world position in `time` seconds with the default curve.
    static PropertyTween* MoveTo(Object& object, Vector3 position, float time);
    static PropertyTween* MoveBy(Object& object, const TweenArgs& args);
    static PropertyTween* RotateTo(Object& object, const TweenArgs& args);
    /// Turns to world Euler angles (degrees) in `time` seconds with the default curve.
    static PropertyTween* RotateTo(Object& object, Vector3 euler, float time);
    static PropertyTween* ScaleTo(Object& object, const TweenArgs& args);
    /// Scales to a local scale in `time` seconds with the default curve.
    static PropertyTween* ScaleTo(Object& object, Vector3 scale, float time);
    /// Runs from "from" to "to", reporting each value through "onupdate" (or TweenArgs::onUpdate).
    static PropertyTween* ValueTo(Object& object, const TweenArgs& args);
    static PropertyTween* Start(Object& object, TweenKind kind, const TweenArgs& args);

    /// Stops every tween of this library on `object` at once: no more updates or callbacks from
    /// them. Tweens started afterwards run normally. Returns how many were stopped.
    static int Stop(Object& object);
    /// Stops only the tweens of one kind.
    static int Stop(Object& object, TweenKind kind);
    /// Tweens still running (or waiting for their delay) on `object`.
    static int Count(const Object& object);
};

} // namespace eng
