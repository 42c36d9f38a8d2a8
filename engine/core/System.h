#pragma once
// Engine subsystems (input, physics, drawing, audio) plug into the frame through these hooks.

namespace eng {

class System {
public:
    virtual ~System() = default;
    /// Start of the frame, before any hook: read input, finish background work.
    virtual void BeginFrame() {}
    /// One fixed step of 0.02 s, after the components' FixedUpdate: step physics, send contacts.
    virtual void FixedStep(float /*dt*/) {}
    /// After the late updates: draw the frame, then the overlay pass.
    virtual void Render() {}
    /// After the end-of-frame routines.
    virtual void EndFrame() {}
    /// A scene's objects were just built and enabled (at the start or the end of a frame), before
    /// their Start and the scene's first drawing.
    virtual void SceneBuilt() {}
    /// Lower runs first within each hook.
    virtual int Order() const { return 0; }
};

} // namespace eng
