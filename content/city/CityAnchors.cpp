// Suggested anchors for level content: kerb-side stop points beside lane waypoints (good
// pick and drop points) and spawn poses on lanes, per district, all away from junctions.
#include <cmath>

#include "content/city/CityBuild.h"

namespace cabbie::city::build {
namespace {

constexpr float kStopSpacing = 70.0f;   // m between stops of one district
constexpr float kSpawnSpacing = 120.0f;  // m between spawn poses of one district
constexpr float kClearOfJunction = 18.0f;  // m beyond a junction's own radius

float Heading(Vector3 dir) { return glm::degrees(std::atan2(dir.x, dir.z)); }

bool FarFrom(const std::vector<Vector3>& taken, Vector3 p, float spacing) {
    for (const Vector3& q : taken)
        if (glm::length(Xz(q) - Xz(p)) < spacing) return false;
    return true;
}

// A waypoint a car can stop beside: mid-street on an ordinary road, not on a bridge or a
// closable road, well clear of both junctions at its street's ends.
bool QuietWaypoint(const CityPlan& plan, const roads::Waypoint& w) {
    if (w.Has(roads::kBridge) || w.Has(roads::kClosable) || w.Has(roads::kJunctionEntry) ||
        w.Has(roads::kJunctionExit))
        return false;
    const roads::Street& street = plan.streets.streets()[w.street];
    for (int n : {street.from, street.to}) {
        const roads::StreetNode& node = plan.streets.nodes()[n];
        if (glm::length(Xz(node.position) - Xz(w.position)) < node.radius + kClearOfJunction)
            return false;
    }
    return true;
}

}  // namespace

void PickAnchors(CityPlan& plan) {
    Clearance clear(plan);
    for (const BuildingLot& b : plan.buildings) clear.AddBuilding(b.footprint);
    const auto& g = plan.graph;
    std::array<std::vector<Vector3>, kDistrictCount> stopsTaken, spawnsTaken;
    for (int d = 0; d < kDistrictCount; ++d) plan.anchors[d].district = static_cast<District>(d);

    auto districtsOf = [&](const roads::Waypoint& w, bool stationLane) {
        std::vector<District> out;
        const District d = plan.DistrictAt(w.position);
        if (d == District::Airport) {
            // The shared site serves both variants, except Station Lane which the airport closes.
            if (!stationLane) out.push_back(District::Airport);
            out.push_back(District::CentralStation);
        } else {
            out.push_back(d);
        }
        return out;
    };
    for (int id = 0; id < g.size(); ++id) {
        const roads::Waypoint& w = g.waypoint(id);
        const roads::RoadPlan& road = plan.streets.roadOf(plan.streets.streets()[w.street]);
        const bool stationLane = plan.streets.streets()[w.street].road == plan.stationLaneRoad;
        const bool quiet = stationLane ? !w.Has(roads::kJunctionEntry) && !w.Has(roads::kJunctionExit)
                                       : QuietWaypoint(plan, w);
        if (!quiet) continue;
        for (District d : districtsOf(w, stationLane)) {
            const int di = static_cast<int>(d);
            if (FarFrom(spawnsTaken[di], w.position, kSpawnSpacing)) {
                spawnsTaken[di].push_back(w.position);
                plan.anchors[di].spawns.push_back({w.position, Heading(w.direction), id, d});
            }
            if (w.lane != 0 || road.sidewalkWidth < 1.5f || road.speedLimit > 60.0f) continue;
            // On the walkway beside the kerb-side lane: half a lane to the kerb, then half
            // the walkway.
            const Vector3 right{w.direction.z, 0.0f, -w.direction.x};
            const Vector3 p = w.position + right * (road.laneWidth * 0.5f + road.sidewalkWidth * 0.5f);
            const Box2 spot{Xz(p), {0.6f, 0.6f}, {1, 0}};
            const District here = plan.DistrictAt(p);
            const bool sameDistrict = here == d || (here == District::Airport && d == District::CentralStation);
            if (!sameDistrict || clear.HitsBuilding(spot, 0.5f) || !FarFrom(stopsTaken[di], p, kStopSpacing))
                continue;
            stopsTaken[di].push_back(p);
            plan.anchors[di].stops.push_back({p, Heading(w.direction), id, d});
        }
    }
}

}  // namespace cabbie::city::build
