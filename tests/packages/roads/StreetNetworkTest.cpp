/*
 * Checks how a network cuts roads into streets that meet at shared nodes. Each test adds a few
 * roads by hand, calls Build, and then reads the streets and nodes that came out. Counts are
 * compared exactly, computed lengths with a small tolerance.
 */
#include <gtest/gtest.h>

#include "packages/roads/StreetNetwork.h"

namespace cabbie::roads {
namespace {

TEST(StreetNetwork, TwoCrossingRoadsMakeFourStreetsAroundOneJunction) {
    StreetNetwork net;
    net.AddRoad({.name = "A", .line = {{-50, 0, 0}, {50, 0, 0}}});
    net.AddRoad({.name = "B", .line = {{0, 0, -50}, {0, 0, 50}}});
    net.Build();
    ASSERT_EQ(net.streets().size(), 4u);
    // The four road ends plus the crossing.
    ASSERT_EQ(net.nodes().size(), 5u);
    int crossings = 0;
    for (const StreetNode& n : net.nodes()) {
        if (n.streets.size() == 4) {
            ++crossings;
            EXPECT_NEAR(n.position.x, 0.0f, 1e-4f);
            EXPECT_NEAR(n.position.z, 0.0f, 1e-4f);
        } else {
            EXPECT_EQ(n.streets.size(), 1u);
        }
    }
    EXPECT_EQ(crossings, 1);
    for (const Street& s : net.streets()) EXPECT_NEAR(s.length, 50.0f, 1e-3f);
}

TEST(StreetNetwork, RoadEndingJustShortOfAnotherJoinsIt) {
    StreetNetwork net;
    net.AddRoad({.name = "Main", .line = {{-50, 0, 0}, {50, 0, 0}}});
    net.AddRoad({.name = "Side", .line = {{10, 0, 3}, {10, 0, 60}}});  // stops 3 m short
    net.Build();
    // Main is cut in two at x = 10, and Side stays whole.
    EXPECT_EQ(net.streets().size(), 3u);
    int tees = 0;
    for (const StreetNode& n : net.nodes()) tees += n.streets.size() == 3;
    EXPECT_EQ(tees, 1);
}

TEST(StreetNetwork, StreetLinesFollowTheRoadBetweenTheirNodes) {
    StreetNetwork net;
    net.AddRoad({.name = "Bent", .line = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}}});
    net.AddRoad({.name = "Cross", .line = {{50, 0, -50}, {50, 0, 50}}});
    net.Build();
    for (const Street& s : net.streets()) {
        // No tolerance here: a street's end points must equal its nodes' positions exactly.
        EXPECT_EQ(s.line.front(), net.nodes()[s.from].position);
        EXPECT_EQ(s.line.back(), net.nodes()[s.to].position);
        EXPECT_NEAR(s.length, PolylineLength(s.line), 1e-3f);
    }
    // The bent road is cut at x = 50 into 50 m and 50 + 100 m.
    std::vector<float> bent;
    for (const Street& s : net.streets())
        if (s.road == 0) bent.push_back(s.length);
    // A wrong count ends the test here, before bent[0] and bent[1] are read.
    ASSERT_EQ(bent.size(), 2u);
    EXPECT_NEAR(bent[0] + bent[1], 200.0f, 1e-3f);
    // The two pieces may come in either order, hence the minimum.
    EXPECT_NEAR(std::min(bent[0], bent[1]), 50.0f, 1e-3f);
}

}  // namespace
}  // namespace cabbie::roads
