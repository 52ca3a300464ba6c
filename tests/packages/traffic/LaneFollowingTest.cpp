// Cars on hand-made roads: they keep to the lanes, take real successors, respect closed
// waypoints, keep their distance and stop for what stands in the road.
#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "tests/packages/traffic/TrafficFixture.h"

namespace cabbie::testkit {
namespace {

using traffic::TrafficCarState;

// Distance from a point to the polyline of a leg (xz plane).
float OffLeg(const traffic::LaneLeg& leg, Vector3 p) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < leg.points.size(); ++i) {
        const Vector2 a{leg.points[i].x, leg.points[i].z}, b{leg.points[i + 1].x, leg.points[i + 1].z};
        const Vector2 q{p.x, p.z};
        const Vector2 ab = b - a;
        const float t = std::clamp(glm::dot(q - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, glm::length(q - (a + t * ab)));
    }
    return best;
}

bool Linked(const roads::RoadGraph& g, roads::WaypointId from, roads::WaypointId to) {
    const auto next = g.successors(from);
    return std::find(next.begin(), next.end(), to) != next.end();
}

class LaneFollowingTest : public TrafficTest {};

TEST_F(LaneFollowingTest, CarsStayOnTheLanesAndTakeRealSuccessors) {
    FigureEight road = FigureEightRoad();
    Player({0.0f, 0.0f, 0.0f});
    auto& manager = Manager(road.graph, SmallRoad(6));
    Steps(2);
    ASSERT_EQ(manager.drivingCount(), 6);
    std::vector<traffic::LaneLeg> last(6);
    std::set<roads::WaypointId> exitsTaken;
    for (int step = 0; step < 1500; ++step) {
        Steps(1);
        for (int i = 0; i < 6; ++i) {
            const traffic::LanePath* path = manager.Path(i);
            ASSERT_NE(path, nullptr);
            const traffic::LaneLeg& leg = path->current();
            ASSERT_TRUE(Linked(*road.graph, leg.from, leg.to)) << leg.from << "->" << leg.to;
            if (last[i].to != roads::kNoWaypoint && last[i].to != leg.to) {
                EXPECT_EQ(leg.from, last[i].to) << "car " << i << " skipped a waypoint";
            }
            if (leg.from == road.entryA || leg.from == road.entryB) exitsTaken.insert(leg.to);
            last[i] = leg;
            const Vector3 body = manager.Car(i)->transform().position();
            EXPECT_LT(OffLeg(leg, body), 0.05f) << "car " << i << " off its lane";
        }
    }
    // Both rings are taken from the junction: successors are chosen, not fixed.
    EXPECT_EQ(exitsTaken, (std::set<roads::WaypointId>{road.exitA, road.exitB}));
}

TEST_F(LaneFollowingTest, ClosedWaypointsAreNeverEntered) {
    FigureEight road = FigureEightRoad();
    const roads::WaypointId closed = road.exitB + 3;  // a little way into ring B
    road.graph->SetEnabled(closed, false);
    Player({0.0f, 0.0f, 0.0f});
    auto& manager = Manager(road.graph, SmallRoad(5));
    for (int step = 0; step < 2000; ++step) {
        Steps(1);
        for (int i = 0; i < manager.poolCapacity(); ++i) {
            const traffic::LanePath* path = manager.Path(i);
            if (!path) continue;
            for (const traffic::LaneLeg& leg : path->legs()) ASSERT_NE(leg.to, closed);
        }
    }
    // Ring B's start stays open, but from there the only way on is closed: nobody drives
    // past it, and cars that went in wait short of it.
    for (int i = 0; i < manager.poolCapacity(); ++i) {
        const traffic::LanePath* path = manager.Path(i);
        if (!path) continue;
        const float toClosed = math::Distance(manager.Car(i)->transform().position(),
                                              road.graph->waypoint(closed).position);
        EXPECT_GT(toClosed, 2.0f) << "car " << i;
    }
}

TEST_F(LaneFollowingTest, AWaypointClosedAheadStopsTheCarShortOfIt) {
    auto road = StraightRoad(40);
    Player({0.0f, 0.0f, 0.0f});
    auto settings = SmallRoad(1);
    settings.spawnMaxDistance = 150.0f;
    auto& manager = Manager(road, settings, 1);
    Steps(1);
    ASSERT_EQ(manager.drivingCount(), 1);
    const traffic::LanePath* path = manager.Path(0);
    ASSERT_NE(path, nullptr);
    // Close the waypoint the car is heading for right now.
    const roads::WaypointId target = path->current().to;
    road->SetEnabled(target, false);
    Steps(300);
    const float front = manager.Car(0)->transform().position().z + 2.2f;
    EXPECT_LT(front, road->waypoint(target).position.z);
    EXPECT_GT(front, road->waypoint(target).position.z - 3.0f);  // it drew up to it
    EXPECT_EQ(manager.Path(0)->current().to, target);
    EXPECT_LT(manager.Speed(0), 0.01f);
    // Opened again, the car drives on.
    road->SetEnabled(target, true);
    Steps(150);
    EXPECT_GT(manager.Car(0)->transform().position().z, road->waypoint(target).position.z);
}

// The closest two driving cars come, bumper to bumper, over `steps` physics steps.
float ClosestApproach(traffic::TrafficManager& manager, TestWorld& world, int steps) {
    float closest = 1e9f;
    for (int step = 0; step < steps; ++step) {
        world.Frame(0.02);
        for (int a = 0; a < manager.poolCapacity(); ++a) {
            for (int b = a + 1; b < manager.poolCapacity(); ++b) {
                if (!manager.Path(a) || !manager.Path(b)) continue;
                const float d = math::Distance(manager.Car(a)->transform().position(),
                                               manager.Car(b)->transform().position());
                // Centre to centre, less the two half lengths (at most 4.5 m cars).
                closest = std::min(closest, d - 4.5f);
            }
        }
    }
    return closest;
}

// Cars on one lane that slows from 90 to 20 km/h bunch up; they keep a gap and never overlap,
// by following the car ahead alone (rays blind) as well as with their rays.
class GapKeepingTest : public TrafficTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GapKeepingTest, CarsBunchingUpNeverOverlap) {
    auto road = RingRoad(120.0f, 64, 90.0f);
    for (int i = 0; i < 16; ++i) road->editWaypoint(i).speedLimit = 20.0f;
    Player({0.0f, 0.0f, 0.0f});
    auto settings = SmallRoad(14);
    if (!GetParam()) settings.obstacleMask = 0;
    auto& manager = Manager(road, settings);
    const float closest = ClosestApproach(manager, world_, 3000);
    EXPECT_EQ(manager.drivingCount(), 14);
    EXPECT_GT(closest, 0.5f * settings.minGap);
}

