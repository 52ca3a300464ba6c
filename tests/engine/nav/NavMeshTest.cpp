// Building the mesh from colliders, and its queries: paths, nearest points, random points,
// carved obstacles and the cache file.
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/nav/NavMeshObstacle.h"
#include "tests/engine/nav/NavFixture.h"

namespace cabbie::testkit {
namespace {

using NavMeshTest = NavTest;

TEST_F(NavMeshTest, ThePathGoesRoundTheWall) {
    const NavMesh& mesh = UseMesh();
    bool complete = false;
    const auto path = mesh.FindPath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, kNavAllAreas, &complete);
    ASSERT_GE(path.size(), 3u);
    EXPECT_TRUE(complete);
    EXPECT_NEAR(path.front().z, -5.0f, 0.3f);
    EXPECT_NEAR(path.back().z, 5.0f, 0.3f);
    const auto crossings = CrossingsOfTheWallLine(path);
    ASSERT_EQ(crossings.size(), 1u);
    // Round an end of the wall, kept off it by the walker's radius.
    EXPECT_GT(std::abs(crossings[0]), 10.2f);
    // Straight through would be 10 m; the way round an end is about 2 x hypot(10.3, 5).
    EXPECT_GT(Length(path), 22.0f);
    EXPECT_LT(Length(path), 24.5f);

    // Both ends on one side: a straight line.
    const auto open = mesh.FindPath({-15.0f, 0.0f, -10.0f}, {15.0f, 0.0f, -10.0f});
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NEAR(Length(open), 30.0f, 0.1f);
}

TEST_F(NavMeshTest, NearestPointIsFoundInsideTheRadiusAndNotBeyondIt) {
    const NavMesh& mesh = UseMesh();
    const struct {
        const char* name;
        Vector3 point;
        float radius;
        bool found;
    } cases[] = {
        {"just above the floor", {3.0f, 1.0f, 3.0f}, 2.0f, true},
        {"high above the floor", {3.0f, 5.0f, 3.0f}, 2.0f, false},
        {"past the edge, near", {20.8f, 0.0f, 5.0f}, 1.5f, true},
        {"past the edge, far", {25.0f, 0.0f, 5.0f}, 2.0f, false},
        {"on the wall's top", {0.0f, 2.1f, 0.0f}, 1.0f, false},  // walls are not ground
    };
    for (const auto& c : cases) {
        const auto hit = mesh.SamplePosition(c.point, c.radius);
        EXPECT_EQ(hit.has_value(), c.found) << c.name;
        if (!hit) continue;
        EXPECT_LE(hit->distance, c.radius) << c.name;
        EXPECT_NEAR(hit->position.y, 0.0f, 0.25f) << c.name;
        EXPECT_EQ(hit->area, kNavWalkable) << c.name;
    }
    const auto above = mesh.SamplePosition({3.0f, 1.0f, 3.0f}, 2.0f);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->position.x, 3.0f, 0.01f);
    EXPECT_NEAR(above->position.z, 3.0f, 0.01f);
    // An area mask that leaves out ordinary ground finds nothing.
    EXPECT_FALSE(mesh.SamplePosition({3.0f, 1.0f, 3.0f}, 2.0f, NavAreaBit(2)));
}

TEST_F(NavMeshTest, RandomPointsLieOnTheSurfaceWithinTheRadius) {
    const NavMesh& mesh = UseMesh();
    RandomGenerator rng(7);
    const Vector3 centre(5.0f, 0.0f, -8.0f);
    Vector2 spread(0.0f);
    for (int i = 0; i < 100; ++i) {
        const auto p = mesh.RandomPointInRadius(centre, 4.0f, rng);
        ASSERT_TRUE(p) << "draw " << i;
        const Vector2 off(p->x - centre.x, p->z - centre.z);
        EXPECT_LE(glm::length(off), 4.0f + 1e-3f);
        EXPECT_NEAR(p->y, 0.0f, 0.25f);
        spread = glm::max(spread, glm::abs(off));
    }
    // Not all in one spot: they reach out across the circle.
    EXPECT_GT(spread.x, 2.5f);
    EXPECT_GT(spread.y, 2.5f);
    EXPECT_FALSE(mesh.RandomPointInRadius({0.0f, 30.0f, 0.0f}, 4.0f, rng));  // nothing near
}

