/*
 * Assembles the whole city plan and answers which district a point lies in. Build fills the
 * district boxes first, then passes one plan through the layout steps, each adding to what earlier
 * ones left. LayLanes is the step that turns finished streets into numbered waypoints, fixes the
 * number the airport closes and records what the bridge closure takes away.
 */
#include "content/city/CityPlan.h"

#include <algorithm>

#include "content/city/CityBuild.h"
#include "packages/roads/LaneBuilder.h"

namespace cabbie::city {

const char* DistrictName(District d) {
    switch (d) {
        case District::Downtown: return "Downtown";
        case District::OldTown: return "Old Town";
        case District::Riverside: return "Riverside";
        case District::Harbour: return "Harbour";
        case District::Greenwood: return "Greenwood";
        case District::Airport: return "Airport";
        case District::CentralStation: return "Central Station";
    }
    // Reached only by a value outside the enum.
    return "";
}

// The first matching test wins, and points off the map still get a district. The shared site
// reports Airport, never CentralStation. Greenwood's boxes must be filled beforehand, or its
// points fall through to the last two cases.
District CityPlan::DistrictAt(Vector3 p) const {
    const Vector2 q = Xz(p);
    if (build::SiteArea().Contains(q)) return District::Airport;
    // The river's centre line divides the banks: at z = -200 it runs near x = 307, so (400, -200)
    // is Harbour.
    if (q.x > build::RiverCentreX(q.y)) return q.y >= -150.0f ? District::Riverside : District::Harbour;
    for (const Box2& b : districtAreas[static_cast<int>(District::Greenwood)])
        if (b.Contains(q)) return District::Greenwood;
    if (q.y < -250.0f) return District::OldTown;
    return District::Downtown;
}

namespace build {

// Needs the streets, bridges and stationLaneRoad that LayRoads sets.
void LayLanes(CityPlan& plan) {
    plan.graph = roads::BuildRoadGraph(plan.streets);
    const auto& streets = plan.streets.streets();
    auto onRoad = [&](int road) {
        std::vector<roads::WaypointId> ids;
        for (int i = 0; i < plan.graph.size(); ++i)
            if (streets[plan.graph.waypoint(i).street].road == road) ids.push_back(i);
        return ids;
    };
    // The airport's apron closes Station Lane at its mouth: the lane's first waypoint after
    // the forecourt junction becomes waypoint 775, so closing that one waypoint shuts the
    // whole lane.
    const auto lane = onRoad(plan.stationLaneRoad);
    // Of the lane's junction exits, the one with the lowest z is taken.
    roads::WaypointId mouth = roads::kNoWaypoint;
    for (roads::WaypointId id : lane)
        if (plan.graph.waypoint(id).Has(roads::kJunctionExit) &&
            (mouth == roads::kNoWaypoint || plan.graph.waypoint(id).position.z < plan.graph.waypoint(mouth).position.z))
            mouth = id;
    plan.graph.SwapNumbers(mouth, CityPlan::kAirportClosedWaypoint);
    // Collected again because the swap changed the numbering; the bridge lists below must also
    // come after it.
    plan.stationLaneWaypoints = onRoad(plan.stationLaneRoad);

    for (int b = 0; b < static_cast<int>(plan.bridges.size()); ++b) {
        const Bridge& bridge = plan.bridges[b];
        if (!bridge.hasClosableSection) continue;
        plan.bridgePartToDisable.bridge = b;
        // The whole way between the two bank junctions closes, ramps included, so no lane
        // leads up to the missing span and stops there.
        auto& closed = plan.bridgePartToDisable.waypoints;
        closed = onRoad(bridge.road);
        for (int ramp : bridge.approaches) {
            const auto more = onRoad(ramp);
            closed.insert(closed.end(), more.begin(), more.end());
        }
        // Each road's ids come out ascending, but the joined list does not.
        std::sort(closed.begin(), closed.end());
        // The removable span is the middle third of the deck, over the water.
        const std::size_t n = bridge.deck.size();
        // Both end points are included: 15 deck points give indices 5 to 10.
        plan.bridgePartToDisable.deck.assign(bridge.deck.begin() + n / 3, bridge.deck.begin() + (2 * n) / 3 + 1);
    }
    plan.waypointSets = {{"wayPointsGeneral", {}},
                         {"wayPointsCareer6", plan.bridgePartToDisable.waypoints}};
}

}  // namespace build

CityPlan CityPlan::Build() {
    CityPlan plan;
    RandomGenerator rng(0xCAB1E5C17Dull);
    using Box = Box2;
    auto& green = plan.districtAreas[static_cast<int>(District::Greenwood)];
    // These boxes overlap Downtown's, for instance at (-550, 100); DistrictAt settles it by
    // testing Greenwood first.
    green = {Box::Aligned({-410, 385}, {300, 800}), Box::Aligned({-800, -250}, {-620, 160}),
             Box::Aligned({-620, 70}, {-480, 160})};
    plan.districtAreas[static_cast<int>(District::Downtown)] = {Box::Aligned({-620, -250}, {300, 385})};
    plan.districtAreas[static_cast<int>(District::OldTown)] = {Box::Aligned({-800, -800}, {300, -250})};
    plan.districtAreas[static_cast<int>(District::Riverside)] = {Box::Aligned({330, -150}, {800, 800})};
    plan.districtAreas[static_cast<int>(District::Harbour)] = {Box::Aligned({330, -800}, {800, -150})};
    plan.districtAreas[static_cast<int>(District::Airport)] = {build::SiteArea()};
    plan.districtAreas[static_cast<int>(District::CentralStation)] = {build::SiteArea()};

    // Roads draw from the same generator as buildings and trees, so one extra draw here shifts
    // everything placed later.
    build::LayRoads(plan, rng);
    build::LayLanes(plan);
    build::LaySidewalks(plan);
    build::PlaceOpenSpaces(plan);
    build::PlaceBuildings(plan, rng);
    build::PlaceTreesAndFurniture(plan, rng);
    build::PickAnchors(plan);
    return plan;
}

}  // namespace cabbie::city
