// Walkways, the river, parks and squares, parking grounds and the two variants of the
// airport / station site.
#include <cmath>

#include "content/city/CityBuild.h"
#include "packages/roads/LaneBuilder.h"

namespace cabbie::city::build {
namespace {

Polygon2 Rect(Vector2 lo, Vector2 hi) { return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}; }

// Samples both banks every 20 m from z = -800 to 800, which gives 81 points a side.
Polygon2 RiverPolygon() {
    Polygon2 west, east;
    for (float z = -800.0f; z <= 800.0f; z += 20.0f) {
        west.push_back({RiverCentreX(z) - RiverHalfWidth(z), z});
        east.push_back({RiverCentreX(z) + RiverHalfWidth(z), z});
    }
    Polygon2 river(west.begin(), west.end());
    // The east bank is added backwards so that the outline runs up one side and down the other. In
    // the same order the edges would cross, and Triangulate needs a simple polygon.
    river.insert(river.end(), east.rbegin(), east.rend());
    return river;
}

// The first spot on a spiral round `near` where a box of this size keeps clear of roads.
Box2 FindClearSpot(const Clearance& clear, Vector2 near, Vector2 half, float margin, bool inSite) {
    // Rings grow in 5 m steps from near itself out to 195 m. Larger rings get more tries, 5 at 10
    // m and 50 at 100 m, which keeps the spots about 12.6 m apart along the ring.
    for (float r = 0.0f; r < 200.0f; r += 5.0f)
        for (int k = 0; k < std::max(1, static_cast<int>(r / 2.0f)); ++k) {
            const float a = 6.2831853f * k / std::max(1.0f, std::floor(r / 2.0f));
            const Box2 box{near + r * Vector2{std::cos(a), std::sin(a)}, half, {1.0f, 0.0f}};
            if (clear.ClearOfRoads(box, margin) && !clear.InRiver(box) &&
                (inSite || !clear.InOpenSpace(box)))
                return box;
        }
    // If no spot passes, the box is placed at near untested, so the caller gets an area in every
    // case.
    return {near, half, {1.0f, 0.0f}};
}

void AddParking(CityPlan& plan, const Clearance& clear, std::string name, District district,
                Variant variant, Vector2 near, Vector2 half) {
    const bool inSite = variant != Variant::Both;  // the site is open ground for its own parts
    const Box2 area = FindClearSpot(clear, near, half, 1.5f, inSite);
    // Only the width counts: a half width of 45 gives 90 / 2.6 = 34 whole bays a row and 68 in
    // all. The cast drops the part bay before doubling, so both rows are equal.
    const int bays = static_cast<int>(area.half.x * 2.0f / 2.6f) * 2;  // two rows of 2.6 m bays
    plan.parkingGrounds.push_back({std::move(name), district, variant, area, bays});
}

// Fills the first two entries of variantSites, which must exist. Streets, the lane graph and the
// station lane's road and waypoints must be in the plan already, as the crossing is worked out
// from them.
void Sites(CityPlan& plan) {
    const Box2 site = SiteArea();
    VariantSite& airport = plan.variantSites[0];
    airport.variant = Variant::Airport;
    airport.name = "Airport";
    airport.area = site;
    airport.paved = {Rect({-790, 755}, {-430, 785}),   // runway
                     Rect({-760, 648}, {-520, 745}),   // apron, over Station Lane
                     Rect({-560, 745}, {-530, 755}),   // taxiway to the runway
                     Rect({-790, 190}, {-600, 240})};  // cargo apron
    VariantSite& station = plan.variantSites[1];
    station.variant = Variant::TrainStation;
    station.name = "Central Station";
    station.area = site;
    for (float z : {662.0f, 674.0f, 686.0f, 698.0f})
        station.tracks.push_back({{{-800, 0, z}, {-590, 0, z}}});
    for (float z : {235.0f, 245.0f})  // goods sidings beside the sheds
        station.tracks.push_back({{{-800, 0, z}, {-620, 0, z}}});
    // Each platform lies between two of the tracks above: 666 to 670 between those at 662 and 674,
    // 690 to 694 between those at 686 and 698.
    station.paved = {Rect({-720, 666}, {-600, 670}), Rect({-720, 690}, {-600, 694})};  // platforms

    // The tracks cross Station Lane: find where, and the lane waypoints that must wait.
    const auto& streets = plan.streets.streets();
    LevelCrossing crossing;
    // Setting crossing.street ends the search, so only the first place where the lane passes z =
    // 680, midway between the outer passenger tracks, is kept.
    for (std::size_t s = 0; s < streets.size() && crossing.street < 0; ++s) {
        if (streets[s].road != plan.stationLaneRoad) continue;
        const auto& line = streets[s].line;
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            if ((line[i].z - 680.0f) * (line[i + 1].z - 680.0f) <= 0.0f) {
                // Share of the segment before the tracks' middle: from z = 670 to 690, t = 10 / 20
                // = 0.5. The mix below then interpolates the height as well.
                const float t = (680.0f - line[i].z) / (line[i + 1].z - line[i].z);
                crossing.position = glm::mix(line[i], line[i + 1], t);
                crossing.street = static_cast<int>(s);
                break;
            }
    }
    roads::WaypointId stop = roads::kNoWaypoint;
    for (roads::WaypointId id : plan.stationLaneWaypoints) {
        const Vector3 p = plan.graph.waypoint(id).position;
        // Keeps the waypoint with the largest z still below 655, the last one before the first
        // track at 662, and only west of x = -700. If none qualifies, the stop line stays empty.
        if (p.z < 655.0f && p.x < -700.0f && (stop < 0 || p.z > plan.graph.waypoint(stop).position.z))
            stop = id;
    }
    if (stop >= 0) crossing.stopLine.push_back(stop);
    station.crossings.push_back(crossing);
}

}  // namespace

