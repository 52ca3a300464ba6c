#pragma once
// The one city of the taxi levels, generated in code from a fixed seed: about 1.6 km square,
// seven districts, a river with two bridges, a ring road and avenues, building lots, trees,
// street furniture, parking grounds, the airport / station site and the road graph built
// from the streets. The same plan comes out on every run; the game, the tests and the
// benchmarks all build this one definition.
#include <array>
#include <string>
#include <vector>

#include "content/city/CityGeometry.h"
#include "engine/core/Math.h"
#include "packages/roads/RoadGraph.h"
#include "packages/roads/StreetNetwork.h"

namespace cabbie::city {

enum class District { Downtown, OldTown, Riverside, Harbour, Greenwood, Airport, CentralStation };
inline constexpr int kDistrictCount = 7;
const char* DistrictName(District d);

// Which of the two exclusive site variants an item belongs to; Both for the rest of the city.
enum class Variant { Both, Airport, TrainStation };

enum class RoadKind { Ring, Avenue, Street, Lane, Bridge, Approach, Service };

// What the city knows about each road beyond its lanes (RoadPlan::owner indexes this).
struct RoadInfo {
    District district = District::Downtown;
    RoadKind kind = RoadKind::Street;
    Variant variant = Variant::Both;
};

struct Sidewalk {
    int street = -1;              // street of the network it runs beside
    int side = 1;                 // +1 right of the street's direction, -1 left
    std::vector<Vector3> line;    // m, centre of the walkway
    float width = 2.5f;           // m
};

enum class BuildingStyle {
    Tower, OfficeBlock, Townhouse, MarketHall, Apartment, Warehouse, House, School, Terminal,
    ControlTower, Hangar, StationHall, PlatformCanopy
};

struct BuildingLot {
    District district = District::Downtown;
    BuildingStyle style = BuildingStyle::House;
    Variant variant = Variant::Both;
    Box2 footprint;               // m, on the ground
    float height = 8.0f;          // m
    int facingStreet = -1;        // the street its front faces, -1 for none
};

struct Tree {
    Vector3 position{0.0f};
    float height = 7.0f;          // m
};

enum class FurnitureKind { Lamp, Bench, Sign, Bin, Crane, Bollard };
struct Furniture {
    FurnitureKind kind = FurnitureKind::Lamp;
    Vector3 position{0.0f};
    float heading = 0.0f;         // degrees about +Y, 0 = facing +Z
    Variant variant = Variant::Both;
    std::string text;             // a sign's meaning ("one way", "give way"), else empty
};

struct ParkingGround {
    std::string name;             // "Terminal Car Park", "Station Car Park", ...
    District district = District::Downtown;
    Variant variant = Variant::Both;
    Box2 area;
    int bays = 0;
};

struct Bridge {
    std::string name;
    int road = -1;                     // the bridge road of the network: the raised deck
    std::vector<int> approaches;       // the ramp roads from the bank junctions up to it
    std::vector<Vector3> deck;         // m, deck centre line from bank to bank, y above the water
    float width = 0.0f;                // m, kerb to kerb plus walkways
    bool hasClosableSection = false;
};

// The bridge part a level hides (LevelsExceptionalDataManager.bridgePartToDisable): its
// deck piece and every waypoint that crosses it.
struct BridgeSection {
    int bridge = -1;
    std::vector<Vector3> deck;         // m, the part of the deck that is removed
    std::vector<roads::WaypointId> waypoints;
};

// A level's set of route waypoints (LevelsExceptionalDataManager): the network as that level
// sees it, given as the waypoints it closes.
struct WaypointSet {
    std::string name;                          // "wayPointsGeneral", "wayPointsCareer6", ...
    std::vector<roads::WaypointId> closed;
};

struct Track {
    std::vector<Vector3> line;         // m, rail centre line
};

struct LevelCrossing {
    Vector3 position{0.0f};
    int street = -1;                   // street the tracks cross
    std::vector<roads::WaypointId> stopLine;  // last lane waypoints before the tracks
};

// What one variant adds to the shared site.
struct VariantSite {
    Variant variant = Variant::Airport;
    std::string name;                  // "Airport", "Central Station"
    Box2 area;                         // m, the site both variants occupy
    std::vector<Polygon2> paved;       // apron and runway, or platforms
    std::vector<Track> tracks;
    std::vector<LevelCrossing> crossings;
};

// A kerb-side point beside a lane where a passenger can wait or step out.
struct StopPoint {
    Vector3 position{0.0f};            // m, on the sidewalk
    float heading = 0.0f;              // degrees, the lane's direction of travel
    roads::WaypointId waypoint = roads::kNoWaypoint;  // the lane waypoint beside it
    District district = District::Downtown;
};

struct SpawnPose {
    Vector3 position{0.0f};
    float heading = 0.0f;              // degrees
    roads::WaypointId waypoint = roads::kNoWaypoint;
    District district = District::Downtown;
};

struct DistrictAnchors {
    District district = District::Downtown;
    std::vector<StopPoint> stops;
    std::vector<SpawnPose> spawns;
};

struct CityPlan {
    static constexpr float kHalfSize = 800.0f;        // m, the map spans -800..800 in x and z
    static constexpr roads::WaypointId kAirportClosedWaypoint = 775;

    std::vector<RoadInfo> roadInfo;        // per road of `streets`
    roads::StreetNetwork streets;
    roads::RoadGraph graph;
    std::vector<Sidewalk> sidewalks;
    Polygon2 river;
    std::vector<Bridge> bridges;
    BridgeSection bridgePartToDisable;
    // wayPointsGeneral (nothing closed) and wayPointsCareer6 (the level that removes the
    // bridge section, so its routes go round by Harbour Bridge).
    std::vector<WaypointSet> waypointSets;
    std::vector<BuildingLot> buildings;
    std::vector<Polygon2> parks;           // lawns without buildings (park, school yard, squares)
    std::vector<Tree> trees;
    std::vector<Furniture> furniture;
    std::vector<ParkingGround> parkingGrounds;
    std::array<VariantSite, 2> variantSites;  // airport, then station
    int stationLaneRoad = -1;              // the site road the airport closes
    std::vector<roads::WaypointId> stationLaneWaypoints;
    std::array<DistrictAnchors, kDistrictCount> anchors;
    std::array<std::vector<Box2>, kDistrictCount> districtAreas;

    District DistrictAt(Vector3 p) const;
    const RoadInfo& infoOfStreet(int street) const {
        return roadInfo[streets.streets()[street].road];
    }

    // Builds the plan; the result is the same every time.
    static CityPlan Build();
};

}  // namespace cabbie::city