TEST_F(NavMeshTest, CarvedObstaclesCloseAWayUntilTheyGo) {
    UseMesh();
    // A parked van across each way round the wall.
    auto block = [&](const char* name, float x) -> NavMeshObstacle& {
        GameObject& van = GameObject::Create(name);
        van.transform().setPosition({x, 1.0f, 0.0f});
        auto& o = van.AddComponent<NavMeshObstacle>();
        o.size = {10.5f, 2.0f, 2.0f};
        return o;
    };
    NavMeshObstacle& east = block("East", 15.2f);
    Steps(1);
    const NavMesh& mesh = *NavWorld::Current().navMesh();
    const auto west = mesh.FindPath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
    const auto xs = CrossingsOfTheWallLine(west);
    ASSERT_EQ(xs.size(), 1u);
    EXPECT_LT(xs[0], -10.2f);  // only the west way is open

    NavMeshObstacle& westVan = block("West", -15.2f);
    Steps(1);
    bool complete = true;
    const auto none = mesh.FindPath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, kNavAllAreas, &complete);
    EXPECT_FALSE(complete);
    ASSERT_FALSE(none.empty());
    EXPECT_LT(none.back().z, 0.0f);  // as near as it gets, on this side

    westVan.gameObject().SetActive(false);
    east.transform().setPosition({15.2f, 1.0f, 12.0f});  // driven away: cut again elsewhere
    Steps(1);
    mesh.FindPath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, kNavAllAreas, &complete);
    EXPECT_TRUE(complete);
    EXPECT_FALSE(mesh.SamplePosition({15.2f, 0.0f, 12.0f}, 0.5f));  // where the van now stands
}

TEST_F(NavMeshTest, TheCacheIsUsedOnlyForTheSameGeometryAndSettings) {
    const auto dir = std::filesystem::temp_directory_path() / ("cabbie_nav_" + std::to_string(::getpid()));
    const auto file = dir / "navmesh.bin";
    std::filesystem::remove_all(dir);
    bool cached = true;
    auto first = NavMesh::BuildOrLoad(Geometry(), Settings(), file, &cached);
    ASSERT_TRUE(first);
    EXPECT_FALSE(cached);
    ASSERT_TRUE(std::filesystem::exists(file));

    auto again = NavMesh::BuildOrLoad(Geometry(), Settings(), file, &cached);
    ASSERT_TRUE(again);
    EXPECT_TRUE(cached);
    EXPECT_EQ(again->polygonCount(), first->polygonCount());
    const auto a = first->FindPath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
    const auto b = again->FindPath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_LT(glm::distance(a[i], b[i]), 1e-4f);

    // The wall moved: the old file no longer fits and the new mesh routes round the new wall.
    wall->transform().setPosition({6.0f, 1.0f, 0.0f});
    auto moved = NavMesh::BuildOrLoad(Geometry(), Settings(), file, &cached);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(cached);
    const auto xs = CrossingsOfTheWallLine(moved->FindPath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}));
    ASSERT_EQ(xs.size(), 1u);
    EXPECT_LT(xs[0], -4.2f);  // round the nearer end, now at x = -4

    NavMeshSettings wider = Settings();
    wider.agentRadius = 0.6f;
    NavMesh::BuildOrLoad(Geometry(), wider, file, &cached);
    EXPECT_FALSE(cached);

    // A damaged file is rebuilt, not read.
    const auto size = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, size / 2);
    auto rebuilt = NavMesh::BuildOrLoad(Geometry(), wider, file, &cached);
    EXPECT_TRUE(rebuilt);
    EXPECT_FALSE(cached);
    std::filesystem::remove_all(dir);
}

TEST_F(NavMeshTest, TwoBuildsOfTheSameGeometryWriteTheSameBytes) {
    // Tiles are rasterised on several threads: their order must not show in the result.
    const auto dir = std::filesystem::temp_directory_path() / ("cabbie_nav_same_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    NavMeshSettings small = Settings();
    small.tileSize = 24;  // many tiles, so the threads interleave
    auto read = [](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(NavMesh::Build(Geometry(), small)->Save(dir / "a.bin"));
    ASSERT_TRUE(NavMesh::Build(Geometry(), small)->Save(dir / "b.bin"));
    const std::string a = read(dir / "a.bin"), b = read(dir / "b.bin");
    EXPECT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == b);
    std::filesystem::remove_all(dir);
}

TEST_F(NavMeshTest, NoWalkableGeometryBuildsNoMesh) {
    NavGeometry g;
    g.AddBox(Vector3(0.0f), Vector3(10.0f, 1.0f, 10.0f), Matrix4(1.0f), kNavNotWalkable);
    EXPECT_EQ(NavMesh::Build(g, Settings()), nullptr);
    EXPECT_EQ(NavMesh::Build(NavGeometry{}, Settings()), nullptr);
}

TEST_F(NavMeshTest, GeometryHashFollowsTheTriangles) {
    NavGeometry a = Geometry(), b = Geometry();
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_EQ(a.triangleCount(), 24u);  // two boxes
    b.areas.back() = 2;
    EXPECT_NE(a.Hash(), b.Hash());
    b = a;
    b.vertices[3].y += 0.01f;
    EXPECT_NE(a.Hash(), b.Hash());
}

}  // namespace
}  // namespace cabbie::testkit
