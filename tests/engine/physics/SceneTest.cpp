// Physics set up from content: a scene's bodies, colliders and joints, and the project's gravity and
// layer collision matrix.
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>

namespace physics_test {
namespace {

class PhysicsSceneTest : public PhysicsTest {
protected:
    PhysicsSceneTest() : PhysicsTest(TestEngine::FixturesDir() + "/physics") {}
    eng::Object* Find(const char* name) { return engine.Engine().FindObject(name); }
};

TEST_F(PhysicsSceneTest, ACarFromContentRestsOnItsWheelsAndSuspension) {
    engine.LoadScene("physics_car");
    EXPECT_EQ(eng::Physics2D::Gravity(), (eng::Vector2{0, -5}));
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(9, 9));
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(8, 10));

    eng::Object* car = Find("Car");
    ASSERT_NE(car, nullptr);
    auto& rb = Body(car);
    EXPECT_FLOAT_EQ(rb.Mass(), 10);
    EXPECT_NEAR(rb.CenterOfMass().y, -0.2f, 1e-5f);
    std::vector<eng::WheelJoint2D*> joints;
    car->GetComponents(joints);
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_EQ(joints[0]->ConnectedBody(), &Body(Find("WheelL")));
    EXPECT_EQ(joints[1]->ConnectedBody(), &Body(Find("WheelR")));
    EXPECT_FLOAT_EQ(joints[1]->Suspension()._Frequency, 3);

    engine.RunFor(3, eng::Time::FixedDeltaTime);
    auto* ground = Find("Ground")->GetComponent<eng::Collider2D>();
    auto* shell = Find("Shell")->GetComponent<eng::Collider2D>();
    for (const char* name : {"WheelL", "WheelR"}) {
        auto* wheel = Find(name)->GetComponent<eng::Collider2D>();
        EXPECT_TRUE(wheel->IsTouching(*ground)) << name;
        EXPECT_FALSE(wheel->IsTouching(*shell)) << name << ": Car and Wheel layers do not meet";
    }
    EXPECT_FALSE(shell->IsTouching(*ground));
    EXPECT_LT(rb.Velocity().Length(), 0.05f);
    EXPECT_NEAR(eng::DeltaAngle(0, car->GetTransform().Angle()), 0, 1.0f);
    // Each spring carries half the car, 25 N, on a 3 Hz spring of the pair's reduced mass 10/11 kg:
    // the ground pushes the wheels up towards the body.
    float stiffness = (10.0f / 11.0f) * std::pow(2 * eng::Pi * 3, 2.0f);
    for (auto* j : joints)
        EXPECT_NEAR(j->JointTranslation(), 25 / stiffness, 0.01f);
}

} // namespace
} // namespace physics_test
