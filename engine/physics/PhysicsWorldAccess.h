#pragma once
// The running physics world for the physics components, or nullptr (and one log line) without one.
namespace eng {

class Box2DWorld;

/// The world of the running PhysicsSystem; nullptr when the engine has no physics.
Box2DWorld* PhysicsWorld();
/// The same without the log line (for components leaving, which need no physics).
Box2DWorld* PhysicsWorldIfAny();

} // namespace eng
