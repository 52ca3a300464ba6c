#pragma once
// Lays lanes on the streets of a network: waypoints every few metres along each lane,
// right-hand traffic, links along lanes and across junctions. U-turns exist only at dead ends.
#include "packages/roads/RoadGraph.h"
#include "packages/roads/StreetNetwork.h"

namespace cabbie::roads {

struct LaneOptions {
    float spacing = 12.0f;  // m, greatest gap between waypoints along a lane
};

RoadGraph BuildRoadGraph(const StreetNetwork& network, const LaneOptions& options = {});

// Lateral offset of a lane's centre from the street centre line, to the right of travel (m).
float LaneOffset(const RoadPlan& road, bool alongStreet, int lane);

// The part of a line between `trimStart` metres from its start and `trimEnd` metres from
// its end; a line too short for both keeps a 2 m piece about its middle.
std::vector<Vector3> TrimLine(const std::vector<Vector3>& line, float trimStart, float trimEnd);

// A line shifted sideways by `offset` metres to the right of its direction, with mitred
// corners so the shifted line keeps the same distance from both legs of a bend.
std::vector<Vector3> OffsetLine(const std::vector<Vector3>& line, float offset);

// The street centre line cut back by `trimStart` and `trimEnd` metres and resampled at
// `count` evenly spaced points.
std::vector<Vector3> ResampleLine(const std::vector<Vector3>& line, float trimStart,
                                  float trimEnd, int count);

}  // namespace cabbie::roads
