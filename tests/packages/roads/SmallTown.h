/*
 * Lays out the whole town in its constructor, so a test only has to declare one and read its
 * members. The roads go into the network first, then the network is built, and the lane graph is
 * made from that result. The stored road indices let a test pick out the special roads.
 */
#pragma once
// A small test town: a 4 x 4 grid of two-way streets 100 m apart, a two-lane avenue through
// it, a one-way street, and a dead-end spur.
#include "packages/roads/LaneBuilder.h"
#include "packages/roads/StreetNetwork.h"

namespace cabbie::testkit {

struct SmallTown {
    roads::StreetNetwork network;
    roads::RoadGraph graph;
    int oneWayRoad = -1, spurRoad = -1, avenueRoad = -1;

    SmallTown() {
        using roads::RoadPlan;
        for (int i = 0; i < 4; ++i) {
            const float c = 100.0f * i;
            // At i = 2 this street would lie on z = 200, where the avenue runs instead.
            if (i != 2) network.AddRoad(RoadPlan{.name = "EW", .line = {{0, 0, c}, {300, 0, c}}});
            network.AddRoad(RoadPlan{.name = "NS", .line = {{c, 0, 0}, {c, 0, 300}}});
        }
        // Reaches 40 m past the grid at both ends.
        avenueRoad = network.AddRoad(RoadPlan{.name = "Avenue",
                                              .line = {{-40, 0, 200}, {150, 0, 205}, {340, 0, 200}},
                                              .lanesForward = 2, .lanesBackward = 2,
                                              .speedLimit = 60});
        oneWayRoad = network.AddRoad(RoadPlan{.name = "OneWay",
                                              .line = {{50, 0, 0}, {50, 0, 300}},
                                              .lanesForward = 1, .lanesBackward = 0});
        spurRoad = network.AddRoad(RoadPlan{.name = "Spur", .line = {{300, 0, 100}, {380, 0, 100}}});
        network.Build();
        graph = roads::BuildRoadGraph(network);
    }
};

}  // namespace cabbie::testkit
