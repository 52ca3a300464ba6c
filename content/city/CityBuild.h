#pragma once
// The steps that make the city plan, in the order CityPlan::Build runs them. Each step adds
// one kind of thing and only reads what earlier steps made.
#include "content/city/CityPlan.h"
#include "engine/core/Random.h"

namespace cabbie::city::build {

// The river runs north to south east of the centre and widens towards the harbour.
float RiverCentreX(float z);
float RiverHalfWidth(float z);
float WestBankRoadX(float z);  // River Road, on the west bank
float QuayRoadX(float z);      // Quay Avenue, on the east bank, set back behind the docks

// Where the shared airport / station site lies, and its fixed features.
Box2 SiteArea();
Box2 MarketSquareArea();

void LayRoads(CityPlan& plan, RandomGenerator& rng);
void LayLanes(CityPlan& plan);         // road graph, waypoint 775, bridge section, level crossing
void LaySidewalks(CityPlan& plan);
void PlaceOpenSpaces(CityPlan& plan);  // river polygon, parks, squares, parking, site contents
void PlaceBuildings(CityPlan& plan, RandomGenerator& rng);
void PlaceTreesAndFurniture(CityPlan& plan, RandomGenerator& rng);
void PickAnchors(CityPlan& plan);

// Obstacles already placed, for the later steps to keep clear of.
class Clearance {
public:
    explicit Clearance(const CityPlan& plan);
    // Distance from the box to the nearest road surface edge (kerb plus walkway); < 0 inside.
    float RoadClearance(const Box2& box) const;
    // RoadClearance(box) >= margin, without measuring the roads that plainly lie farther.
    bool ClearOfRoads(const Box2& box, float margin) const;
    // Distance from a point to the nearest road surface edge; < 0 on a road or walkway.
    float RoadClearance(Vector2 p) const;
    bool InRiver(const Box2& box) const;
    bool InOpenSpace(const Box2& box) const;  // parks, squares, parking, the site
    bool HitsBuilding(const Box2& box, float gap) const;
    void AddBuilding(const Box2& box);

private:
    struct Segment {
        Vector2 a, b;
        float halfWidth;  // m, centre line to the outer edge of the walkway
    };
    template <class F>
    void ForCells(Vector2 lo, Vector2 hi, F&& f) const;
    int CellIndex(int cx, int cz) const { return cz * kCells + cx; }

    static constexpr int kCells = 64;
    static constexpr float kCellSize = 2.0f * CityPlan::kHalfSize / kCells;
    std::vector<Segment> segments_;
    std::vector<std::vector<int>> segmentCells_;
    std::vector<Box2> buildings_;
    std::vector<std::vector<int>> buildingCells_;
    std::vector<Box2> open_;
    std::vector<Polygon2> openPolygons_;
    const Polygon2* river_;
    float riverLo_ = 1e30f, riverHi_ = -1e30f;  // x extent of the river
    float maxHalfWidth_ = 0.0f;
};

}  // namespace cabbie::city::build
