#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/autopilot/CityTrips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/TestWorld.h"

namespace cabbie::autopilot {
namespace {

constexpr double kFrame = 0.02;

class CityDriveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plan_ = std::make_unique<city::CityPlan>(city::CityPlan::Build()); }
    static void TearDownTestSuite() { plan_.reset(); }
    static const city::CityPlan& plan() { return *plan_; }

    struct Outcome {
        bool arrived = false;
        double seconds = 0.0;        // s of game time driven
        float worstLineGap = 0.0f;   // m, farthest the car strayed sideways from its line
        float lowestUp = 1.0f;       // smallest y of the car's up axis (1 upright, 0 on its side)
        std::string offSurface;      // what was under the car instead of the city's surface, if ever
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Drives `trip` in this test's world for at most `limit` s of game time.
    Outcome Drive(const CityTrip& trip, double limit) { return Drive(world, trip, limit); }
    Outcome Drive(testkit::TestWorld& in, const CityTrip& trip, double limit) {
        city::BuildCityScene(plan(), kit);
        CityDriver d = StartTrip(plan(), kit, trip);
        Outcome o;
        const Transform& car = d.car.root().transform();
        for (int frame = 0; o.seconds < limit; ++frame) {
            in.Frame(kFrame);
            o.seconds += kFrame;
            if (frame % 10 != 0) continue;
            o.worstLineGap = std::max(o.worstLineGap, d.driver->lineGap());
            o.lowestUp = std::min(o.lowestUp, car.up().y);
            RaycastHit hit;
            const bool ground = PhysicsWorld::Current().Raycast(car.position() + Vector3(0, 1.5f, 0), {0, -1, 0}, hit,
                                                                4.0f, kAllLayers, false, d.car.controller->rigidbody());
            if (o.offSurface.empty() && (!ground || hit.collider->gameObject().name() != "CitySurface"))
                o.offSurface = (ground ? hit.collider->gameObject().name() : std::string("nothing")) + " at " +
                               std::to_string(car.position().x) + ", " + std::to_string(car.position().z);
            if (d.driver->arrived()) {
                o.arrived = true;
                break;
            }
        }
        o.position = car.position();
        o.rotation = car.rotation();
        return o;
    }

    static std::unique_ptr<city::CityPlan> plan_;
    testkit::TestWorld world;
    art::ArtKit kit;
};
std::unique_ptr<city::CityPlan> CityDriveTest::plan_;

struct TripCase {
    int spawn;        // spawn pose, counted over the districts
    float length;     // m of route wanted
    double limit;     // s of game time allowed
};

class CityTripTest : public CityDriveTest, public ::testing::WithParamInterface<TripCase> {};

TEST_P(CityTripTest, ReachesTheStopOnTheRoadAndUpright) {
    const TripCase c = GetParam();
    const auto trip = FindTrip(plan(), c.spawn, c.length, c.length * 0.2f);
    ASSERT_TRUE(trip) << "no stop " << c.length << " m from spawn " << c.spawn;
    const Outcome o = Drive(*trip, c.limit);
    EXPECT_TRUE(o.arrived) << "stopped short after " << o.seconds << " s";
    EXPECT_LT(math::Distance(o.position, plan().graph.waypoint(trip->to.waypoint).position), 3.0f);
    EXPECT_LT(o.worstLineGap, 2.0f) << "strayed off its lane";
    EXPECT_GT(o.lowestUp, 0.9f) << "tipped over";
    EXPECT_EQ(o.offSurface, "") << "left the road surface";
    std::printf("  %.0f m route in %.1f s, worst gap %.2f m\n", trip->route.length, o.seconds, o.worstLineGap);
}

INSTANTIATE_TEST_SUITE_P(ShortAndLongRides, CityTripTest,
                         ::testing::Values(TripCase{0, 300.0f, 90.0}, TripCase{7, 300.0f, 90.0},
                                           TripCase{5, 1000.0f, 200.0}));

// A straight-ish ride from the Riverside spawn: room to place a parked car on its lane.
constexpr TripCase kShortRide{7, 300.0f, 90.0};

TEST_F(CityDriveTest, StopsBehindACarParkedOnItsLaneAndGoesOnWhenItLeaves) {
    const auto trip = FindTrip(plan(), kShortRide.spawn, kShortRide.length, kShortRide.length * 0.2f);
    ASSERT_TRUE(trip);
    city::BuildCityScene(plan(), kit);
    CityDriver d = StartTrip(plan(), kit, *trip);
    // A car-sized body stopped across the lane 60 m along the line.
    const Vector3 at = d.driver->line().PointAt(60.0f);
    const Vector3 ahead = d.driver->line().PointAt(61.0f) - at;
    GameObject& parked = GameObject::Create("ParkedCar");
    parked.transform().SetPositionAndRotation(at, math::LookRotation(glm::normalize(Vector3(ahead.x, 0, ahead.z))));
    parked.AddComponent<BoxCollider>(Vector3(1.8f, 1.4f, 4.2f), Vector3(0, 0.7f, 0));
    parked.AddComponent<Rigidbody>().setIsKinematic(true);

    const Transform& car = d.car.root().transform();
    float nearest = 1e9f;
    for (int frame = 0; frame < 20 * 50; ++frame) {
        world.Frame(kFrame);
        nearest = std::min(nearest, math::Distance(car.position(), at));
    }
    EXPECT_EQ(d.driver->state(), AutopilotDriver::State::Blocked);
    EXPECT_LT(std::abs(d.driver->car().speed()), 1.0f);
    ASSERT_TRUE(d.driver->obstacleDistance());
    EXPECT_GT(*d.driver->obstacleDistance(), 1.0f) << "too close to the parked car";
    // 4 m behind it, or backed off 3 m more to let a car that waits for it by.
    EXPECT_LT(*d.driver->obstacleDistance(), 8.0f + 1.5f) << "stopped too far back";
    // Nose to tail: its half length plus the parked car's half length plus the gap.
    EXPECT_GT(nearest, 2.2f + 2.1f + 1.0f) << "touched the parked car";

    Destroy(parked);
    bool arrived = false;
    for (int frame = 0; frame < 90 * 50 && !arrived; ++frame) {
        world.Frame(kFrame);
        arrived = d.driver->arrived();
    }
    EXPECT_TRUE(arrived) << "never moved on once the lane was clear";
}

TEST_F(CityDriveTest, TheSameRideTwiceEndsInTheSamePose) {
    const auto trip = FindTrip(plan(), kShortRide.spawn, kShortRide.length, kShortRide.length * 0.2f);
    ASSERT_TRUE(trip);
    Outcome runs[2];
    for (Outcome& run : runs) {
        testkit::TestWorld fresh;
        run = Drive(fresh, *trip, 12.0);  // stopped mid-ride, while the car is still moving
    }
    EXPECT_EQ(runs[0].position, runs[1].position);
    EXPECT_EQ(runs[0].rotation, runs[1].rotation);
    EXPECT_GT(math::Distance(runs[0].position, trip->from.position), 50.0f) << "the ride went nowhere";
}

}  // namespace
}  // namespace cabbie::autopilot
