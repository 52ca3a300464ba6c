/*
 * Builds the city from its plan in a test world and checks what is driven on and what is drawn.
 * Ground checks send rays down onto the colliders after two frames have run; picture checks read
 * the mesh renderers, their bounds, triangles and materials. Device tier and mission are stored in
 * preferences before the build, and the scene's components then choose what to show. The polygon
 * triangulation is tested on its own, without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>
#include <string>

#include "engine/store/Prefs.h"
#include "game/level/ParkingGroundManager.h"
#include "game/startup/DeviceTier.h"
#include "game/startup/DisableForOneGB.h"
#include "game/startup/MaterialManager.h"
#include "game/store/PrefKeys.h"
#include "content/city/CityScene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Prefs.h"
#include "game/startup/DeviceTier.h"
#include "game/startup/DisableForOneGB.h"
#include "game/startup/MaterialManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::city {
namespace {

TEST(Triangulate, CoversConvexAndConcavePolygonsExactly) {
    struct Case {
        Polygon2 polygon;
        float area;
    } cases[] = {
        {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 12.0f},
        {{{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 12.0f},                        // the other winding
        {{{0, 0}, {6, 0}, {6, 6}, {3, 2}, {0, 6}}, 6 * 6 - 0.5f * 6 * 4},  // a notch
        {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}, 36.0f},    // an L
    };
    // A polygon of n corners must give n - 2 triangles, so the L with 6 corners gives 4. Comparing
    // the summed area as well catches triangles that spill across a notch, which would raise the
    // total above the expected value.
    for (const auto& c : cases) {
        const auto triangles = Triangulate(c.polygon);
        EXPECT_EQ(triangles.size(), c.polygon.size() - 2);
        float area = 0.0f;
        for (const auto& t : triangles) {
            const Vector2 a = c.polygon[t[0]], b = c.polygon[t[1]], d = c.polygon[t[2]];
            // Half the absolute cross product is the triangle's area, whichever way its corners
            // wind. For (0,0), (4,0), (4,3) it is |4 * 3 - 0 * 4| / 2 = 6.
            area += std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) * 0.5f;
        }
        EXPECT_NEAR(area, c.area, 1e-3f);
    }
}

// The plan is built once for the whole suite and must stay unchanged, while a new world for each
// test keeps one test's objects apart from the next.
class CitySceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plan_ = std::make_unique<CityPlan>(CityPlan::Build()); }
    static std::unique_ptr<CityPlan> plan_;
    testkit::TestWorld world;
};
std::unique_ptr<CityPlan> CitySceneTest::plan_;

TEST_F(CitySceneTest, EverySpawnPoseStandsOnARoadTheWheelsCanFeel) {
    art::ArtKit kit;
    const CityScene scene = BuildCityScene(*plan_, kit);
    world.Frames(2);
    ASSERT_NE(scene.airport, nullptr);
    ASSERT_NE(scene.trainStation, nullptr);
    EXPECT_GT(scene.airport->transform().childCount(), 0);
    EXPECT_GT(scene.trainStation->transform().childCount(), 0);
    EXPECT_GE(scene.colliders, static_cast<int>(plan_->buildings.size()));

    int checked = 0;
    for (const auto& district : plan_->anchors)
        for (const SpawnPose& spawn : district.spawns) {
            RaycastHit hit;
            // The ray starts 5 m above the pose and is 20 m long, so it reaches 15 m below it. The
            // surface must be met 2 cm above the pose's height, within 5 mm; for a pose at height
            // 0 that is 0.015 to 0.025.
            ASSERT_TRUE(PhysicsWorld::Current().Raycast(spawn.position + Vector3(0, 5, 0), {0, -1, 0}, hit, 20.0f));
            EXPECT_NEAR(hit.point.y, spawn.position.y + 0.02f, 0.005f) << "spawn at " << spawn.position.x << "," << spawn.position.z;
            EXPECT_EQ(hit.collider->gameObject().name(), "CitySurface") << "spawn at " << spawn.position.x << "," << spawn.position.z;
            ++checked;
        }
    // Fails if the loops found hardly any poses, since the checks above pass on an empty list.
    EXPECT_GT(checked, 10);
}

TEST_F(CitySceneTest, EveryLanePointAndJunctionCornerHasRoadUnderIt) {
    art::ArtKit kit;
    BuildCityScene(*plan_, kit);
    world.Frames(2);
    auto surfaceUnder = [](Vector3 p) {
        RaycastHit hit;
        return PhysicsWorld::Current().Raycast(p + Vector3(0, 5, 0), {0, -1, 0}, hit, 20.0f) &&
               hit.collider->gameObject().name() == "CitySurface";
    };
    int holes = 0;
    for (const auto& w : plan_->graph.waypoints()) holes += surfaceUnder(w.position) ? 0 : 1;
    EXPECT_EQ(holes, 0) << "lane waypoints over bare ground";
    // The corners between the sidewalks of crossing streets, where taxis cut across.
    int corners = 0;
    for (const auto& node : plan_->streets.nodes()) {
        if (node.streets.size() < 3) continue;
        for (int k = 0; k < 8; ++k) {
            // Eight directions 45 degrees apart, the first turned by 22.5 degrees, give points
            // half a metre outside the node's radius.
            const float a = 0.7853982f * static_cast<float>(k) + 0.3926991f;
            const Vector3 p = node.position + Vector3(std::cos(a), 0.0f, std::sin(a)) * (node.radius + 0.5f);
            corners += surfaceUnder(p) ? 0 : 1;
        }
    }
    EXPECT_EQ(corners, 0) << "junction corners over bare ground";
}

TEST_F(CitySceneTest, SurfacesAreSplitIntoSquaresTheCamerasCanCull) {
    art::ArtKit kit;
    BuildCityScene(*plan_, kit);
    int roadPieces = 0;
    for (auto* renderer : world.engine().FindObjectsOfType<MeshRenderer>()) {
        if (renderer->gameObject().name().rfind("Road", 0) != 0) continue;
        ++roadPieces;
        const Bounds b = renderer->bounds();
        // Extents are half sizes, so they are doubled. The 40 m allowance below covers a 20 m
        // overhang on two opposite sides.
        const Vector3 size = b.extents * 2.0f;
        EXPECT_LE(size.x, kChunkSize + 40.0f);  // a square, and pieces of up to 20 m reaching out of it
        EXPECT_LE(size.z, kChunkSize + 40.0f);
    }
    EXPECT_GE(roadPieces, 30);
}

// World triangles of renderers, by material.
using Corners3 = std::array<Vector3, 3>;
std::map<const Material*, std::vector<Corners3>> TrianglesOf(const std::vector<MeshRenderer*>& renderers) {
    std::map<const Material*, std::vector<Corners3>> out;
    for (const MeshRenderer* r : renderers) {
        // Baking the transform into the corners lets a mesh with its own transform be compared
        // with a merged mesh placed elsewhere.
        const Matrix4 model = r->transform().localToWorldMatrix();
        for (int s = 0; s < r->mesh->subMeshCount(); ++s) {
            const SubMesh& part = r->mesh->subMeshes[static_cast<std::size_t>(s)];
            // Materials are keyed by address, so two materials that look alike stay in separate
            // lists.
            auto& list = out[r->MaterialFor(s)];
            for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
                Corners3 t;
                for (std::uint32_t k = 0; k < 3; ++k)
                    t[k] = Vector3(model * Vector4(r->mesh->vertices[r->mesh->indices[i + k]].position, 1.0f));
                list.push_back(t);
            }
        }
    }
    return out;
}

// How many of `wanted` have no triangle of `found` with the same corners (to 1 mm, in any
// order); each found triangle answers for one wanted.
int Unmatched(const std::vector<Corners3>& wanted, const std::vector<Corners3>& found) {
    using Cell = std::tuple<int, int, int>;
    // Gives the centimetre cell a triangle's centroid falls in, moved by whole cells. floor keeps
    // negative coordinates consistent: 1.234 m falls in cell 123 and -0.001 m in cell -1, where a
    // plain cast would give 0.
    auto cellOf = [](const Corners3& t, int dx, int dy, int dz) {
        const Vector3 c = (t[0] + t[1] + t[2]) / 3.0f * 100.0f;  // 1 cm cells of the centroid
        return Cell{static_cast<int>(std::floor(c.x)) + dx, static_cast<int>(std::floor(c.y)) + dy,
                    static_cast<int>(std::floor(c.z)) + dz};
    };
    std::map<Cell, std::vector<std::size_t>> byCell;
    for (std::size_t i = 0; i < found.size(); ++i) byCell[cellOf(found[i], 0, 0, 0)].push_back(i);
    std::vector<bool> used(found.size(), false);
    auto same = [](const Corners3& a, const Corners3& b) {
        for (const Vector3& p : a)
            if (std::none_of(b.begin(), b.end(), [&](const Vector3& q) { return glm::length(p - q) < 1e-3f; })) return false;
        return true;
    };
    int missing = 0;
    for (const Corners3& t : wanted) {
        bool matched = false;
        // d counts through the 27 cells around the centroid: 0 is the offset (-1, -1, -1), 13 the
        // cell itself and 26 is (1, 1, 1). The neighbours are needed because two centroids a
        // fraction of a millimetre apart can lie on either side of a cell border.
        for (int d = 0; d < 27 && !matched; ++d) {
            const auto it = byCell.find(cellOf(t, d % 3 - 1, d / 3 % 3 - 1, d / 9 - 1));
            if (it == byCell.end()) continue;
            for (std::size_t i : it->second)
                if (!used[i] && same(t, found[i])) {
                    used[i] = matched = true;
                    break;
                }
        }
        missing += matched ? 0 : 1;
    }
    return missing;
}

// With a renderer that draws pictures, the city's one-off meshes are merged: the merged meshes
// hold exactly the triangles, in world space and with the materials, of the renderers they
// replaced; what a level or the tier may change keeps its own renderer; headless nothing is
// merged.
TEST_F(CitySceneTest, TheMergedCityKeepsEveryTriangleWhereItWasWithItsMaterial) {
    art::ArtKit kit;
    {
        const CityScene headless = BuildCityScene(*plan_, kit);
        for (MeshRenderer* r : headless.root->GetComponentsInChildren<MeshRenderer>(true))
            ASSERT_TRUE(r->enabled()) << "merged without a picture to draw";
    }
    // The flag has to be set before the city is built, since merging happens during the build; no
    // frame runs between the build and the checks.
    world.engine().EnsureModule<RenderWorld>().drawsPictures = true;
    const CityScene scene = BuildCityScene(*plan_, kit);
    std::vector<MeshRenderer*> replaced, merged;
    // Searching under this scene's root leaves out the headless city built above. A disabled
    // renderer without the "Merged " prefix counts as one that a merged mesh has replaced.
    for (MeshRenderer* r : scene.root->GetComponentsInChildren<MeshRenderer>(true)) {
        if (r->gameObject().name().rfind("Merged ", 0) == 0) {
            merged.push_back(r);
        } else if (!r->enabled()) {
            replaced.push_back(r);
        }
        if (r->gameObject().GetComponent<startup::DisableForOneGB>() || r->gameObject().GetComponent<startup::MaterialManager>() ||
            r->gameObject().GetComponent<ParkingGroundManager>()) {
            EXPECT_TRUE(r->enabled()) << r->gameObject().name() << " may change: it keeps its renderer";
        }
    }
    EXPECT_GT(replaced.size(), 500u);
    EXPECT_LT(merged.size(), replaced.size());
    const auto before = TrianglesOf(replaced), after = TrianglesOf(merged);
    // Equal numbers of materials, together with the lookup of each one below, show that both sides
    // use the same set. Equal triangle counts plus no unmatched triangle then pair the two lists
    // one to one.
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [material, triangles] : before) {
        ASSERT_TRUE(after.count(material)) << material->name;
        const auto& baked = after.at(material);
        ASSERT_EQ(baked.size(), triangles.size()) << material->name;
        EXPECT_EQ(Unmatched(triangles, baked), 0) << material->name << ": triangles moved";
    }
}

// Weak devices do without the street clutter, and below the high tier the river is plain
// paint; a high-tier device keeps everything and the rippling water.
struct DetailSeen {
    int clutterShown = 0, clutterHidden = 0, waterChunks = 0, rippling = 0;
};
// Stores the device's settings before building, then runs two frames so that the components can
// act on them, and counts what is left.
DetailSeen BuildOnDevice(testkit::TestWorld& world, const CityPlan& plan, startup::DeviceTier tier, bool lowerDevice) {
    startup::StoreDeviceTier(tier);
    Prefs::SetInt(PrefKeys::LowerDvc, lowerDevice ? 1 : 0);
    art::ArtKit kit;
    BuildCityScene(plan, kit);
    world.Frames(2);
    DetailSeen seen;
    // The true argument also finds inactive objects; without it, hidden clutter would not be
    // counted.
    for (auto* cut : world.engine().FindObjectsOfType<startup::DisableForOneGB>(true))
        ++(cut->gameObject().activeSelf() ? seen.clutterShown : seen.clutterHidden);
    for (auto* choice : world.engine().FindObjectsOfType<startup::MaterialManager>()) {
        ++seen.waterChunks;
        if (choice->gameObject().GetComponent<MeshRenderer>()->MaterialFor(0)->water) ++seen.rippling;
    }
    return seen;
}

TEST_F(CitySceneTest, AHighTierDeviceKeepsTheDetailAndTheRipplingRiver) {
    const DetailSeen high = BuildOnDevice(world, *plan_, startup::DeviceTier::High, false);
    EXPECT_GT(high.clutterShown, 20);
    EXPECT_EQ(high.clutterHidden, 0);
    EXPECT_GT(high.waterChunks, 0);
    EXPECT_EQ(high.rippling, high.waterChunks);
}

TEST_F(CitySceneTest, AWeakDeviceDropsTheClutterAndDrawsTheRiverPlain) {
    const DetailSeen low = BuildOnDevice(world, *plan_, startup::DeviceTier::Low, true);
    EXPECT_EQ(low.clutterShown, 0);
    // Hidden clutter has to exist, or the zero above would also pass in a city built without any.
    EXPECT_GT(low.clutterHidden, 20);
    EXPECT_GT(low.waterChunks, 0);
    EXPECT_EQ(low.rippling, 0);
}

// The car parks wear their level's surface on the first Career levels and the plain asphalt
// in any other mission, whatever "Level" still holds.
TEST_F(CitySceneTest, CarParksWearTheSurfaceOfTheFirstCareerLevels) {
    // Levels 2 and 4 in mode 0 expect the own surface and level 5 does not. Mode 4 with level 2
    // shows that a low level number alone is not enough.
    const struct {
        int mode, level;
        bool own;
    } cases[] = {{0, 2, true}, {0, 4, true}, {0, 5, false}, {1, 22, false}, {4, 2, false}};
    for (const auto& c : cases) {
        // A new world per case keeps the car parks of earlier cases out of the search below.
        testkit::TestWorld fresh;
        Prefs::SetInt(PrefKeys::Mode, c.mode);
        Prefs::SetInt(PrefKeys::Level, c.level);
        art::ArtKit kit;
        BuildCityScene(*plan_, kit);
        fresh.Frames(2);
        int lots = 0, own = 0;
        for (auto* lot : fresh.engine().FindObjectsOfType<ParkingGroundManager>()) {
            ++lots;
            const Material* m = lot->gameObject().GetComponent<MeshRenderer>()->MaterialFor(0);
            if (m != kit.roadPlain.get()) ++own;
            EXPECT_EQ(m, lot->groundMaterial[static_cast<std::size_t>(lot->i)].get());
        }
        EXPECT_GT(lots, 0) << "no car park carries the manager";
        EXPECT_EQ(own, c.own ? lots : 0) << "mode " << c.mode << ", level " << c.level;
    }
}

// What the wheels feel under a point: the top of whatever collider is there.
std::optional<float> GroundUnder(Vector3 p) {
    RaycastHit hit;
    // Ground is looked for from 5 m above the point to 15 m below it, so a collider wholly higher
    // than that is not seen. No hit gives nullopt, which callers assert on before reading the
    // height.
    if (!PhysicsWorld::Current().Raycast(p + Vector3(0, 5, 0), {0, -1, 0}, hit, 20.0f)) return std::nullopt;
    return hit.point.y;
}

// The line a car drives along one link: across a junction the turn curve, else the chord.
std::vector<Vector3> DrivenLine(const roads::RoadGraph& g, roads::WaypointId from, roads::WaypointId to) {
    std::vector<Vector3> line{g.waypoint(from).position};
    for (const Vector3& p : roads::TurnCurve(g.waypoint(from), g.waypoint(to), 8)) line.push_back(p);
    line.push_back(g.waypoint(to).position);
    return line;
}

TEST_F(CitySceneTest, TheRoadUnderEveryLaneLinkRisesWithoutSteps) {
    art::ArtKit kit;
    BuildCityScene(*plan_, kit);
    world.Frames(2);
    const roads::RoadGraph& g = plan_->graph;
    constexpr float kSample = 0.5f, kWorstStep = 0.15f;
    int steps = 0, acrossJunctions = 0;
    std::string where;
    for (roads::WaypointId from = 0; from < g.size(); ++from)
        for (roads::WaypointId to : g.successors(from)) {
            const bool junction = g.waypoint(from).Has(roads::kJunctionEntry);
            acrossJunctions += junction ? 1 : 0;
            const auto line = DrivenLine(g, from, to);
            std::optional<float> last;
            float worst = 0.0f;
            Vector3 worstAt{0.0f};
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                const float length = glm::length(line[i + 1] - line[i]);
                // Samples lie at most 0.5 m apart: a 1.2 m segment gets 3, at 0, 0.4 and 0.8 m,
                // and its end is the next segment's start. The minimum of 1 keeps a segment of
                // zero length sampled as well.
                const int n = std::max(1, static_cast<int>(std::ceil(length / kSample)));
                for (int k = 0; k < n; ++k) {
                    const Vector3 p = glm::mix(line[i], line[i + 1], static_cast<float>(k) / n);
                    const auto y = GroundUnder(p);
                    ASSERT_TRUE(y.has_value()) << "nothing under " << p.x << "," << p.z;
                    // The first sample of a link has nothing to compare with, as last starts empty
                    // for each link. A change over 0.15 m between neighbours counts as a step,
                    // while a 10 percent slope gives about 0.05 m.
                    if (last && std::abs(*y - *last) > worst) {
                        worst = std::abs(*y - *last);
                        worstAt = p;
                    }
                    last = y;
                }
            }
            if (worst > kWorstStep) {
                // Links are counted in full but only the first 8 are described, to keep the
                // message short.
                if (++steps <= 8)
                    where += " (" + std::to_string(worstAt.x) + ", " + std::to_string(worstAt.z) + ") " +
                             std::to_string(worst) + " m" + (junction ? " in a junction;" : ";");
            }
        }
    EXPECT_GT(acrossJunctions, 1000);
    EXPECT_EQ(steps, 0) << "links with a step:" << where;
}

TEST_F(CitySceneTest, JunctionSquaresLieFlatAtStreetLevel) {
    art::ArtKit kit;
    BuildCityScene(*plan_, kit);
    world.Frames(2);
    int raised = 0;
    std::string where;
    for (const roads::StreetNode& node : plan_->streets.nodes()) {
        if (node.streets.size() < 3) continue;
        // Rings out to the lane ends, where crossing and turning cars drive.
        for (float r = 0.0f; r <= node.radius; r += 1.0f)
            for (int k = 0; k < 24; ++k) {
                // The 24 directions are 15 degrees apart. On the first ring r is 0, so all 24 rays
                // fall on the centre and a raised centre is counted 24 times.
                const float a = 0.2617994f * static_cast<float>(k);
                const Vector3 p = node.position + Vector3(std::cos(a), 0.0f, std::sin(a)) * r;
                const auto y = GroundUnder(p);
                ASSERT_TRUE(y.has_value()) << "nothing under " << p.x << "," << p.z;
                // Anything higher than a kerb in the square is in the way of crossing cars.
                if (*y > node.position.y + 0.25f && ++raised <= 8)
                    where += " (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ") at " + std::to_string(*y) + " m;";
            }
    }
    EXPECT_EQ(raised, 0) << "points of junctions standing above the street:" << where;
}

}  // namespace
}  // namespace cabbie::city
