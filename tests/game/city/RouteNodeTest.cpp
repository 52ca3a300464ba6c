/*
 * Checks how a route node settles its state from its links, what it logs when a link is absent,
 * and what the node and path overlays draw. The node tests share one small path, set the links
 * they need, then either run frames or call DrawGizmos directly. State and warnings are read after
 * frames have run. The overlay tests run none, so drawing has to work from the links and
 * transforms alone. Each test makes its TestWorld before it creates objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/city/Nodeee.h"
#include "game/city/PathO.h"
#include "game/city/WaysControl.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::TestWorld;

// Holds references, not ownership: once a test destroys one of these objects, its member here must
// not be used again.
struct Route {
    GameObject& path;
    Nodeee& node;
    GameObject& before;
    GameObject& after;
};

// The names and parentPath are part of the expected log text, which joins Downtown, Node3 and
// Route7, so renaming one breaks the message tests. Both links stay unset for the test to fill in.
Route MakeRoute() {
    auto& path = GameObject::Create("Route7");
    auto& before = GameObject::Create("Node2", &path.transform());
    auto& nodeObject = GameObject::Create("Node3", &path.transform());
    auto& after = GameObject::Create("Node4", &path.transform());
    Nodeee& node = nodeObject.AddComponent<Nodeee>();
    node.parentPath = "Downtown";
    return {path, node, before, after};
}

TEST(RouteNode, LinkedToAnOrdinaryNextNodeItIsAPreviousPoint) {
    TestWorld w;
    Route r = MakeRoute();
    r.node.previousNode = r.before.transform();
    r.node.nextNode = r.after.transform();
    w.Frame();
    EXPECT_EQ(r.node.nodeState, "PreviousPoint");
    EXPECT_EQ(w.engine().Log().CountContaining("missing"), 0);
}

TEST(RouteNode, NextToTheRouteControllerItIsTheNextPoint) {
    TestWorld w;
    Route r = MakeRoute();
    // This component on the next node is the one difference from the test before, so it decides
    // between PreviousPoint and NextPoint.
    r.after.AddComponent<WaysControl>();
    r.node.previousNode = r.before.transform();
    r.node.nextNode = r.after.transform();
    w.Frame();
    EXPECT_EQ(r.node.nodeState, "NextPoint");
}

TEST(RouteNode, AMissingPreviousNodeIsReportedAndTheNodeStillChecksItsNext) {
    TestWorld w;
    Route r = MakeRoute();
    r.node.nextNode = r.after.transform();
    // Three frames with a count of one show that the warning is not repeated every frame.
    w.Frames(3);
    EXPECT_EQ(w.engine().Log().CountContaining(
                  "previousNode is missing on : Downtown Node Node3  of Path  Route7"),
              1);
    EXPECT_EQ(r.node.nodeState, "PreviousPoint");
}

TEST(RouteNode, AMissingNextNodeIsReportedOnceAndLeavesTheStateUnset) {
    TestWorld w;
    Route r = MakeRoute();
    r.node.previousNode = r.before.transform();
    w.Frames(5);
    EXPECT_EQ(w.engine().Log().CountContaining(
                  "NextNode is missing on : Downtown Node Node3  of Path  Route7"),
              1);
    // The wider search rules out a second warning of either kind: the previous node is set, so the
    // next-node message is the single match.
    EXPECT_EQ(w.engine().Log().CountContaining("missing"), 1);
    EXPECT_EQ(r.node.nodeState, "");
}

TEST(RouteNode, ANextNodeDestroyedBeforeTheStartCountsAsMissing) {
    TestWorld w;
    Route r = MakeRoute();
    r.node.previousNode = r.before.transform();
    r.node.nextNode = r.after.transform();
    // Destroyed before the first frame, so a link that was set reads as empty by the time the node
    // checks it.
    w.engine().DestroyImmediate(r.after);
    w.Frames(2);
    EXPECT_EQ(w.engine().Log().CountContaining("NextNode is missing on : "), 1);
    EXPECT_EQ(r.node.nodeState, "");
}

TEST(RouteNode, OverlayShowsTheTrafficModeInItsColour) {
    const std::pair<TrafficMode, Vector4> cases[] = {
        {TrafficMode::Go, debugcolor::kGreen},
        {TrafficMode::Wait, debugcolor::kYellow},
        {TrafficMode::Stop, debugcolor::kRed},
    };
    for (const auto& [mode, color] : cases) {
        TestWorld w;
        Route r = MakeRoute();
        r.node.nextNode = r.after.transform();
        // Moved off the node's own position, so that there is a direction to turn to.
        r.after.transform().setPosition({0.0f, 0.0f, 10.0f});
        r.node.trafficNode = true;
        r.node.trafficMode = mode;
        DebugDrawList list;
        r.node.DrawGizmos(list);
        ASSERT_EQ(list.spheres.size(), 2u);
        EXPECT_FLOAT_EQ(list.spheres[0].radius, 3.0f);
        EXPECT_EQ(list.spheres[0].color, debugcolor::kGreen);  // the node's own colour
        EXPECT_FLOAT_EQ(list.spheres[1].radius, 6.0f);
        EXPECT_EQ(list.spheres[1].color, color);
    }
}

TEST(RouteNode, OverlayTurnsTheNodeToItsNextNodeAndDrawsTheRoadWidthAcross) {
    TestWorld w;
    Route r = MakeRoute();
    r.node.nextNode = r.after.transform();
    r.after.transform().setPosition({10.0f, 0.0f, 0.0f});  // due right of the node at the origin
    DebugDrawList list;
    r.node.DrawGizmos(list);
    // Drawing changes the node's transform as well as filling the list. The length of the
    // difference is compared because the rotation brings rounding.
    EXPECT_NEAR(glm::length(r.node.transform().forward() - Vector3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    ASSERT_EQ(list.lines.size(), 2u);
    // Facing +x, the node's right is -z: the width rays reach 5 m either way along z.
    EXPECT_NEAR(glm::length(list.lines[0].to - Vector3(0.0f, 0.0f, -5.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(list.lines[1].to - Vector3(0.0f, 0.0f, 5.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(list.spheres.size(), 1u);  // not a traffic node
}

TEST(RoutePath, CollectsEveryActivePointBelowItButNotItself) {
    TestWorld w;
    auto& path = GameObject::Create("Path");
    auto& a = GameObject::Create("A", &path.transform());
    auto& b = GameObject::Create("B", &path.transform());
    auto& b1 = GameObject::Create("B1", &b.transform());
    auto& hidden = GameObject::Create("Hidden", &path.transform());
    auto& c = GameObject::Create("C", &path.transform());
    hidden.SetActive(false);
    a.transform().setPosition({0.0f, 0.0f, 0.0f});
    b.transform().setPosition({0.0f, 0.0f, 4.0f});
    b1.transform().setPosition({3.0f, 0.0f, 4.0f});
    c.transform().setPosition({3.0f, 0.0f, 0.0f});
    PathO& route = path.AddComponent<PathO>();

    DebugDrawList list;
    route.DrawGizmos(list);
    // The order is depth first: B1 follows its parent B and comes before C. Hidden is inactive and
    // is left out.
    ASSERT_EQ(route.path.size(), 4u);
    const GameObject* expected[] = {&a, &b, &b1, &c};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(&route.path[i]->gameObject(), expected[i]);
    ASSERT_EQ(list.lines.size(), 3u);
    EXPECT_EQ(list.lines[1].from, Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(list.lines[1].to, Vector3(3.0f, 0.0f, 4.0f));
    ASSERT_EQ(list.spheres.size(), 4u);
    for (const DebugSphere& s : list.spheres) {
        EXPECT_FLOAT_EQ(s.radius, 0.9f);
        EXPECT_EQ(s.color, debugcolor::kWhite);
    }
}

}  // namespace
}  // namespace cabbie
