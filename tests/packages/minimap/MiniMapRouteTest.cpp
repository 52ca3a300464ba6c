/*
 * Follows the minimap's route from the taxi to a destination while both of them, and the road
 * network, change. The route component and the tests share one road graph, and the component does
 * its work as the world's frames run: it looks at the taxi, the destination and the graph and
 * searches again only if something relevant has changed. The searches() counter is how the tests
 * tell a kept route from one that was found again. Some calls, such as DisableWaypoint and
 * StopRouteCalculation(true), take effect at once without a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "packages/minimap/MiniMapRoute.h"
#include "tests/packages/roads/SmallTown.h"
#include "tests/support/TestWorld.h"

namespace cabbie::minimap {
namespace {

// A taxi and a stop in the small test town, with the minimap route on its own object.
class MiniMapRouteTest : public ::testing::Test {
protected:
    // The world comes first because the objects below are created in it as the members are
    // initialised.
    testkit::TestWorld world;
    testkit::SmallTown town;
    // This is a copy of the town's graph, and the one the route is given. Closing a waypoint has
    // to be done on this copy; a change to town.graph would not reach the route.
    std::shared_ptr<roads::RoadGraph> graph = std::make_shared<roads::RoadGraph>(town.graph);
    GameObject& taxi = GameObject::Create("Taxi");
    GameObject& stop = GameObject::Create("PickPoint");
    MiniMapRoute& route = GameObject::Create("MiniMap").AddComponent<MiniMapRoute>();

    void SetUp() override {
        // The route is never handed the taxi directly; the tag is what marks it as the player's
        // object.
        taxi.setTag("Player");
        // Eastbound on the street at z = 0, in its lane (south of the centre line).
        taxi.transform().setPosition({20, 0, -1.75f});
        taxi.transform().setRotation(math::Euler(0, 90, 0));
        stop.transform().setPosition({280, 0, 300});
        route.SetRoadNetwork(graph);
    }
    // There must be a route when this is called, since it is dereferenced unchecked. Tests that
    // might have none assert route.route() first.
    bool RoutePasses(roads::WaypointId id) const {
        const auto& w = route.route()->waypoints;
        return std::find(w.begin(), w.end(), id) != w.end();
    }
};

TEST_F(MiniMapRouteTest, NothingIsRoutedUntilARouteIsShown) {
    world.Frames(3);
    EXPECT_FALSE(route.isCurrentlyShowingRoute);
    EXPECT_FALSE(route.route());
    EXPECT_TRUE(route.routeLine().empty());
}

TEST_F(MiniMapRouteTest, ShowingARouteLeadsFromTheTaxiToTheDestination) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    ASSERT_TRUE(route.route());
    EXPECT_TRUE(route.isCurrentlyShowingRoute);
    EXPECT_EQ(route.destinationPoint.get(), &stop.transform());
    const auto& r = *route.route();
    EXPECT_LT(math::Distance(graph->waypoint(r.waypoints.front()).position, taxi.transform().position()), 15.0f);
    EXPECT_LT(math::Distance(graph->waypoint(r.waypoints.back()).position, stop.transform().position()), 15.0f);
    // It starts on a lane going the taxi's way.
    EXPECT_GT(graph->waypoint(r.waypoints.front()).direction.x, 0.9f);
    EXPECT_TRUE(route.routeLineVisible());
}

TEST_F(MiniMapRouteTest, SettingTheFieldsDirectlyRoutesOnTheNextFrame) {
    route.isCurrentlyShowingRoute = true;
    route.destinationPoint = Ref<Transform>(stop.transform());
    world.Frame();
    ASSERT_TRUE(route.route());
    EXPECT_EQ(route.searches(), 1);
}

TEST_F(MiniMapRouteTest, DrivingAlongTheRouteKeepsItAndShortensTheLine) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    // This is a copy, so that it can still be compared if a new search replaces the stored route.
    const auto first = route.route()->waypoints;
    const std::size_t lineBefore = route.routeLine().size();
    // The spot is one unit beside the fourth waypoint, which is close enough to count as being on
    // the route. The line behind the taxi is dropped, while the list of waypoints stays whole.
    const Vector3 ahead = graph->waypoint(first[3]).position + Vector3{0, 0, 1.0f};
    taxi.transform().setPosition(ahead);
    world.Frames(2);
    EXPECT_EQ(route.searches(), 1);
    EXPECT_EQ(route.route()->waypoints, first);
    EXPECT_LT(route.routeLine().size(), lineBefore);
    EXPECT_LT(math::Distance(route.routeLine().front(), ahead), 12.0f);
}

TEST_F(MiniMapRouteTest, LeavingTheRouteByMoreThanTwoLanesRoutesAgain) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    // A small drift within the road stays on the route...
    taxi.transform().setPosition({24, 0, -4.0f});
    world.Frame();
    EXPECT_EQ(route.searches(), 1);
    // ...a wrong turn onto another street does not.
    taxi.transform().setPosition({100, 0, 60});
    taxi.transform().setRotation(math::Euler(0, 0, 0));
    world.Frame();
    EXPECT_EQ(route.searches(), 2);
    EXPECT_LT(math::Distance(graph->waypoint(route.route()->waypoints.front()).position, Vector3{100, 0, 60}), 15.0f);
}

TEST_F(MiniMapRouteTest, DisablingAWaypointOnTheRouteRoutesAroundIt) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    const auto& w = route.route()->waypoints;
    // The id is copied out because w refers into the current route, which DisableWaypoint replaces
    // below. Do not use w after that call.
    const roads::WaypointId closed = w[w.size() / 2];
    route.DisableWaypoint(closed);
    ASSERT_TRUE(route.route());
    EXPECT_FALSE(RoutePasses(closed));
    EXPECT_FALSE(graph->IsEnabled(closed));
    // No frame has run since DisableWaypoint, so the second search happened inside the call.
    EXPECT_EQ(route.searches(), 2);
    // Reopening it lets the next search use it again.
    route.EnableWaypoint(closed);
    EXPECT_TRUE(graph->IsEnabled(closed));
}

TEST_F(MiniMapRouteTest, DisablingAWaypointElsewhereKeepsTheRoute) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    const auto before = route.route()->waypoints;
    roads::WaypointId elsewhere = 0;
    while (std::find(before.begin(), before.end(), elsewhere) != before.end()) ++elsewhere;
    route.DisableWaypoint(elsewhere);
    world.Frame();
    EXPECT_EQ(route.searches(), 1);
    EXPECT_EQ(route.route()->waypoints, before);
}

TEST_F(MiniMapRouteTest, AWaypointClosedByTrafficOrLevelCodeIsNoticedNextFrame) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    const roads::WaypointId closed = route.route()->waypoints[route.route()->waypoints.size() / 3];
    // This goes past MiniMapRoute::DisableWaypoint, so the component is not told of it and has to
    // find the closed waypoint when its next frame runs.
    graph->SetEnabled(closed, false);  // straight on the shared network
    world.Frame();
    EXPECT_FALSE(RoutePasses(closed));
}

TEST_F(MiniMapRouteTest, MovingOrReplacingTheDestinationRoutesToTheNewPlace) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    // The Transform is the same object as before, so comparing references would miss this change;
    // the position has to be compared as well.
    stop.transform().setPosition({0, 0, 300});
    world.Frame();
    EXPECT_EQ(route.searches(), 2);
    EXPECT_LT(math::Distance(graph->waypoint(route.route()->waypoints.back()).position, Vector3{0, 0, 300}), 15.0f);
    GameObject& drop = GameObject::Create("DropPoint");
    drop.transform().setPosition({300, 0, 0});
    route.destinationPoint = Ref<Transform>(drop.transform());
    world.Frame();
    EXPECT_LT(math::Distance(graph->waypoint(route.route()->waypoints.back()).position, Vector3{300, 0, 0}), 15.0f);
}

TEST_F(MiniMapRouteTest, ADestroyedDestinationLeavesNoRoute) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    // destinationPoint is left as it was. The component has to notice by itself that the object
    // behind it is gone and drop both route and line.
    Destroy(stop);
    world.Frames(2);
    EXPECT_FALSE(route.route());
    EXPECT_FALSE(route.routeLineVisible());
}

TEST_F(MiniMapRouteTest, StoppingTheCalculationWithRoutesHiddenDropsTheRoute) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    route.StopRouteCalculation(false);
    // The same jump forces a second search in the test on leaving the route; here the count must
    // stay at 1.
    taxi.transform().setPosition({100, 0, 60});
    world.Frame();
    EXPECT_FALSE(route.isCurrentlyShowingRoute);
    EXPECT_EQ(route.searches(), 1) << "no routing while stopped";
    // With true the stored route is dropped at once, before another frame runs.
    route.StopRouteCalculation(true);
    EXPECT_FALSE(route.route());
}

TEST_F(MiniMapRouteTest, AHiddenLineComesBackWithTheNextDestination) {
    route.ShowRouteTo(stop.transform());
    world.Frame();
    // Hiding affects the line alone and lasts over the next frame, while the route itself is kept.
    // Only the new destination below brings the line back.
    route.HideRouteLine();
    world.Frame();
    EXPECT_FALSE(route.routeLineVisible());
    EXPECT_TRUE(route.route());
    GameObject& next = GameObject::Create("DropPoint");
    next.transform().setPosition({300, 0, 100});
    route.destinationPoint = Ref<Transform>(next.transform());
    world.Frame();
    EXPECT_TRUE(route.routeLineVisible());
}

TEST_F(MiniMapRouteTest, UnreachableDestinationIsRetriedOnlyWhenSomethingChanges) {
    // Close a band across the whole town: the east half, with the stop, is cut off.
    for (roads::WaypointId id = 0; id < graph->size(); ++id) {
        const float x = graph->waypoint(id).position.x;
        if (x > 120.0f && x < 180.0f) graph->SetEnabled(id, false);
    }
    route.ShowRouteTo(stop.transform());
    world.Frames(5);
    EXPECT_FALSE(route.route());
    EXPECT_EQ(route.searches(), 1) << "a hopeless search is not repeated every frame";
    taxi.transform().setPosition({100, 0, 60});  // moved on: worth another look
    world.Frame();
    EXPECT_EQ(route.searches(), 2);
    // The taxi and the stop stay where they are, so the third search can only come from the change
    // in the graph. A failed search therefore has to remember the state of the network as well as
    // the two positions.
    graph->EnableAll();  // the band reopens
    world.Frame();
    EXPECT_EQ(route.searches(), 3);
    EXPECT_TRUE(route.route());
}

TEST_F(MiniMapRouteTest, TheFirstRouteComponentIsTheRegisteredInstance) {
    EXPECT_EQ(MiniMapRoute::instance(), &route);
    auto& second = GameObject::Create("MiniMap2").AddComponent<MiniMapRoute>();
    EXPECT_EQ(MiniMapRoute::instance(), &route);
    Destroy(route.gameObject());
    world.Frame();
    // There is a frame without an instance: the second component registers only in the frame after
    // the first has gone. Code that calls instance() has to expect null in between.
    EXPECT_EQ(MiniMapRoute::instance(), nullptr);
    world.Frame();
    EXPECT_EQ(MiniMapRoute::instance(), &second) << "a scene that keeps a minimap keeps an instance";
    Destroy(second.gameObject());
    world.Frame();
    EXPECT_EQ(MiniMapRoute::instance(), nullptr);
}

}  // namespace
}  // namespace cabbie::minimap
