/*
 * Checks the minimap route on the shared city plan when parts of the road network are closed and
 * reopened. Both tests place the taxi on a lane waypoint, name a stop as the target, and step one
 * frame before they read the route. They then switch waypoints off and compare the next frame's
 * route with the first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "packages/minimap/MiniMapRoute.h"
#include "tests/content/city/CityFixture.h"
#include "tests/support/TestWorld.h"

namespace cabbie::city {
namespace {

// The minimap route on the real city: a fare from Riverside to Greenwood over the river.
class CityRoute : public ::testing::Test {
protected:
    testkit::TestWorld world;
    const CityPlan& plan = testkit::SharedCity();
    // A private copy of the plan's graph, because the plan is shared and const. Waypoint ids are
    // the same in both, so ids taken from the plan's lists and stops can be used on the graph and
    // the route.
    std::shared_ptr<roads::RoadGraph> graph = std::make_shared<roads::RoadGraph>(plan.graph);
    GameObject& taxi = GameObject::Create("Taxi");
    GameObject& stop = GameObject::Create("DropPoint");
    minimap::MiniMapRoute& route = GameObject::Create("MiniMap").AddComponent<minimap::MiniMapRoute>();

    void SetUp() override {
        route.SetRoadNetwork(graph);
        route.SetTaxi(taxi.transform());
    }
    // The stop of a district nearest to a point.
    const StopPoint& StopNear(District d, Vector2 p) const {
        // The district must have at least one stop, since the result of min_element is
        // dereferenced at once.
        const auto& stops = plan.anchors[static_cast<int>(d)].stops;
        return *std::min_element(stops.begin(), stops.end(), [&](const StopPoint& a, const StopPoint& b) {
            return glm::length(Xz(a.position) - p) < glm::length(Xz(b.position) - p);
        });
    }
    // Counts the route's waypoints whose street belongs to the bridge's road; each comparison adds
    // 0 or 1. Call it after asserting that a route exists, because the route is dereferenced here.
    int OnBridge(const Bridge& bridge) const {
        int n = 0;
        for (roads::WaypointId id : route.route()->waypoints)
            n += plan.streets.streets()[graph->waypoint(id).street].road == bridge.road;
        return n;
    }
};

TEST_F(CityRoute, ClosingTheBridgeSectionSendsTheRouteOverTheOtherBridge) {
    const StopPoint& from = StopNear(District::Riverside, {480, 520});
    const StopPoint& to = StopNear(District::Greenwood, {60, 640});
    taxi.transform().setPosition(plan.graph.waypoint(from.waypoint).position);
    taxi.transform().setRotation(math::Euler(0, from.heading, 0));
    stop.transform().setPosition(to.position);
    route.ShowRouteTo(stop.transform());
    world.Frame();
    ASSERT_TRUE(route.route());
    const Bridge& kingfisher = plan.bridges[plan.bridgePartToDisable.bridge];
    // With two bridges numbered 0 and 1, one minus the index gives the other one.
    const Bridge& harbour = plan.bridges[1 - plan.bridgePartToDisable.bridge];
    EXPECT_GT(OnBridge(kingfisher), 0) << "the short way crosses the north bridge";
    EXPECT_EQ(OnBridge(harbour), 0);

    for (roads::WaypointId id : plan.bridgePartToDisable.waypoints) route.DisableWaypoint(id);
    world.Frame();
    ASSERT_TRUE(route.route());
    EXPECT_EQ(OnBridge(kingfisher), 0);
    EXPECT_GT(OnBridge(harbour), 0) << "the only way left is the harbour bridge";
    EXPECT_GT(route.route()->length, 1500.0f);
}

TEST_F(CityRoute, TheAirportsClosureOfWaypoint775ShutsStationLaneToRoutes) {
    const auto& stationStops = plan.anchors[static_cast<int>(District::CentralStation)].stops;
    const auto onLane = std::find_if(stationStops.begin(), stationStops.end(), [&](const StopPoint& s) {
        return std::count(plan.stationLaneWaypoints.begin(), plan.stationLaneWaypoints.end(), s.waypoint) > 0;
    });
    ASSERT_NE(onLane, stationStops.end());
    const StopPoint& from = StopNear(District::Downtown, {0, 0});
    taxi.transform().setPosition(plan.graph.waypoint(from.waypoint).position);
    taxi.transform().setRotation(math::Euler(0, from.heading, 0));
    stop.transform().setPosition(onLane->position);
    route.ShowRouteTo(stop.transform());
    world.Frame();
    ASSERT_TRUE(route.route());
    // The first route has to pass the waypoint, otherwise losing the route after closing it would
    // prove nothing about that waypoint.
    EXPECT_NE(std::count(route.route()->waypoints.begin(), route.route()->waypoints.end(),
                         CityPlan::kAirportClosedWaypoint), 0);
    route.DisableWaypoint(CityPlan::kAirportClosedWaypoint);
    world.Frame();
    EXPECT_FALSE(route.route()) << "with the apron across it the lane cannot be reached";
    route.EnableWaypoint(CityPlan::kAirportClosedWaypoint);
    world.Frame();
    EXPECT_TRUE(route.route());
}

}  // namespace
}  // namespace cabbie::city
