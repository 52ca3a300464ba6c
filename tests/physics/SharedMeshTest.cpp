// Colliders of one mesh share its triangle tree per scale; what they hit is the mesh as it
// is now, scaled as each collider is.
#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace cabbie::testkit {
namespace {

// A 10 m square of two triangles, flat at y = 0, and a bump of one triangle beside it.
std::shared_ptr<TriangleMesh> Square() {
    // The first triangle covers the half where x <= z, the second the other half, and both face
    // up. A new mesh is made on each call, so no test inherits shapes from another.
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// Builds mesh floors and probes them with rays from above, while the tests count the entries in
// the mesh's own shapes to see when a tree is shared, kept or replaced.
class SharedMeshTest : public PhysicsTest {
protected:
    MeshCollider& Floor(const char* name, std::shared_ptr<const TriangleMesh> mesh, Vector3 at, Vector3 scale = Vector3(1.0f)) {
        GameObject& g = GameObject::Create(name);
        // Position and scale are set before the collider is added, so that it starts out with the
        // scale its tree is chosen by.
        g.transform().setPosition(at);
        g.transform().setLocalScale(scale);
        return g.AddComponent<MeshCollider>(std::move(mesh));
    }
    // Height of whatever is hit straight below (x, 50, z); NaN for nothing.
    float Below(float x, float z) {
        RaycastHit hit;
        // NaN also fails any EXPECT_NEAR, so a ray that misses cannot pass for a height.
        if (!physics().Raycast({x, 50.0f, z}, {0.0f, -1.0f, 0.0f}, hit)) return std::nanf("");
        return hit.point.y;
    }
};

TEST_F(SharedMeshTest, CollidersOfOneMeshAtOneScaleShareATreeAndEachIsHitWhereItIs) {
    auto mesh = Square();
    Floor("A", mesh, {0.0f, 1.0f, 0.0f});
    // Same scale but another place: a shared tree must still be hit at each collider's own
    // position, here from x = 15 to 25.
    Floor("B", mesh, {20.0f, 3.0f, 0.0f});
    EXPECT_EQ(mesh->shapes.size(), 1u) << "the second collider built a tree of its own";
    // Doubled in x and z, it spans x from -50 to -30, so the probe at -31 hits and the one at -29
    // misses.
    Floor("Wide", mesh, {-40.0f, 2.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    EXPECT_EQ(mesh->shapes.size(), 2u) << "a scale of its own needs a tree of its own";
    EXPECT_NEAR(Below(1.0f, 1.0f), 1.0f, 1e-4f);
    EXPECT_NEAR(Below(21.0f, -4.0f), 3.0f, 1e-4f);
    EXPECT_TRUE(std::isnan(Below(26.0f, 0.0f))) << "past B's edge";
    EXPECT_NEAR(Below(-40.0f + 9.0f, 9.0f), 2.0f, 1e-4f) << "the wide one reaches 10 m out";
    EXPECT_TRUE(std::isnan(Below(-40.0f + 11.0f, 0.0f)));
    // And bodies rest on a shared one as on any.
    Rigidbody& crate = Crate("Crate", {20.0f, 6.0f, 0.0f});
    // The crate's centre falls from 6.0 to 3.5, half a metre above B. That takes about 36 of the
    // 120 steps.
    Steps(120);
    EXPECT_NEAR(crate.transform().position().y, 3.5f, 0.05f);
}

TEST_F(SharedMeshTest, AColliderEnabledAgainReusesItsTreeUnlessTheMeshChanged) {
    auto mesh = Square();
    MeshCollider& floor = Floor("Floor", mesh, {0.0f, 0.0f, 0.0f});
    // No step is run before the probe, so switching the object off must take the collider out of
    // the world at once.
    floor.gameObject().SetActive(false);
    EXPECT_TRUE(std::isnan(Below(0.0f, 0.0f)));
    EXPECT_EQ(mesh->shapes.size(), 1u) << "the tree outlives the shape while the mesh lives";
    floor.gameObject().SetActive(true);
    EXPECT_NEAR(Below(1.0f, 1.0f), 0.0f, 1e-4f);
    EXPECT_EQ(mesh->shapes.size(), 1u);

    // The mesh raised by 2 m in place: the old tree must not be used for it.
    floor.gameObject().SetActive(false);
    // The vertices change behind the same pointer, so a tree looked up by mesh and scale alone
    // would still answer with height 0.
    for (Vector3& v : mesh->vertices) v.y += 2.0f;
    floor.gameObject().SetActive(true);
    EXPECT_NEAR(Below(1.0f, 1.0f), 2.0f, 1e-4f);
    // One entry, not two: the new tree takes the place of the outdated one.
    EXPECT_EQ(mesh->shapes.size(), 1u) << "the stale tree, unused, was let go";
}

TEST_F(SharedMeshTest, ACopiedMeshStartsWithoutTrees) {
    auto mesh = Square();
    Floor("Floor", mesh, {0.0f, 0.0f, 0.0f});
    // Copying the mesh copies its triangles but not its trees, since the copy may be edited on its
    // own, as it is below.
    auto copy = std::make_shared<TriangleMesh>(*mesh);
    EXPECT_EQ(copy->shapes.size(), 0u);
    copy->indices.resize(3);  // only the first triangle: x <= z half
    Floor("Half", copy, {40.0f, 1.0f, 0.0f});
    // In the mesh's own frame this is (-2, 2), inside the triangle that was kept. The next probe,
    // at (2, -2), lies in the one cut off.
    EXPECT_NEAR(Below(40.0f - 2.0f, 2.0f), 1.0f, 1e-4f);
    EXPECT_TRUE(std::isnan(Below(40.0f + 2.0f, -2.0f))) << "the copy kept the original's second triangle";
    // Giving the copy a collider must not add an entry to the original.
    EXPECT_EQ(mesh->shapes.size(), 1u);
}

}  // namespace
}  // namespace cabbie::testkit
