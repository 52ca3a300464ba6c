/*
 * Checks the road graph built for a small test town, and the helpers that shape its lanes and
 * turns. The graph tests look at its structure, such as connections, lane sides and U-turns, and
 * compare its route and nearest-waypoint searches with slow, plain ones that share no code with
 * them. Waypoints are closed and renumbered along the way to show that the searches respect both.
 * The last tests need no town: they work out a few turn curves and smoothed lines by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "tests/packages/roads/GraphChecks.h"
#include "tests/packages/roads/SmallTown.h"

namespace cabbie::roads {
namespace {

// Each test gets a town of its own, so waypoints disabled or renumbered in one test do not affect
// another. town must stay the first member, since g and net refer into it.
class SmallTownGraph : public ::testing::Test {
protected:
    testkit::SmallTown town;
    RoadGraph& g = town.graph;
    const StreetNetwork& net = town.network;
};

TEST_F(SmallTownGraph, EveryWaypointReachesEveryOther) {
    ASSERT_GT(g.size(), 100);
    // One root is enough: if every waypoint can reach waypoint 0 and be reached from it, any two
    // are joined by way of 0.
    EXPECT_TRUE(testkit::NotStronglyConnected(g, 0, [](int) { return true; }).empty());
}

TEST_F(SmallTownGraph, LinksJoinOnlyNearbyWaypoints) {
    for (int i = 0; i < g.size(); ++i)
        for (int n : g.successors(i)) {
            const float d = math::Distance(g.waypoint(i).position, g.waypoint(n).position);
            EXPECT_LE(d, 40.0f) << i << " -> " << n;
            EXPECT_GT(d, 0.1f) << i << " -> " << n;
        }
}

TEST_F(SmallTownGraph, LanesKeepToTheRightOfTheCentreLine) {
    for (const Waypoint& w : g.waypoints()) {
        const Street& s = net.streets()[w.street];
        const RoadPlan& road = net.roadOf(s);
        if (road.lanesBackward == 0) continue;  // one-way lanes straddle the centre
        // Closest point of the street centre line and its direction there.
        float best = 1e9f;
        Vector3 closest{}, tangent{};
        for (std::size_t k = 0; k + 1 < s.line.size(); ++k) {
            const Vector3 a = s.line[k], b = s.line[k + 1];
            // This projects the waypoint onto the segment, with 0 at a and 1 at b, and clamps so
            // that a waypoint beyond an end is measured from that end. It needs segments that have
            // a length, as it divides by the length squared.
            const float t = std::clamp(glm::dot(w.position - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
            const Vector3 p = glm::mix(a, b, t);
            if (math::Distance(p, w.position) < best) {
                best = math::Distance(p, w.position);
                closest = p;
                tangent = glm::normalize(b - a);
            }
        }
        // The tangent follows the order of the street's points, and lanes that run against that
        // order travel the other way.
        const Vector3 travel = w.alongStreet ? tangent : -tangent;
        // A quarter turn to the right seen from above: heading north (0, 0, 1) gives east (1, 0,
        // 0), and heading east gives south (0, 0, -1).
        const Vector3 right{travel.z, 0, -travel.x};
        EXPECT_GT(glm::dot(w.position - closest, right), 0.5f) << "waypoint on street " << w.street;
        EXPECT_GT(glm::dot(w.direction, travel), 0.7f);
    }
}

TEST_F(SmallTownGraph, UTurnLinksOnlyAtDeadEnds) {
    int uTurns = 0;
    for (int i = 0; i < g.size(); ++i)
        for (int n : g.successors(i)) {
            const Waypoint &a = g.waypoint(i), &b = g.waypoint(n);
            // A link is a U-turn when it stays on the same street but changes the direction of
            // travel.
            if (a.street != b.street || a.alongStreet == b.alongStreet) continue;
            ++uTurns;
            ASSERT_GE(a.junction, 0);
            EXPECT_EQ(g.junctions()[a.junction].streetEnds, 1) << "U-turn at a through junction";
        }
    EXPECT_GT(uTurns, 0) << "the spur's dead end should let cars turn round";
}

TEST_F(SmallTownGraph, OneWayStreetHasLanesInOneDirectionOnly) {
    for (const Waypoint& w : g.waypoints())
        if (net.streets()[w.street].road == town.oneWayRoad) {
            EXPECT_TRUE(w.alongStreet);
        }
}

TEST_F(SmallTownGraph, AvenueHasTwoLanesEachWay) {
    // The set folds the many waypoints of a lane into one entry of direction and lane number, so
    // two directions with two lanes each leave four.
    std::set<std::pair<bool, int>> lanes;
    for (const Waypoint& w : g.waypoints())
        if (net.streets()[w.street].road == town.avenueRoad) lanes.insert({w.alongStreet, w.lane});
    EXPECT_EQ(lanes.size(), 4u);
}

TEST_F(SmallTownGraph, RouteLengthEqualsPlainDijkstra) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, g.size() - 1);
    for (int k = 0; k < 200; ++k) {
        const int a = pick(rng), b = pick(rng);
        const auto route = g.FindRoute(a, b);
        ASSERT_TRUE(route) << a << " -> " << b;
        // Lengths are compared and not waypoints, because two different routes can be equally
        // short. The tolerance leaves room for rounding in the summed link lengths.
        EXPECT_NEAR(route->length, testkit::DijkstraDistance(g, a, b), 1e-2f);
        EXPECT_EQ(route->waypoints.front(), a);
        EXPECT_EQ(route->waypoints.back(), b);
        // Each step has to be a real link in the direction of travel, or a route of the right
        // length could still jump between lanes.
        for (std::size_t i = 0; i + 1 < route->waypoints.size(); ++i) {
            const auto next = g.successors(route->waypoints[i]);
            EXPECT_NE(std::find(next.begin(), next.end(), route->waypoints[i + 1]), next.end());
        }
    }
}

TEST_F(SmallTownGraph, RouteAvoidsDisabledWaypointsAndCanBeCutOff) {
    const Vector3 from{0, 0, 0}, to{300, 0, 300};
    auto route = g.FindRoute(from, to);
    ASSERT_TRUE(route);
    const int blocked = route->waypoints[route->waypoints.size() / 2];
    g.SetEnabled(blocked, false);
    // The detour is asked for between the first route's own end waypoints and not between the two
    // positions, so that both searches solve the same problem and their lengths can be compared.
    auto detour = g.FindRoute(route->waypoints.front(), route->waypoints.back());
    ASSERT_TRUE(detour);
    EXPECT_EQ(std::count(detour->waypoints.begin(), detour->waypoints.end(), blocked), 0);
    // Closing a waypoint only takes paths away, so the best one left cannot be shorter.
    EXPECT_GE(detour->length, route->length);
    EXPECT_NEAR(detour->length,
                testkit::DijkstraDistance(g, route->waypoints.front(), route->waypoints.back()), 1e-2f);
    // A disabled goal has no route; enabling it again restores the first route.
    EXPECT_FALSE(g.FindRoute(route->waypoints.front(), blocked));
    g.SetEnabled(blocked, true);
    EXPECT_EQ(g.FindRoute(route->waypoints.front(), route->waypoints.back())->waypoints, route->waypoints);
}

TEST_F(SmallTownGraph, NearestMatchesExhaustiveSearch) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> coord(-100.0f, 450.0f);
    // With every third waypoint closed, the closest one is often closed too, and the search must
    // go on to the nearest that is open.
    for (int i = 0; i < g.size(); i += 3) g.SetEnabled(i, false);
    for (int k = 0; k < 300; ++k) {
        const Vector3 q{coord(rng), 0.0f, coord(rng)};
        float best = 1e30f;
        for (int i = 0; i < g.size(); ++i)
            if (g.IsEnabled(i)) best = std::min(best, math::Distance(q, g.waypoint(i).position));
        const auto found = g.Nearest(q);
        ASSERT_TRUE(found);
        EXPECT_TRUE(g.IsEnabled(*found));
        // Distances are compared and not numbers, since two waypoints may be equally near.
        EXPECT_NEAR(math::Distance(q, g.waypoint(*found).position), best, 1e-4f);
    }
}

TEST_F(SmallTownGraph, NearestAlignedPicksALaneGoingTheSameWay) {
    // On the EW street at z = 100, eastbound lanes lie south of the centre (right of +X).
    const auto east = g.NearestAligned({150, 0, 100}, {1, 0, 0}, 20.0f);
    const auto west = g.NearestAligned({150, 0, 100}, {-1, 0, 0}, 20.0f);
    ASSERT_TRUE(east && west);
    EXPECT_GT(g.waypoint(*east).direction.x, 0.9f);
    EXPECT_LT(g.waypoint(*west).direction.x, -0.9f);
    EXPECT_LT(g.waypoint(*east).position.z, 100.0f);
    EXPECT_GT(g.waypoint(*west).position.z, 100.0f);
}

TEST_F(SmallTownGraph, NothingFoundWhenEverythingIsDisabled) {
    for (int i = 0; i < g.size(); ++i) g.SetEnabled(i, false);
    EXPECT_FALSE(g.Nearest({0, 0, 0}));
    EXPECT_FALSE(g.FindRoute(Vector3{0, 0, 0}, Vector3{300, 0, 300}));
    g.EnableAll();
    EXPECT_TRUE(g.Nearest({0, 0, 0}));
}

TEST_F(SmallTownGraph, SwappingNumbersKeepsTheSameRoads) {
    const int a = 5, b = g.size() - 7;
    const Vector3 pa = g.waypoint(a).position, pb = g.waypoint(b).position;
    const float before = g.FindRoute(a, b)->length;
    // Neighbours are noted by position because the swap changes numbers: if b were a neighbour of
    // a, its number would differ afterwards but its place would not.
    std::vector<Vector3> nextOfA;
    for (int n : g.successors(a)) nextOfA.push_back(g.waypoint(n).position);
    // Closing a before the swap shows that the closed state moves with the waypoint and does not
    // stay with the number.
    g.SetEnabled(a, false);
    g.SwapNumbers(a, b);
    EXPECT_EQ(g.waypoint(b).position, pa);
    EXPECT_EQ(g.waypoint(a).position, pb);
    EXPECT_FALSE(g.IsEnabled(b));
    EXPECT_TRUE(g.IsEnabled(a));
    std::vector<Vector3> nextOfMoved;
    for (int n : g.successors(b)) nextOfMoved.push_back(g.waypoint(n).position);
    EXPECT_EQ(nextOfMoved, nextOfA);
    // It has to be opened again first, as a route from a closed waypoint does not exist. The route
    // from b to a is now the one that ran from a to b before.
    g.SetEnabled(b, true);
    EXPECT_NEAR(g.FindRoute(b, a)->length, before, 1e-3f);
    EXPECT_EQ(*g.Nearest(pa), b);
}

TEST(TurnCurve, BendsRoundTheCornerInsideTheJunction) {
    // A right turn: north-bound lane ending south of the junction, east-bound lane leaving it.
    Waypoint in, out;
    in.position = {1.6f, 0, -17};
    in.direction = {0, 0, 1};
    out.position = {17, 0, -1.6f};
    out.direction = {1, 0, 0};
    const auto curve = TurnCurve(in, out, 5);
    ASSERT_EQ(curve.size(), 5u);
    // The middle point is the quadratic's through the lanes' meeting corner (1.6, -1.6).
    EXPECT_NEAR(curve[2].x, 0.25f * 1.6f + 0.5f * 1.6f + 0.25f * 17.0f, 1e-3f);
    EXPECT_NEAR(curve[2].z, -(0.25f * 17.0f + 0.5f * 1.6f + 0.25f * 1.6f), 1e-3f);
    for (std::size_t i = 1; i < curve.size(); ++i) {  // moves steadily from one lane to the other
        EXPECT_GT(curve[i].x, curve[i - 1].x);
        EXPECT_GT(curve[i].z, curve[i - 1].z);
    }
    // Straight on needs no curve; turning round at a dead end bulges beyond both lanes.
    out.position = {1.6f, 0, 17};
    out.direction = {0, 0, 1};
    EXPECT_TRUE(TurnCurve(in, out).empty());
    out.position = {-1.6f, 0, -17};
    out.direction = {0, 0, -1};
    const auto back = TurnCurve(in, out, 3);
    ASSERT_EQ(back.size(), 3u);
    // The two lanes are parallel here, so they have no corner to bend through. The curve has to
    // reach past z = -13 instead, 4 units beyond the lane ends, with its middle point halfway
    // between the lanes at x = 0.
    EXPECT_GT(back[1].z, -17.0f + 4.0f) << "room to swing round";
    EXPECT_NEAR(back[1].x, 0.0f, 1e-3f);
}

TEST(SmoothPolyline, KeepsEndsAndCutsCorners) {
    const std::vector<Vector3> corner{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    // One round replaces the corner with two points, each a quarter of the way along its segment:
    // 2.5 before the corner at (7.5, 0, 0) and 2.5 after it at (10, 0, 2.5). The ends stay put, so
    // three points become four.
    const auto smooth = SmoothPolyline(corner, 1);
    ASSERT_EQ(smooth.size(), 4u);
    EXPECT_EQ(smooth.front(), corner.front());
    EXPECT_EQ(smooth.back(), corner.back());
    EXPECT_EQ(smooth[1], Vector3(7.5f, 0, 0));
    EXPECT_EQ(smooth[2], Vector3(10, 0, 2.5f));
    // Two points have no corner between them, so nothing is added.
    EXPECT_EQ(SmoothPolyline(std::vector<Vector3>{{1, 0, 1}, {2, 0, 2}}).size(), 2u);
}

}  // namespace
}  // namespace cabbie::roads
