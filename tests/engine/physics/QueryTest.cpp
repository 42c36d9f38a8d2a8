// Queries: 2D ray, line and point casts with layer masks, and 3D rays against a textured quad.
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::Object;
using eng::Physics2D;
using eng::Vector2;
using eng::Vector3;

// Sets the ground apart from the zone, which stays on layer 0, so a mask can pick either one.
constexpr int TerrainLayer = 10;

class Query2DTest : public PhysicsTest {
protected:
    void SetUp() override {
        ground = Ground();
        ground->SetLayer(TerrainLayer);
        // Covers x from -0.5 to 0.5 and y from 1.5 to 2.5, above the ground. A ray straight down
        // near x = 0 meets the zone first and then the ground.
        zone = Box("Zone", {0, 2}, {1, 1}, eng::RigidbodyType2D::Static, false);
        zone->GetComponent<eng::Collider2D>()->SetIsTrigger(true);
    }
    eng::Collider2D* GroundCollider() { return ground->GetComponent<eng::Collider2D>(); }
    eng::Collider2D* ZoneCollider() { return zone->GetComponent<eng::Collider2D>(); }
    Object* ground = nullptr;
    Object* zone = nullptr;
};

TEST_F(Query2DTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    auto hit = Physics2D::Raycast({0.2f, 5}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, ZoneCollider()) << "triggers are hit by default";
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
    // From y = 5 down to the zone's top at 2.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);

    Physics2D::SetQueriesHitTriggers(false);
    hit = Physics2D::Raycast({0.2f, 5}, {0, -1});
    // The setting is global, so it is put back before the ASSERT below, which would leave the test
    // early on failure and carry the change into later tests.
    Physics2D::SetQueriesHitTriggers(true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, GroundCollider());
    EXPECT_NEAR(hit.point.x, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    // Ground() makes a collider without a body, so there is none to report.
    EXPECT_EQ(hit.Rigidbody(), nullptr);

    unsigned terrainOnly = 1u << TerrainLayer;
    hit = Physics2D::Raycast({0.2f, 5}, {0, -1}, 100, terrainOnly);
    EXPECT_EQ(hit.collider, GroundCollider());
    // Leaves out both layer 10 and layer 0, so neither the ground nor the zone can be hit.
    EXPECT_FALSE(Physics2D::Raycast({0.2f, 5}, {0, -1}, 100, ~terrainOnly & ~(1u << 0)));
    // Two units down from y = 5 ends at y = 3, well above the ground.
    EXPECT_FALSE(Physics2D::Raycast({0.2f, 5}, {0, -1}, 2, terrainOnly)) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({0.2f, 5}, {0, 1})) << "pointing away";

    auto all = Physics2D::RaycastAll({0.2f, 5}, {0, -1});
    // The order matters too: nearest first, zone and then ground.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, ZoneCollider());
    EXPECT_EQ(all[1].collider, GroundCollider());
}

TEST_F(Query2DTest, LinecastAndOverlapPoint) {
    // At x = 5 the line passes beside the zone, and it ends half a unit above the ground.
    EXPECT_FALSE(Physics2D::Linecast({5, 5}, {5, 0.5f}));
    auto hit = Physics2D::Linecast({5, 5}, {5, -0.5f});
    ASSERT_TRUE(hit);
    // The fraction is of the whole line: it crosses y = 0 after 5 of its 5.5 units, about 0.909.
    EXPECT_NEAR(hit.fraction, 5.0f / 5.5f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({3, -0.5f}), GroundCollider());
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, -0.5f}, 1u << 0), nullptr) << "not on the mask";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), ZoneCollider());
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 1.6f}).size(), 1u);
    // A ray that starts inside a collider meets it where it starts.
    hit = Physics2D::Raycast({3, -0.5f}, {1, 0}, 10, 1u << TerrainLayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.fraction, 0);
    EXPECT_NEAR(hit.point.x, 3, 1e-6f);
}

TEST_F(Query2DTest, QueriesSeeMovesMadeSinceTheLastStep) {
    Steps(1);
    // No step follows, so the query itself has to take in the new position.
    zone->GetTransform().SetPosition(Vector2{10, 0.5f});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0.5f}), ZoneCollider());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
    zone->GetComponent<eng::BoxCollider2D>()->SetSize({4, 1});
    // Resizing counts as well: 4 wide about x = 10 reaches from 8 to 12, while the old width of 1
    // ended at 10.5.
    EXPECT_EQ(Physics2D::OverlapPoint({11.8f, 0.5f}), ZoneCollider());
}