void LaySidewalks(CityPlan& plan) {
    const auto& streets = plan.streets.streets();
    const auto& nodes = plan.streets.nodes();
    for (std::size_t s = 0; s < streets.size(); ++s) {
        const roads::RoadPlan& road = plan.streets.roadOf(streets[s]);
        if (road.sidewalkWidth <= 0.0f) continue;
        // About one point per 6 m, ends included: a 60 m street gives 11. At least two are needed
        // to form a line.
        const int count = std::max(2, static_cast<int>(streets[s].length / 6.0f) + 1);
        // Cut back by each end node's radius, so the walks stop short of the junctions instead of
        // crossing them.
        const auto centre = roads::TrimLine(streets[s].line, nodes[streets[s].from].radius,
                                            nodes[streets[s].to].radius);
        for (int side : {1, -1}) {
            Sidewalk walk;
            walk.street = static_cast<int>(s);
            walk.side = side;
            walk.width = road.sidewalkWidth;
            // Distance between the centre lines of road and walk: a 7 m carriageway with a 2 m
            // sidewalk gives 4.5, so the walk covers 3.5 to 5.5 m from the middle of the road. The
            // sign of side picks the side.
            const float offset = side * (road.carriageWidth() + road.sidewalkWidth) * 0.5f;
            walk.line = roads::ResampleLine(roads::OffsetLine(centre, offset), 0.0f, 0.0f, count);
            plan.sidewalks.push_back(std::move(walk));
        }
    }
}

void PlaceOpenSpaces(CityPlan& plan) {
    plan.river = RiverPolygon();
    plan.parks.push_back(Rect({-370, 432}, {-120, 565}));   // Greenwood Park
    plan.parks.push_back(Rect({40, 484}, {150, 500}));      // the school's playing field
    const Box2 square = MarketSquareArea();
    plan.parks.push_back(Rect(square.centre - square.half + 4.5f, square.centre + square.half - 4.5f));
    plan.parks.push_back(Rect({-182, 138}, {-92, 192}));    // Civic Square, downtown's one open block
    plan.parks.push_back(Rect({600, 90}, {660, 130}));      // Riverside's pocket garden
    Sites(plan);

    // Made after the river, parks and sites are stored, so the plan it receives already holds them
    // when car parks look for room.
    const Clearance clear(plan);
    // This car park and the station's search from the same point and may end up overlapping, which
    // does no harm because their variants exclude each other.
    AddParking(plan, clear, "Terminal Car Park", District::Airport, Variant::Airport, {-700, 500}, {45, 30});
    AddParking(plan, clear, "Station Car Park", District::CentralStation, Variant::TrainStation,
               {-700, 500}, {40, 28});
    AddParking(plan, clear, "Market Car Park", District::OldTown, Variant::Both, {-330, -550}, {22, 14});
    AddParking(plan, clear, "Park Car Park", District::Greenwood, Variant::Both, {-260, 411}, {38, 13});
}

}  // namespace cabbie::city::build
