// Colliders of one mesh share its triangle tree per scale; what they hit is the mesh as it
// is now, scaled as each collider is.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/MeshTreeStore.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace cabbie::testkit {

// A 10 m square of two triangles, flat at y = 0, and a bump of one triangle beside it.
std::shared_ptr<TriangleMesh> Square() {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

namespace {

class SharedMeshTest : public PhysicsTest {
protected:
    MeshCollider& Floor(const char* name, std::shared_ptr<const TriangleMesh> mesh, Vector3 at, Vector3 scale = Vector3(1.0f)) {
        GameObject& g = GameObject::Create(name);
        g.transform().setPosition(at);
        g.transform().setLocalScale(scale);
        return g.AddComponent<MeshCollider>(std::move(mesh));
    }
    // Height of whatever is hit straight below (x, 50, z); NaN for nothing.
    float Below(float x, float z) {
        RaycastHit hit;
        if (!physics().Raycast({x, 50.0f, z}, {0.0f, -1.0f, 0.0f}, hit)) return std::nanf("");
        return hit.point.y;
    }
};

TEST_F(SharedMeshTest, CollidersOfOneMeshAtOneScaleShareATreeAndEachIsHitWhereItIs) {
    auto mesh = Square();
    Floor("A", mesh, {0.0f, 1.0f, 0.0f});
    Floor("B", mesh, {20.0f, 3.0f, 0.0f});
    EXPECT_EQ(mesh->shapes.size(), 1u) << "the second collider built a tree of its own";
    Floor("Wide", mesh, {-40.0f, 2.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    EXPECT_EQ(mesh->shapes.size(), 2u) << "a scale of its own needs a tree of its own";
    EXPECT_NEAR(Below(1.0f, 1.0f), 1.0f, 1e-4f);
    EXPECT_NEAR(Below(21.0f, -4.0f), 3.0f, 1e-4f);
    EXPECT_TRUE(std::isnan(Below(26.0f, 0.0f))) << "past B's edge";
    EXPECT_NEAR(Below(-40.0f + 9.0f, 9.0f), 2.0f, 1e-4f) << "the wide one reaches 10 m out";
    EXPECT_TRUE(std::isnan(Below(-40.0f + 11.0f, 0.0f)));
    // And bodies rest on a shared one as on any.
    Rigidbody& crate = Crate("Crate", {20.0f, 6.0f, 0.0f});
    Steps(120);
    EXPECT_NEAR(crate.transform().position().y, 3.5f, 0.05f);
}

TEST_F(SharedMeshTest, AColliderEnabledAgainReusesItsTreeUnlessTheMeshChanged) {
    auto mesh = Square();
    MeshCollider& floor = Floor("Floor", mesh, {0.0f, 0.0f, 0.0f});
    floor.gameObject().SetActive(false);
    EXPECT_TRUE(std::isnan(Below(0.0f, 0.0f)));
    EXPECT_EQ(mesh->shapes.size(), 1u) << "the tree outlives the shape while the mesh lives";
    floor.gameObject().SetActive(true);
    EXPECT_NEAR(Below(1.0f, 1.0f), 0.0f, 1e-4f);
    EXPECT_EQ(mesh->shapes.size(), 1u);

    // The mesh raised by 2 m in place: the old tree must not be used for it.
    floor.gameObject().SetActive(false);
    for (Vector3& v : mesh->vertices) v.y += 2.0f;
    floor.gameObject().SetActive(true);
    EXPECT_NEAR(Below(1.0f, 1.0f), 2.0f, 1e-4f);
    EXPECT_EQ(mesh->shapes.size(), 1u) << "the stale tree, unused, was let go";
}

TEST_F(SharedMeshTest, ACopiedMeshStartsWithoutTrees) {
    auto mesh = Square();
    Floor("Floor", mesh, {0.0f, 0.0f, 0.0f});
    auto copy = std::make_shared<TriangleMesh>(*mesh);
    EXPECT_EQ(copy->shapes.size(), 0u);
    copy->indices.resize(3);  // only the first triangle: x <= z half
    Floor("Half", copy, {40.0f, 1.0f, 0.0f});
    EXPECT_NEAR(Below(40.0f - 2.0f, 2.0f), 1.0f, 1e-4f);
    EXPECT_TRUE(std::isnan(Below(40.0f + 2.0f, -2.0f))) << "the copy kept the original's second triangle";
    EXPECT_EQ(mesh->shapes.size(), 1u);
}

// A rolling field of 64 x 64 squares (8192 triangles), its height at (x, z) given by `bump`.
std::shared_ptr<TriangleMesh> Field(float bump) {
    auto mesh = std::make_shared<TriangleMesh>();
    constexpr int kCells = 64;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            mesh->vertices.push_back({static_cast<float>(x), bump * std::sin(0.3f * static_cast<float>(x + z)),
                                      static_cast<float>(z)});
    for (std::uint32_t z = 0; z < kCells; ++z)
        for (std::uint32_t x = 0; x < kCells; ++x) {
            const std::uint32_t a = z * (kCells + 1) + x, b = a + kCells + 1;
            mesh->indices.insert(mesh->indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    return mesh;
}

// A level loaded again builds its large surface mesh anew: the tree of the first load is
// found in the engine's store instead of being built again, and only for the same triangles.
TEST_F(SharedMeshTest, ALargeMeshMadeAgainFindsItsTreeOnlyWithTheSameTriangles) {
    GameObject* first = &Floor("Surface", Field(1.0f), {0.0f, 0.0f, 0.0f}).gameObject();
    const float height = Below(10.25f, 20.5f);
    ASSERT_FALSE(std::isnan(height));
    const MeshTreeStore& store = world.engine().EnsureModule<MeshTreeStore>();
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(store.found(), 0);

    // The level unloads (the object and its mesh go) and loads again.
    world.engine().DestroyImmediate(*first);
    EXPECT_TRUE(std::isnan(Below(10.25f, 20.5f)));
    Floor("Surface", Field(1.0f), {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(store.found(), 1) << "the same triangles built their tree again";
    EXPECT_EQ(Below(10.25f, 20.5f), height);

    // Other triangles (a higher field) never get that tree, nor the same ones at a scale.
    Floor("Higher", Field(2.0f), {100.0f, 0.0f, 0.0f});
    Floor("Wide", Field(1.0f), {-300.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    EXPECT_EQ(store.found(), 1);
    EXPECT_EQ(store.size(), 3u);
    const Vector2 p{10.25f, 20.5f};
    EXPECT_NEAR(Below(100.0f + p.x, p.y), 2.0f * height, 1e-3f) << "the higher field is hit where it is";
    EXPECT_NEAR(Below(-300.0f + 2.0f * p.x, 2.0f * p.y), height, 1e-3f);
}

}  // namespace
}  // namespace cabbie::testkit

namespace cabbie {
namespace {

// Bullet measuring the same triangles itself, as it does for a mesh without given bounds.
std::pair<btVector3, btVector3> BulletsOwnBounds(const TriangleMesh& mesh, Vector3 scale) {
    std::vector<Vector3> scaled;
    for (Vector3 v : mesh.vertices) scaled.push_back(v * scale);
    std::vector<int> indices;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (mesh.indices[i] >= scaled.size() || mesh.indices[i + 1] >= scaled.size() || mesh.indices[i + 2] >= scaled.size())
            break;
        for (std::size_t k = 0; k < 3; ++k) indices.push_back(static_cast<int>(mesh.indices[i + k]));
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(scaled.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(scaled.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    btTriangleIndexVertexArray triangles;
    triangles.addIndexedMesh(part, PHY_INTEGER);
    btBvhTriangleMeshShape shape(&triangles, true, false);
    return {shape.getLocalAabbMin(), shape.getLocalAabbMax()};
}

void ExpectBitwiseEqual(float ours, btScalar bullets, const std::string& what) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ours), std::bit_cast<std::uint32_t>(static_cast<float>(bullets)))
        << what << ": " << ours << " against " << bullets;
}

TEST(MeshBounds, AreWhatBulletMeasuresToTheLastBit) {
    struct Case {
        const char* name;
        TriangleMesh mesh;
        Vector3 scale;
    };
    std::vector<Case> cases;
    cases.push_back({"a square", *testkit::Square(), Vector3(1.0f)});
    cases.push_back({"scaled unevenly", *testkit::Square(), Vector3(2.5f, -1.0f, 0.3f)});
    TriangleMesh zeros;  // corners on both zeros, the negative one first
    zeros.vertices = {{-0.0f, -0.0f, 1.0f}, {0.0f, 0.0f, -0.0f}, {1.0f, 0.0f, 0.0f}, {-0.0f, 2.0f, 0.0f}};
    zeros.indices = {0, 1, 2, 1, 3, 2};
    cases.push_back({"signed zeros", zeros, Vector3(1.0f)});
    TriangleMesh stray = zeros;  // a corner no triangle uses, far off, and a broken triangle
    stray.vertices.push_back({500.0f, -500.0f, 500.0f});
    stray.indices.insert(stray.indices.end(), {4, 0, 99});
    cases.push_back({"stray corner and broken triangle", stray, Vector3(1.0f)});
    TriangleMesh random;
    std::uint32_t state = 12345;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 400.0f - 200.0f;
    };
    for (int i = 0; i < 300; ++i) random.vertices.push_back({next(), next() * 0.01f, next()});
    for (int i = 0; i < 900; ++i) random.indices.push_back(static_cast<std::uint32_t>(i * 7 % 300));
    cases.push_back({"scattered", random, Vector3(1.0f, 1.0f, 1.0f)});
    cases.push_back({"scattered, scaled", random, Vector3(0.7f, 3.0f, 1.1f)});
    for (const Case& c : cases) {
        const auto [lo, hi] = MeshCollider::TriangleBounds(c.mesh, c.scale);
        const auto [bulletLo, bulletHi] = BulletsOwnBounds(c.mesh, c.scale);
        for (int axis = 0; axis < 3; ++axis) {
            ExpectBitwiseEqual(lo[axis], bulletLo[axis], std::string(c.name) + " low " + std::to_string(axis));
            ExpectBitwiseEqual(hi[axis], bulletHi[axis], std::string(c.name) + " high " + std::to_string(axis));
        }
    }
}

}  // namespace
}  // namespace cabbie