class MeshRayTest : public PhysicsTest {
protected:
    /// A 4 x 2 quad centred at (1, 2), turned 30 degrees.
    void SetUp() override {
        quad = eng::Object::Create("Canvas");
        quad->GetTransform().SetPosition(Vector3{1, 2, 0});
        // The turn makes the tests show that hits are worked out in the quad's own space, not
        // along the world axes.
        quad->GetTransform().SetAngle(30);
        collider = quad->AddComponent<eng::MeshCollider>();
        collider->SetQuad(4, 2);
    }
    Object* quad = nullptr;
    eng::MeshCollider* collider = nullptr;
};

struct QuadPoint {
    Vector2 local;
    // Equals local / size + 0.5, with (0, 0) at the lower left corner: for (-1.9, -0.9) on the 4 x
    // 2 quad, -1.9 / 4 + 0.5 = 0.025 and -0.9 / 2 + 0.5 = 0.05.
    Vector2 uv;
};

class MeshRayPointTest : public MeshRayTest, public ::testing::WithParamInterface<QuadPoint> {};

TEST_P(MeshRayPointTest, TheHitReportsThePointAndTextureCoordinate) {
    Vector3 target = quad->GetTransform().TransformPoint(GetParam().local);
    // One ray comes in head-on and one at a slant. Neither direction has length 1, yet the
    // reported distance must be in world units and not in multiples of the direction.
    for (Vector3 origin : {target + Vector3{0, 0, -10}, Vector3{-3, 1, -8}}) {
        eng::RaycastHit hit = eng::Physics::Raycast(origin, target - origin);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider, collider);
        EXPECT_NEAR(hit.point.x, target.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, target.y, 1e-4f);
        EXPECT_NEAR(hit.point.z, 0, 1e-4f);
        EXPECT_NEAR(hit.distance, Vector3::Distance(origin, target), 1e-3f);
        EXPECT_NEAR(hit.textureCoord.x, GetParam().uv.x, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, GetParam().uv.y, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-4f) << "facing the ray";
    }
}

INSTANTIATE_TEST_SUITE_P(Points, MeshRayPointTest,
                         ::testing::Values(QuadPoint{{0, 0}, {0.5f, 0.5f}},
                                           QuadPoint{{-1.9f, -0.9f}, {0.025f, 0.05f}},
                                           QuadPoint{{1.5f, 0.5f}, {0.875f, 0.75f}},
                                           QuadPoint{{-1, 0.8f}, {0.25f, 0.9f}}));

TEST_F(MeshRayTest, MissesMasksAndTheNearestOfTwo) {
    // Half the width is 2, so 2.1 along the quad's own x axis lies just past its edge.
    Vector3 outside = quad->GetTransform().TransformPoint(Vector3{2.1f, 0, 0});
    EXPECT_FALSE(eng::Physics::Raycast(outside + Vector3{0, 0, -5}, {0, 0, 1}));
    Vector3 centre{1, 2, 0};
    // The quad is 5 away, and the ray ends after 4.
    EXPECT_FALSE(eng::Physics::Raycast(centre + Vector3{0, 0, -5}, {0, 0, 1}, 4)) << "too short";
    quad->SetLayer(5);
    EXPECT_FALSE(eng::Physics::Raycast(centre + Vector3{0, 0, -5}, {0, 0, 1}, 100, ~(1u << 5)));
    EXPECT_TRUE(eng::Physics::Raycast(centre + Vector3{0, 0, -5}, {0, 0, 1}, 100, 1u << 5));

    Object* front = eng::Object::Create("Sticker");
    front->GetTransform().SetPosition(Vector3{1, 2, -1});
    auto* frontCollider = front->AddComponent<eng::MeshCollider>();
    frontCollider->SetQuad(1, 1);
    // The quad is on layer 5 and the sticker is not, so the mask takes in all layers. The sticker
    // at z = -1 is 4 away and the quad behind it 5.
    eng::RaycastHit hit = eng::Physics::Raycast(centre + Vector3{0, 0, -5}, {0, 0, 1}, 100, ~0u);
    EXPECT_EQ(hit.collider, frontCollider);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    frontCollider->SetEnabled(false);
    // A disabled collider no longer blocks the ray, which goes on to the quad.
    EXPECT_EQ(eng::Physics::Raycast(centre + Vector3{0, 0, -5}, {0, 0, 1}, 100, ~0u).collider, collider);
}

} // namespace
} // namespace physics_test
