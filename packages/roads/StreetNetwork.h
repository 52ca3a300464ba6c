#pragma once
// Roads drawn as centre lines, cut where they cross or touch into streets that run from one
// junction node to the next. The lanes of the road graph are laid on these streets.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace cabbie::roads {

struct RoadPlan {
    std::string name;
    std::vector<Vector3> line;    // m, centre line; y is the deck height (0 on the ground)
    int lanesForward = 1;         // lanes travelling along the line
    int lanesBackward = 1;        // lanes travelling against it; 0 makes a one-way road
    float laneWidth = 3.5f;       // m
    float sidewalkWidth = 2.5f;   // m on each side; 0 for none
    float speedLimit = 50.0f;     // km/h
    bool bridge = false;          // the deck stands above ground or water
    bool closable = false;        // a level may close it
    int owner = 0;                // the city's own label (district, kind of road)

    int lanes() const { return lanesForward + lanesBackward; }
    float carriageWidth() const { return laneWidth * static_cast<float>(lanes()); }
    float totalWidth() const { return carriageWidth() + 2.0f * sidewalkWidth; }
};

// A piece of one road between two junction nodes.
struct Street {
    int road = -1;             // index of the road it was cut from
    int from = -1, to = -1;    // junction nodes at its ends
    std::vector<Vector3> line; // centre line from `from` to `to`
    float length = 0.0f;       // m
};

struct StreetNode {
    Vector3 position{0.0f};
    std::vector<int> streets;  // incident streets (a street listed twice if it loops back)
    float radius = 0.0f;       // m, lanes end this far from the node
};

class StreetNetwork {
public:
    static constexpr float kMergeRadius = 10.0f;  // m, crossings closer than this are one node
    static constexpr float kSnapDistance = 4.0f;  // m, a road end this near another road joins it

    int AddRoad(RoadPlan road);
    // Cuts the roads into streets at every crossing, T-join and end.
    void Build();

    const std::vector<RoadPlan>& roads() const { return roads_; }
    const std::vector<Street>& streets() const { return streets_; }
    const std::vector<StreetNode>& nodes() const { return nodes_; }
    const RoadPlan& roadOf(const Street& s) const { return roads_[s.road]; }

private:
    struct Cut {
        int segment;  // segment of the road's line
        float t;      // 0..1 along that segment
        Vector3 position;
    };
    int NodeAt(Vector3 p);
    void FindCuts(std::vector<std::vector<Cut>>& cuts) const;
    void SplitRoad(int road, std::vector<Cut>& cuts);
    void SetNodeRadii();

    std::vector<RoadPlan> roads_;
    std::vector<Street> streets_;
    std::vector<StreetNode> nodes_;
};

float PolylineLength(const std::vector<Vector3>& line);

}  // namespace cabbie::roads
