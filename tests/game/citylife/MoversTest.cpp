/*
 * Runs the waypoint movers, the timed removals and the balloon through simulated time and checks
 * where they are, or whether they still exist, at chosen moments. Routes come from Points, and
 * StandingOn turns a position back into a waypoint index. Removal is watched through a Ref, which
 * tests false once its object is gone, so those tests look just before and just after the due
 * time. The balloon tests check its limits and its independence from the shared random stream.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/citylife/AirplaneMove.h"
#include "game/citylife/BallonController.h"
#include "game/citylife/StreetWalker.h"
#include "game/citylife/StreetWalker2.h"
#include "game/citylife/TrainMove.h"
#include "game/citylife/disapear.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Each position becomes an object of its own in the current world, so the world has to exist
// before the call. The index in the result equals the number in the name.
std::vector<Ref<Transform>> Points(std::initializer_list<Vector3> at) {
    std::vector<Ref<Transform>> out;
    int i = 0;
    for (Vector3 p : at) {
        auto& g = GameObject::Create("P" + std::to_string(i++));
        g.transform().setPosition(p);
        out.emplace_back(g.transform());
    }
    return out;
}

// Which waypoint (by index) the mover stands on, or -1 between points. A mover that walks on
// past a point in the same frame is within `reach` of it (its walk in one frame).
int StandingOn(const Transform& t, const std::vector<Ref<Transform>>& pts, float reach = 1e-4f) {
    // The lowest index wins when several points are within reach, so test routes need points
    // further apart than that.
    for (std::size_t i = 0; i < pts.size(); ++i)
        if (glm::length(t.position() - pts[i]->position()) < reach) return static_cast<int>(i);
    return -1;
}

TEST(WaypointMovers, PedestrianWalksTheLoopInOrderForEver) {
    testkit::TestWorld w;
    auto& g = GameObject::Create("Walker");
    auto& walker = g.AddComponent<StreetWalker>();
    walker.route.wayPointList = Points({{0, 0, 5}, {5, 0, 5}, {5, 0, 0}});
    walker.route.speed = 3.0f;
    std::vector<int> visits;
    for (int f = 0; f < 60 * 30; ++f) {
        w.Frame();
        // At 3 m/s and 60 frames a second the reach is 0.05 m plus a small margin, enough to catch
        // a walker that passes the point within a frame.
        const int on = StandingOn(g.transform(), walker.route.wayPointList,
                                  walker.route.speed * static_cast<float>(testkit::TestWorld::kFrame) + 1e-4f);
        // A walker can be within reach for more than one frame, so repeats of the same index count
        // as one visit.
        if (on >= 0 && (visits.empty() || visits.back() != on)) visits.push_back(on);
    }
    // Seven visits cover the three points twice and the return to the first, so the wrap from
    // index 2 to 0 is seen at least twice.
    ASSERT_GE(visits.size(), 7u);
    for (std::size_t i = 0; i < visits.size(); ++i) EXPECT_EQ(visits[i], static_cast<int>(i % 3)) << i;
}

// Where a walker is follows game time alone: a long frame carries it on past the points it
// reaches, as the short frames of a fast machine would.
TEST(WaypointMovers, PedestrianIsWhereGameTimeSaysAtAnyFrameRate) {
    for (const double frame : {1.0 / 60.0, 1.0 / 4.0}) {
        testkit::TestWorld w;
        auto& g = GameObject::Create("Walker");
        auto& walker = g.AddComponent<StreetWalker>();
        walker.route.wayPointList = Points({{0, 0, 5}, {5, 0, 5}, {5, 0, 0}});
        walker.route.speed = 3.0f;
        // A quarter-second frame covers 0.75 m. After six frames the walker has gone 4.5 m of the
        // first 5 m leg, so the seventh must spend 0.5 m reaching the point and 0.25 m on the next
        // leg.
        w.Run(6.0, frame);
        // 18 m: three 5 m legs, then 3 m of the diagonal back to the first point.
        const float along = 3.0f / std::sqrt(2.0f);
        EXPECT_LT(glm::length(g.transform().position() - Vector3(5.0f - along, 0.0f, along)), 1e-3f) << "frame " << frame;
    }
}

TEST(WaypointMovers, TrainComesToRestAtTheSecondToLastPoint) {
    struct Case {
        std::initializer_list<Vector3> points;
        int restsOn;
    } cases[] = {
        {{{0, 0, 10}, {0, 0, 20}, {0, 0, 30}, {0, 0, 40}, {0, 0, 50}}, 3},
        {{{0, 0, 10}}, 0},
    };
    for (const auto& c : cases) {
        testkit::TestWorld w;
        auto& g = GameObject::Create("Train");
        auto& train = g.AddComponent<TrainMove>();
        train.route.wayPointList = Points(c.points);
        train.route.speed = 20.0f;
        // The fourth point is 40 m away, two seconds at 20 m/s. The long run shows that the train
        // does not go on to the fifth. With a single point there is no second-to-last, and it
        // rests on that one.
        w.Run(20.0);
        EXPECT_FALSE(train.enabled());
        EXPECT_EQ(StandingOn(g.transform(), train.route.wayPointList), c.restsOn);
    }
}

TEST(WaypointMovers, FlyPastIsRemovedAtItsFirstWaypoint) {
    testkit::TestWorld w;
    auto& g = GameObject::Create("Plane");
    auto& plane = g.AddComponent<AirplaneMove>();
    plane.route.wayPointList = Points({{0, 0, 100}, {100, 0, 100}, {100, 0, 0}});
    plane.route.speed = 50.0f;
    Ref<GameObject> ref(g);
    w.Run(1.9);
    EXPECT_TRUE(ref);
    w.Run(0.2);  // 100 m at 50 m/s
    EXPECT_FALSE(ref);
}

TEST(WaypointMovers, TurnRateLimitsHowFastTheFacingFollowsTheTarget) {
    testkit::TestWorld w;
    auto& g = GameObject::Create("Walker");
    auto& walker = g.AddComponent<StreetWalker>();
    walker.route.wayPointList = Points({{10, 0, 0}});  // 90 degrees to the right
    walker.route.speed = 0.5f;                          // also 0.5 rad/s of turn
    w.Frames(60);                                       // one second
    const float turned = math::Angle(math::kForward, g.transform().forward());
    // 0.5 rad is about 28.6 degrees, well short of the 90 to the target, so the limit and not the
    // arrival sets the result.
    EXPECT_NEAR(turned, glm::degrees(0.5f), 1.0f);
}

TEST(WaypointMovers, LeavingPassengerWalksToWalkWayPointAndVanishesAfterSixSeconds) {
    testkit::TestWorld w;
    // Nothing hands this object to the walker; its name is the link.
    GameObject::Create("WalkWayPoint").transform().setPosition({4, 0, 0});
    auto& g = GameObject::Create("Passenger");
    g.SetActive(false);  // as in the taxi's passenger template: the walker starts disabled
    auto& walker = g.AddComponent<StreetWalker2>();
    walker.setEnabled(false);
    g.SetActive(true);
    walker.route.wayPointList = Points({{100, 0, 100}});  // replaced by WalkWayPoint
    walker.route.speed = 2.0f;
    walker.rotationSpeed = 10.0f;
    w.Frames(30);  // disabled: stands still
    EXPECT_EQ(g.transform().position(), Vector3(0.0f));
    walker.setEnabled(true);
    Ref<GameObject> ref(g);
    // The 4 m take two seconds, so the walker has long arrived. The six seconds count from
    // enabling: had the 30 disabled frames counted, it would be gone 5.5 s into this run.
    w.Run(5.9);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(glm::length(g.transform().position() - Vector3(4, 0, 0)), 0.0f, 1e-4f);  // arrived and stays
    w.Run(0.2);
    EXPECT_FALSE(ref);
}

TEST(WaypointMovers, DisapearRemovesItsObjectTenSecondsAfterEnabling) {
    testkit::TestWorld w;
    auto& g = GameObject::Create("Smoke");
    g.AddComponent<disapear>();
    Ref<GameObject> ref(g);
    w.Run(9.9);
    EXPECT_TRUE(ref);
    w.Run(0.2);
    EXPECT_FALSE(ref);
}

TEST(Balloon, TurnsAtWholeNumberHeightsAndSpinsBothWays) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        testkit::TestWorld w;
        auto& holder = GameObject::Create("BalloonRig");
        auto& balloon = GameObject::Create("Balloon");
        auto& c = holder.AddComponent<BallonController>();
        c.seed = seed;
        c.baloon = balloon.transform();
        c.speed = 1.0f;  // overwritten at start
        // The speed and both limits are settled by the end of the first frame, so they are read
        // after it.
        w.Frame();
        EXPECT_EQ(c.speed, 10.0f);
        EXPECT_EQ(c.upperLimit, std::floor(c.upperLimit));
        EXPECT_GE(c.upperLimit, 15.0f);
        EXPECT_LE(c.upperLimit, 29.0f);
        EXPECT_GE(c.lowerLimit, -29.0f);
        EXPECT_LE(c.lowerLimit, -15.0f);
        // Zero lies between the limits, which are at least 15 up and 15 down, so the true extremes
        // replace both starting values.
        float lowest = 0, highest = 0;
        int turns = 0;
        bool wasUp = c.moveUp;
        for (int f = 0; f < 60 * 40; ++f) {
            w.Frame();
            const float y = balloon.transform().localPosition().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            // Adds one whenever the direction differs from that of the frame before.
            turns += c.moveUp != wasUp;
            wasUp = c.moveUp;
        }
        EXPECT_GE(turns, 3);
        EXPECT_NEAR(lowest, c.lowerLimit, 0.2f);
        EXPECT_NEAR(highest, c.upperLimit, 0.2f);
    }
}

// The traffic's choices come from the engine's one stream; a balloon in the sky takes nothing
// from it.
TEST(Balloon, TakesNothingFromTheEnginesRandomStream) {
    // Both runs start from the same seed, so their next draws match if the balloon took none in
    // between.
    auto nextDraw = [](bool withBalloon) {
        testkit::TestWorld w(7);
        if (withBalloon) {
            auto& balloon = GameObject::Create("Balloon");
            GameObject::Create("BalloonRig").AddComponent<BallonController>().baloon = balloon.transform();
        }
        // Lets the balloon start and pick its limits, the moment at which a draw from the shared
        // stream would show.
        w.Frames(3);
        // The wide range makes a chance match between two shifted streams very unlikely.
        return Random::Range(0, 1 << 30);
    };
    EXPECT_EQ(nextDraw(true), nextDraw(false));
}

}  // namespace
}  // namespace cabbie