INSTANTIATE_TEST_SUITE_P(Rays, GapKeepingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Seeing" : "Blind"; });

// Where two rings meet, cars from both merge into the same lanes and cross paths; they take
// turns at the junction, also blind (rays off), and traffic from both rings gets through.
class JunctionTest : public TrafficTest, public ::testing::WithParamInterface<bool> {};

TEST_P(JunctionTest, CarsMergingAndCrossingNeverOverlap) {
    FigureEight road = FigureEightRoad();
    Player({0.0f, 0.0f, 150.0f});  // off the roads: a taxi in the junction would hold it
    auto settings = SmallRoad(10);
    if (!GetParam()) settings.obstacleMask = 0;
    auto& manager = Manager(road.graph, settings);
    EXPECT_GT(ClosestApproach(manager, world_, 4000), 0.0f);
    EXPECT_EQ(manager.drivingCount(), 10);
    // And on: count the junction moves started from each ring.
    std::array<int, 2> passes{};
    std::vector<roads::WaypointId> lastFrom(10, roads::kNoWaypoint);
    for (int step = 0; step < 3000; ++step) {
        Steps(1);
        for (int i = 0; i < 10; ++i) {
            const traffic::LanePath* path = manager.Path(i);
            if (!path) continue;
            const roads::WaypointId from = path->current().from;
            if (from != lastFrom[i] && (from == road.entryA || from == road.entryB))
                ++passes[from == road.entryA ? 0 : 1];
            lastFrom[i] = from;
        }
    }
    EXPECT_GT(passes[0], 5);
    EXPECT_GT(passes[1], 5);
}

// Two streams crossing at right angles take turns at the crossing, even blind.
TEST_P(JunctionTest, CrossingStreamsTakeTurns) {
    Crossroads road = CrossroadsRoad();
    Player({150.0f, 0.0f, 150.0f});  // off the roads: a taxi in the crossing would hold it
    auto settings = SmallRoad(12);
    settings.spawnClearance = 10.0f;
    settings.stuckSeconds = 1.0f;  // cars waiting at the road's ends make way for new ones
    if (!GetParam()) settings.obstacleMask = 0;
    auto& manager = Manager(road.graph, settings);
    std::array<int, 2> passes{};
    std::vector<roads::WaypointId> lastFrom(12, roads::kNoWaypoint);
    float closest = 1e9f;
    for (int step = 0; step < 3000; ++step) {
        closest = std::min(closest, ClosestApproach(manager, world_, 1));
        for (int i = 0; i < 12; ++i) {
            const traffic::LanePath* path = manager.Path(i);
            if (!path) continue;
            const roads::WaypointId from = path->current().from;
            for (int street = 0; street < 2; ++street)
                if (from != lastFrom[i] && from == road.entries[street]) ++passes[street];
            lastFrom[i] = from;
        }
    }
    EXPECT_GT(closest, 0.0f);
    EXPECT_GT(passes[0], 5);
    EXPECT_GT(passes[1], 5);
}

INSTANTIATE_TEST_SUITE_P(Rays, JunctionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Seeing" : "Blind"; });

// Behind a body moving at a steady speed, the gap a car keeps grows with that speed; the car
// behind it keeps the same kind of gap.
TEST_F(LaneFollowingTest, TheGapGrowsWithSpeed) {
    const auto gapsAt = [](float metresPerSecond) {
        TestWorld world(3);
        auto road = StraightRoad(300, 10.0f, 130.0f);
        GameObject& player = GameObject::Create("Taxi");
        player.setTag("Player");
        GameObject& pace = GameObject::Create("PaceCar");
        pace.transform().setPosition({0.0f, 0.0f, 300.0f});
        pace.AddComponent<BoxCollider>(Vector3(1.8f, 1.5f, 4.0f), Vector3(0.0f, 0.75f, 0.0f));
        auto& paceBody = pace.AddComponent<Rigidbody>();
        paceBody.setIsKinematic(true);
        GameObject& m = GameObject::Create("Traffic");
        auto& manager = m.AddComponent<traffic::TrafficManager>();
        auto settings = TrafficTest::SmallRoad(2);
        settings.spawnMaxDistance = 110.0f;
        settings.spawnClearance = 20.0f;
        settings.seeAllBodies = true;  // the pace car is neither the taxi nor traffic
        manager.Configure(road, {1, {}}, settings);
        float z = 300.0f;
        for (int step = 0; step < 2500; ++step) {
            z += metresPerSecond * static_cast<float>(kStep);
            paceBody.MovePosition({0.0f, 0.0f, z});
            world.Frame(kStep);
        }
        EXPECT_EQ(manager.drivingCount(), 2);
        std::vector<float> fronts;
        for (int i = 0; i < 2; ++i)
            if (manager.Path(i)) fronts.push_back(manager.Car(i)->transform().position().z);
        if (fronts.size() != 2) return std::pair{-1.0f, -1.0f};
        std::sort(fronts.begin(), fronts.end());
        // Bumper to bumper: the default car and the pace car are 4.4 and 4.0 m long.
        return std::pair{z - fronts[1] - 4.2f, fronts[1] - fronts[0] - 4.4f};
    };
    const auto [paceSlow, carSlow] = gapsAt(6.0f);
    const auto [paceFast, carFast] = gapsAt(20.0f);
    EXPECT_GT(paceSlow, 2.0f);
    EXPECT_GT(carSlow, 2.0f);
    EXPECT_GT(paceFast, paceSlow + 10.0f);
    EXPECT_GT(carFast, carSlow + 10.0f);
}

class ObstacleTest : public TrafficTest {
protected:
    GameObject& Block(Vector3 at) {
        GameObject& g = GameObject::Create("Block");
        g.transform().setPosition(at);
        g.AddComponent<BoxCollider>(Vector3(2.0f, 1.5f, 2.0f), Vector3(0.0f, 0.75f, 0.0f));
        g.AddComponent<Rigidbody>().setIsKinematic(true);
        return g;
    }
};

struct ObstacleCase {
    const char* name;
    bool isTaxi;        // the player's taxi, else a crate seen only when every body is watched
    bool seeAllBodies;
    bool watched = false;  // the crate is a car the traffic is told to watch (the rival taxi)
};

class StopForObstacleTest : public ObstacleTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(StopForObstacleTest, StopsForItAndGoesOnWhenItLeaves) {
    auto road = StraightRoad(60);
    auto settings = SmallRoad(1);
    settings.seeAllBodies = GetParam().seeAllBodies;
    settings.stuckSeconds = 1000.0f;  // waits as long as it takes
    GameObject& block = Block({0.0f, 0.0f, 300.0f});
    if (GetParam().isTaxi) {
        // The taxi stands in the lane facing on; cars appear 100-200 m behind it.
        block.setTag("Player");
        settings.spawnMinDistance = 100.0f;
        settings.spawnMaxDistance = 200.0f;
        settings.closeViewDistance = 300.0f;
        settings.closeViewHalfAngle = 89.0f;
    } else {
        Player({0.0f, 0.0f, -50.0f});
        settings.spawnMaxDistance = 200.0f;
    }
    auto& manager = Manager(road, settings, 1);
    if (GetParam().watched) manager.Watch(block.transform());
    Steps(1);
    ASSERT_EQ(manager.drivingCount(), 1);
    ASSERT_LT(manager.Car(0)->transform().position().z, 250.0f);
    Steps(2000);
    const float front = manager.Car(0)->transform().position().z + 2.0f;
    EXPECT_LT(manager.Speed(0), 0.01f);
    EXPECT_LT(front, 299.0f);              // short of the block's rear face
    EXPECT_GT(front, 299.0f - 8.0f);       // but it came up close
    block.SetActive(false);
    Steps(200);
    EXPECT_GT(manager.Speed(0), 5.0f);
    EXPECT_GT(manager.Car(0)->transform().position().z, 305.0f);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, StopForObstacleTest,
                         ::testing::Values(ObstacleCase{"Taxi", true, false},
                                           ObstacleCase{"TaxiAllBodies", true, true},
                                           ObstacleCase{"Crate", false, true},
                                           ObstacleCase{"WatchedCar", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only bodies stop traffic: static scenery (walls on a bend, kerbs) and trigger zones do not.
TEST_F(ObstacleTest, SceneryAndTriggerZonesDoNotStopTraffic) {
    auto road = StraightRoad(60);
    Player({0.0f, 0.0f, -50.0f});
    auto settings = SmallRoad(1);
    settings.spawnMaxDistance = 200.0f;
    settings.seeAllBodies = true;
    auto& manager = Manager(road, settings, 1);
    GameObject& wall = GameObject::Create("Scenery");
    wall.transform().setPosition({0.0f, 0.0f, 300.0f});
    wall.AddComponent<BoxCollider>(Vector3(4.0f, 3.0f, 1.0f), Vector3(0.0f, 1.5f, 0.0f));
    GameObject& zone = GameObject::Create("Zone");
    zone.transform().setPosition({0.0f, 0.0f, 280.0f});
    auto& trigger = zone.AddComponent<BoxCollider>(Vector3(8.0f, 3.0f, 4.0f), Vector3(0.0f, 1.5f, 0.0f));
    trigger.setIsTrigger(true);
    zone.AddComponent<Rigidbody>().setIsKinematic(true);
    Steps(1500);
    EXPECT_GT(manager.Car(0)->transform().position().z, 310.0f);
}

// Kerbs and walls beside the lane do not keep cars from appearing; a body standing on the
// lane does, there.
TEST_F(ObstacleTest, CarsAppearBesideSceneryButNotOnABody) {
    auto road = StraightRoad(30);
    Player({0.0f, 0.0f, -50.0f});
    for (float side : {-4.0f, 4.0f}) {
        GameObject& kerb = GameObject::Create("Kerb");
        kerb.transform().setPosition({side, 0.0f, 150.0f});
        kerb.AddComponent<BoxCollider>(Vector3(1.0f, 0.3f, 320.0f), Vector3(0.0f, 0.15f, 0.0f));
    }
    // Crates on every waypoint but the first ten.
    for (int i = 10; i < 30; ++i) Block(road->waypoint(i).position);
    auto settings = SmallRoad(3);
    settings.spawnClearance = 6.0f;
    auto& manager = Manager(road, settings, 1);
    Steps(3);
    ASSERT_EQ(manager.drivingCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_LT(manager.Path(i)->current().from, 10);
}

// A zone that removes traffic driving into it, as the level's thinning zones do.
class TrafficEater final : public Component {
public:
    int eaten = 0;
    void OnTriggerEnter(Collider& other) override {
        if (!other.gameObject().CompareTag("Traffic")) return;
        ++eaten;
        Engine::Current().Destroy(other.gameObject());
    }
};

TEST_F(ObstacleTest, ACarDestroyedByAZoneLeavesThePoolOneSmaller) {
    auto road = RingRoad(80.0f, 40);
    Player({0.0f, 0.0f, 0.0f});
    auto& manager = Manager(road, SmallRoad(4));
    Steps(3);
    ASSERT_EQ(manager.drivingCount(), 4);
    GameObject& zone = GameObject::Create("ThinningZone");
    zone.transform().setPosition(road->waypoint(10).position);
    zone.AddComponent<BoxCollider>(Vector3(8.0f, 4.0f, 8.0f)).setIsTrigger(true);
    auto& eater = zone.AddComponent<TrafficEater>();
    // Until the first car drives in.
    for (int step = 0; step < 3000 && eater.eaten == 0; ++step) Steps(1);
    ASSERT_EQ(eater.eaten, 1);
    zone.SetActive(false);
    Steps(100);
    EXPECT_EQ(manager.drivingCount(), 3);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Traffic").size(), 3u);
}

}  // namespace
}  // namespace cabbie::testkit
