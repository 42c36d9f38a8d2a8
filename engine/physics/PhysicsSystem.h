#pragma once
// The 2D physics world as an engine system. Each fixed step of 0.02 s it applies the changes made by
// code (new bodies, moved Transforms, changed settings), steps the world, writes the moved bodies
// back to their Transforms, then calls the contact hooks of the components on the objects involved:
// enter and exit as contacts begin and end, stay on every later step while a contact lasts. Gravity
// and the layer collision matrix come from content/Project.json:
//   "physics": {"gravity": [0, -9.81], "ignoreLayerCollisions": [["Car", "Wheel"], [12, 12]]}
#include "engine/core/System.h"

#include <memory>

namespace eng {

class Box2DWorld;

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// The system of the running engine, or nullptr when it has none.
    static PhysicsSystem* Current();

    void FixedStep(float dt) override;
    int Order() const override { return 0; }

    Box2DWorld& World() { return *m_World; }
    /// Number of fixed steps taken so far.
    long long StepCount() const { return m_Steps; }

private:
    void LoadSettings();
    std::unique_ptr<Box2DWorld> m_World;
    long long m_Steps = 0;
};

} // namespace eng
