/*
 * Checks the finished city's road graph against the plan it belongs to: links, lane sides,
 * heights, river crossings, closures, routes, one-way directions and speed limits. Waypoints are
 * traced back to a named road through their street, so a test can compare what the graph holds
 * with what the plan says about that road. The plan is shared, so tests that close waypoints do it
 * on their own copy of the graph. Random routes use fixed seeds, which makes a failing pair come
 * up again on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "tests/content/city/CityFixture.h"
#include "tests/packages/roads/GraphChecks.h"

namespace cabbie::city {
namespace {

using roads::RoadGraph;
using roads::WaypointId;

// Gives each test the shared plan and short ways to get from a waypoint to its road. Both members
// are const references, so a test that needs closures has to copy the graph first.
class CityRoadGraph : public ::testing::Test {
protected:
    const CityPlan& plan = testkit::SharedCity();
    // Refers into `plan`, so it must stay declared after it: members are initialised in
    // declaration order.
    const RoadGraph& g = plan.graph;

    // A waypoint knows its street and the street knows its road, so the result is an index into
    // the plan's roads, comparable with `stationLaneRoad`, `Bridge::road` and the ramp indices in
    // `approaches`.
    int RoadOf(WaypointId id) const { return plan.streets.streets()[g.waypoint(id).street].road; }
    bool OnStationLane(WaypointId id) const { return RoadOf(id) == plan.stationLaneRoad; }
    // Starting point for the connectivity tests: the lowest id whose position is in Downtown, or
    // waypoint 0 if the district holds none. It must not be a waypoint the test has closed.
    WaypointId SomeDowntownWaypoint() const {
        for (WaypointId id = 0; id < g.size(); ++id)
            if (plan.DistrictAt(g.waypoint(id).position) == District::Downtown) return id;
        return 0;
    }
};

// Roads are directed, so reaching a waypoint is not enough; it must also be possible to drive
// back. The predicate accepts every id, so no waypoint is excused.
TEST_F(CityRoadGraph, EveryWaypointReachesEveryOther) {
    const auto missing = testkit::NotStronglyConnected(g, SomeDowntownWaypoint(), [](int) { return true; });
    EXPECT_TRUE(missing.empty()) << missing.size() << " waypoints cut off, first at ("
                                 << (missing.empty() ? 0 : g.waypoint(missing[0]).position.x) << ", "
                                 << (missing.empty() ? 0 : g.waypoint(missing[0]).position.z) << ")";
}

TEST_F(CityRoadGraph, LinksJoinOnlyNearbyWaypoints) {
    for (WaypointId i = 0; i < g.size(); ++i)
        for (WaypointId n : g.successors(i)) {
            const float d = math::Distance(g.waypoint(i).position, g.waypoint(n).position);
            ASSERT_LE(d, 45.0f) << i << " -> " << n;
            // The lower bound catches waypoints that lie on top of each other, as a link of almost
            // no length has no usable direction.
            ASSERT_GT(d, 0.2f) << i << " -> " << n;
        }
}

// Finds the nearest piece of the street's centre line for each waypoint and measures how far to
// the right of it, seen in the direction of travel, the waypoint lies.
TEST_F(CityRoadGraph, TwoWayLanesKeepToTheRightOfTheCentreLine) {
    for (const roads::Waypoint& w : g.waypoints()) {
        const roads::Street& s = plan.streets.streets()[w.street];
        const roads::RoadPlan& road = plan.streets.roadOf(s);
        // With traffic in one direction there are no oncoming lanes to keep apart, and a lane may
        // lie on either side of the line.
        if (road.lanesBackward == 0 || road.lanesForward == 0) continue;
        float best = 1e9f, side = 0.0f;
        for (std::size_t k = 0; k + 1 < s.line.size(); ++k) {
            const Vector2 a = Xz(s.line[k]), b = Xz(s.line[k + 1]), p = Xz(w.position);
            // Projects the waypoint on the segment and clamps to its ends. Two equal neighbouring
            // points in the line would divide by zero here.
            const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
            const Vector2 q = a + (b - a) * t;
            if (glm::length(p - q) < best) {
                best = glm::length(p - q);
                Vector2 travel = glm::normalize(b - a) * (w.alongStreet ? 1.0f : -1.0f);
                // (travel.y, -travel.x) points right of travel. Driving towards +z, travel is (0,
                // 1) and right is (1, 0), so a waypoint 3.5 m to the +x side gives 3.5; the same
                // spot driven towards -z gives -3.5 and fails.
                side = glm::dot(p - q, Vector2{travel.y, -travel.x});
            }
        }
        ASSERT_GT(side, 0.5f) << "lane on the left at (" << w.position.x << ", " << w.position.z << ")";
    }
}

TEST_F(CityRoadGraph, UTurnsOnlyAtDeadEnds) {
    for (WaypointId i = 0; i < g.size(); ++i)
        for (WaypointId n : g.successors(i)) {
            const auto &a = g.waypoint(i), &b = g.waypoint(n);
            // A link that stays on its street but changes direction is a U-turn; all others are
            // passed over.
            if (a.street != b.street || a.alongStreet == b.alongStreet) continue;
            // Must come before the next line, which uses the value as an index; a negative one
            // means no junction.
            ASSERT_GE(a.junction, 0);
            ASSERT_EQ(g.junctions()[a.junction].streetEnds, 1) << "U-turn link " << i << " -> " << n;
        }
}

// Bridge decks stand well up; their ramps climb from street level at the bank junctions to
// below the deck's lowest lane; everything else lies on the ground.
TEST_F(CityRoadGraph, OnlyBridgesAndTheirRampsLeaveTheGround) {
    // Maps each ramp's road to the road of its bridge, so that a ramp waypoint can be held against
    // the right deck.
    std::map<int, int> bridgeOfRamp;
    for (std::size_t b = 0; b < plan.bridges.size(); ++b) {
        ASSERT_EQ(plan.bridges[b].approaches.size(), 2u) << plan.bridges[b].name;
        for (int ramp : plan.bridges[b].approaches) bridgeOfRamp[ramp] = plan.bridges[b].road;
    }
    int onBridges = 0;
    std::map<int, float> lowestDeck;  // per bridge road
    for (WaypointId i = 0; i < g.size(); ++i) {
        const roads::Waypoint& w = g.waypoint(i);
        if (!w.Has(roads::kBridge)) continue;
        ++onBridges;
        EXPECT_GT(w.position.y, 0.5f);
        // The first deck waypoint of a road sets the entry and later ones can only lower it. This
        // pass has to finish before the ramps are compared, since ids need not list a deck before
        // its ramps.
        const auto [it, fresh] = lowestDeck.try_emplace(RoadOf(i), w.position.y);
        if (!fresh) it->second = std::min(it->second, w.position.y);
    }
    int onRamps = 0;
    for (WaypointId i = 0; i < g.size(); ++i) {
        const roads::Waypoint& w = g.waypoint(i);
        if (w.Has(roads::kBridge)) continue;
        if (const auto ramp = bridgeOfRamp.find(RoadOf(i)); ramp != bridgeOfRamp.end()) {
            ++onRamps;
            EXPECT_GE(w.position.y, 0.0f);
            // Stops before the lookup below, where operator[] would quietly insert a height of 0
            // for a bridge that has no deck waypoints.
            ASSERT_TRUE(lowestDeck.count(ramp->second));
            EXPECT_LT(w.position.y, lowestDeck[ramp->second]);
        } else {
            EXPECT_EQ(w.position.y, 0.0f) << "at " << w.position.x << "," << w.position.z;
        }
    }
    // The two counts keep the test from passing on a plan whose bridge flags or ramp roads have
    // gone missing, when the loops would have nothing to check.
    EXPECT_GT(onBridges, 40);
    EXPECT_GT(onRamps, 8);
}

// The bank nodes where ramps meet the streets are level, at the ground.
TEST_F(CityRoadGraph, BridgeRampsStartFlatAtTheirBankJunctions) {
    const auto& nodes = plan.streets.nodes();
    for (const Bridge& b : plan.bridges)
        for (int ramp : b.approaches) {
            // Counts the ramp's ends at real junctions, where three or more streets meet. Exactly
            // one is expected, so the end towards the deck must be a node with fewer streets.
            int bankEnds = 0;
            for (const roads::Street& st : plan.streets.streets()) {
                if (st.road != ramp) continue;
                for (int node : {st.from, st.to}) {
                    if (nodes[node].streets.size() < 3) continue;
                    ++bankEnds;
                    EXPECT_EQ(nodes[node].position.y, 0.0f) << b.name;
                    // Flat across the junction's square and its corners.
                    const float reach = nodes[node].radius + 5.0f;
                    // Looks at the line's own points within reach of the node, not at heights
                    // between them.
                    for (const Vector3& p : st.line) {
                        if (glm::length(Xz(p) - Xz(nodes[node].position)) <= reach) {
                            EXPECT_EQ(p.y, 0.0f) << b.name << " at " << p.x << "," << p.z;
                        }
                    }
                }
            }
            EXPECT_EQ(bankEnds, 1) << b.name;
        }
}

TEST_F(CityRoadGraph, TheRiverIsCrossedOnlyByTheTwoBridges) {
    std::set<int> crossingRoads;
    // A link counts as crossing when either of its ends is over the water, and it is booked to the
    // road it starts from.
    for (WaypointId i = 0; i < g.size(); ++i)
        for (WaypointId n : g.successors(i))
            if (PointInPolygon(Xz(g.waypoint(i).position), plan.river) ||
                PointInPolygon(Xz(g.waypoint(n).position), plan.river))
                crossingRoads.insert(RoadOf(i));
    // Each deck crosses; a ramp may reach out over the water too, nothing else does.
    std::set<int> bridgeParts;
    for (const Bridge& b : plan.bridges) {
        EXPECT_TRUE(crossingRoads.count(b.road)) << b.name;
        bridgeParts.insert(b.road);
        bridgeParts.insert(b.approaches.begin(), b.approaches.end());
    }
    for (int road : crossingRoads) EXPECT_TRUE(bridgeParts.count(road)) << plan.streets.roads()[road].name;
    EXPECT_EQ(plan.bridges.size(), 2u);
}

// Ties the fixed waypoint id to its place in the city. Ids follow from how the graph is built, so
// a change to the plan that renumbers waypoints shows up here.
TEST_F(CityRoadGraph, Waypoint775IsTheMouthOfTheRoadTheAirportCloses) {
    // The id is used as an index from here on, so the graph has to be larger than it.
    ASSERT_GT(g.size(), CityPlan::kAirportClosedWaypoint);
    const WaypointId w775 = CityPlan::kAirportClosedWaypoint;
    EXPECT_TRUE(OnStationLane(w775));
    EXPECT_EQ(plan.roadInfo[plan.stationLaneRoad].variant, Variant::TrainStation);
    EXPECT_TRUE(g.waypoint(w775).Has(roads::kClosable));
    EXPECT_TRUE(plan.variantSites[0].area.Contains(Xz(g.waypoint(w775).position)));
    // The lane is one-way and 775 is where cars enter it: with 775 closed no other part of
    // the lane can be reached from the rest of the city.
    RoadGraph closed = g;
    // Closing the mouth on a copy leaves the shared graph open for the other tests.
    closed.SetEnabled(w775, false);
    const auto reach = testkit::Reached(closed, SomeDowntownWaypoint(), false);
    for (WaypointId id : plan.stationLaneWaypoints) EXPECT_FALSE(reach[id]) << id;
    EXPECT_FALSE(plan.stationLaneWaypoints.empty());
}

// The lane behind the closed mouth is excused, as it can no longer be entered; all other waypoints
// must still reach each other.
TEST_F(CityRoadGraph, ClosingWaypoint775LeavesTheRestOfTheCityConnected) {
    RoadGraph closed = g;
    closed.SetEnabled(CityPlan::kAirportClosedWaypoint, false);
    const auto missing = testkit::NotStronglyConnected(closed, SomeDowntownWaypoint(),
                                                       [&](int id) { return !OnStationLane(id); });
    EXPECT_TRUE(missing.empty()) << missing.size() << " waypoints cut off";
}

TEST_F(CityRoadGraph, ClosableBridgeSectionIsOnTheBridgeAndTheCityStaysConnectedWithout) {
    const BridgeSection& section = plan.bridgePartToDisable;
    ASSERT_GE(section.bridge, 0);
    ASSERT_FALSE(section.waypoints.empty());
    ASSERT_GE(section.deck.size(), 2u);
    EXPECT_TRUE(plan.bridges[section.bridge].hasClosableSection);
    const Bridge& bridge = plan.bridges[section.bridge];
    std::set<int> sectionRoads;
    for (WaypointId id : section.waypoints) {
        EXPECT_TRUE(g.waypoint(id).Has(roads::kClosable));
        sectionRoads.insert(RoadOf(id));
        // Ramp waypoints are in the section too, but the bridge flag is asked of the deck's alone.
        if (RoadOf(id) == bridge.road) {
            EXPECT_TRUE(g.waypoint(id).Has(roads::kBridge));
        }
    }
    // The deck and both its ramps, every lane of them.
    std::set<int> expected(bridge.approaches.begin(), bridge.approaches.end());
    expected.insert(bridge.road);
    EXPECT_EQ(sectionRoads, expected);
    // The set comparison above shows that each road is present; this shows that no waypoint of
    // those roads was left out. The binary search relies on `section.waypoints` being sorted by
    // id.
    for (WaypointId id = 0; id < g.size(); ++id) {
        if (expected.count(RoadOf(id))) {
            EXPECT_TRUE(std::binary_search(section.waypoints.begin(), section.waypoints.end(), id)) << id;
        }
    }
    // The removed span lies over the water.
    for (const Vector3& p : section.deck) EXPECT_TRUE(PointInPolygon(Xz(p), plan.river));

    RoadGraph closed = g;
    for (WaypointId id : section.waypoints) closed.SetEnabled(id, false);
    closed.SetEnabled(CityPlan::kAirportClosedWaypoint, false);  // both closures at once
    // Closed waypoints cannot be reached by design, so they are taken out of the check along with
    // Station Lane.
    const std::set<WaypointId> gone(section.waypoints.begin(), section.waypoints.end());
    const auto missing = testkit::NotStronglyConnected(
        closed, SomeDowntownWaypoint(), [&](int id) { return !OnStationLane(id) && !gone.count(id); });
    EXPECT_TRUE(missing.empty()) << missing.size() << " waypoints cut off";
}

TEST_F(CityRoadGraph, LevelWaypointSetsCloseWhatTheirLevelsRemove) {
    ASSERT_EQ(plan.waypointSets.size(), 2u);
    EXPECT_EQ(plan.waypointSets[0].name, "wayPointsGeneral");
    EXPECT_TRUE(plan.waypointSets[0].closed.empty());
    EXPECT_EQ(plan.waypointSets[1].name, "wayPointsCareer6");
    // Compares the lists element by element, so the order of the ids has to match as well.
    EXPECT_EQ(plan.waypointSets[1].closed, plan.bridgePartToDisable.waypoints);
}

TEST_F(CityRoadGraph, RouteSearchMatchesPlainDijkstraOnRandomPairs) {
    std::mt19937 rng(2024);
    // The range includes both ends, hence size - 1. The two picks may be the same waypoint.
    std::uniform_int_distribution<int> pick(0, g.size() - 1);
    for (int k = 0; k < 40; ++k) {
        const WaypointId a = pick(rng), b = pick(rng);
        const auto route = g.FindRoute(a, b);
        ASSERT_TRUE(route) << a << " -> " << b;
        const float reference = testkit::DijkstraDistance(g, a, b);
        // The tolerance grows with the distance, as rounding adds up over many links: a 2000 m
        // route may differ by 2.01 m, a very short one by about 1 cm.
        EXPECT_NEAR(route->length, reference, 1e-3f * reference + 1e-2f) << a << " -> " << b;
        // Adds up the links again to show that the reported length belongs to the waypoints
        // returned, not just to some shortest path.
        float along = 0.0f;
        for (std::size_t i = 0; i + 1 < route->waypoints.size(); ++i)
            along += math::Distance(g.waypoint(route->waypoints[i]).position,
                                    g.waypoint(route->waypoints[i + 1]).position);
        EXPECT_NEAR(along, route->length, 1e-3f * along + 1e-2f);
    }
}

TEST_F(CityRoadGraph, RouteLinesStayOnTheCarriageways) {
    // Street segments by 40 m cell, each with its carriageway half width.
    struct Seg { Vector2 a, b; float half; };
    // A grid of street segments, so that a route point is compared with those near it instead of
    // with the whole city.
    std::map<std::pair<int, int>, std::vector<Seg>> cells;
    for (const roads::Street& st : plan.streets.streets()) {
        const float half = plan.streets.roadOf(st).carriageWidth() * 0.5f;
        for (std::size_t i = 0; i + 1 < st.line.size(); ++i) {
            const Vector2 a = Xz(st.line[i]), b = Xz(st.line[i + 1]);
            // The box is widened by the half width so that a segment is listed in each cell its
            // carriageway touches. From x = 35 to 45 with a half width of 5 it spans 30 to 50,
            // giving cells 0 and 1. Floor matters left of zero: -10 / 40 must give cell -1, where
            // a plain cast gives 0.
            const Vector2 lo = glm::min(a, b) - half, hi = glm::max(a, b) + half;
            for (int cx = int(std::floor(lo.x / 40)); cx <= int(std::floor(hi.x / 40)); ++cx)
                for (int cz = int(std::floor(lo.y / 40)); cz <= int(std::floor(hi.y / 40)); ++cz)
                    cells[{cx, cz}].push_back({a, b, half});
        }
    }
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> pick(0, g.size() - 1);
    for (int k = 0; k < 60; ++k) {
        const auto route = g.FindRoute(pick(rng), pick(rng));
        ASSERT_TRUE(route);
        for (const Vector3& p : route->polyline) {
            float worst = 1e9f;  // how far outside the nearest carriageway (< 0 inside)
            const auto it = cells.find({int(std::floor(p.x / 40)), int(std::floor(p.z / 40))});
            ASSERT_NE(it, cells.end());
            for (const Seg& s : it->second)
                worst = std::min(worst, PointSegmentDistance(Xz(p), s.a, s.b) - s.half);
            // A point 4 m from the centre line of a 7 m carriageway is 0.5 m outside and still
            // passes, which leaves room for lines that cut a corner slightly.
            ASSERT_LT(worst, 0.75f) << "route line leaves the road at (" << p.x << ", " << p.z << ")";
        }
    }
}

TEST_F(CityRoadGraph, RerouteAfterClosingAWaypointAvoidsIt) {
    RoadGraph graph = g;
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> pick(0, graph.size() - 1);
    for (int k = 0; k < 10; ++k) {
        const WaypointId a = pick(rng), b = pick(rng);
        const auto route = graph.FindRoute(a, b);
        ASSERT_TRUE(route);
        // With five or more waypoints the middle one is neither the start nor the goal (index 2 of
        // 5), so closing it leaves both ends usable.
        if (route->waypoints.size() < 5) continue;
        const WaypointId closed = route->waypoints[route->waypoints.size() / 2];
        graph.SetEnabled(closed, false);
        const auto detour = graph.FindRoute(a, b);
        ASSERT_TRUE(detour) << "the city has another way round";
        EXPECT_EQ(std::count(detour->waypoints.begin(), detour->waypoints.end(), closed), 0);
        // Closing a waypoint only takes choices away, so the new route can't be shorter; the small
        // margin is for rounding.
        EXPECT_GE(detour->length, route->length - 1e-3f);
        // Reopens the graph so that closures don't pile up from one pair to the next.
        graph.EnableAll();
    }
}

TEST_F(CityRoadGraph, DowntownOneWayPairsRunOppositeWays) {
    // Road name, the direction all its lanes travel (x, z), and the speed limit (km/h).
    struct OneWay { const char* road; Vector2 way; };
    // Each row holds two roads that run opposite ways, so flipping one of them breaks the pair.
    const OneWay table[] = {{"King Street", {0, 1}},    {"Queen Street", {0, -1}},
                            {"Bank Street", {0, 1}},    {"Exchange Street", {0, -1}},
                            {"Market Street", {1, 0}},  {"Church Street", {-1, 0}},
                            {"Regent Street", {1, 0}},  {"Albion Street", {-1, 0}}};
    for (const OneWay& e : table) {
        int lanes = 0;
        for (const roads::Waypoint& w : g.waypoints()) {
            if (plan.streets.roadOf(plan.streets.streets()[w.street]).name != e.road) continue;
            ++lanes;
            // For a unit direction, a dot product above 0.9 means within about 26 degrees of the
            // expected way, enough for slight bends but not for a wrong-way lane.
            ASSERT_GT(glm::dot(Xz(w.direction), e.way), 0.9f) << e.road;
        }
        // Counts waypoints rather than lanes; a road name that matches nothing gives 0 and fails
        // here.
        EXPECT_GT(lanes, 20) << e.road;
    }
}

TEST_F(CityRoadGraph, SpeedLimitsFollowTheKindOfRoad) {
    struct Limit { const char* road; float kmh; int lanesEachWay; };
    const Limit table[] = {{"Ring Road", 70, 2},      {"Central Avenue", 50, 2}, {"Dock Road", 50, 2},
                           {"Kingfisher Bridge", 70, 2}, {"Harrow Street", 40, 1}, {"Market Square", 30, 1},
                           {"Airport Road", 60, 2},  {"Station Lane", 20, 1}};
    for (const Limit& e : table) {
        // Many waypoints share a lane, so the set keeps one entry for each pair of direction and
        // lane number.
        std::set<std::pair<bool, int>> lanes;
        for (const roads::Waypoint& w : g.waypoints()) {
            if (plan.streets.roadOf(plan.streets.streets()[w.street]).name != e.road) continue;
            EXPECT_EQ(w.speedLimit, e.kmh) << e.road;
            lanes.insert({w.alongStreet, w.lane});
        }
        // Counts the lanes that run along the street. With lanes 0 and 1 in both directions the
        // set holds four entries, two of them along, which matches the 2 in the table. A misspelt
        // road name leaves 0 and fails.
        int along = 0;
        for (const auto& l : lanes) along += l.first;
        EXPECT_EQ(along, e.lanesEachWay) << e.road;
    }
}

TEST_F(CityRoadGraph, JunctionEntriesAndExitsAreFlaggedAtRealJunctions) {
    int junctions = 0;
    for (const roads::Junction& j : g.junctions()) {
        // Dead ends and places where two streets simply join are passed over, as the flags are
        // asked for where at least three street ends meet.
        if (j.streetEnds < 3) continue;
        ++junctions;
        for (WaypointId id : j.entries) EXPECT_TRUE(g.waypoint(id).Has(roads::kJunctionEntry));
        for (WaypointId id : j.exits) EXPECT_TRUE(g.waypoint(id).Has(roads::kJunctionExit));
    }
    // Makes sure the loop really met the city's junctions, since without any the flag checks would
    // pass unseen.
    EXPECT_GT(junctions, 150);
}

}  // namespace
}  // namespace cabbie::city
