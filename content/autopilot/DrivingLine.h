#pragma once
// The line the autopilot follows: the route resampled every metre, with the speed the car may
// hold at each point (lane limit, slowed for curvature, brought down to a stop at the end).
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "packages/roads/RoadGraph.h"

namespace cabbie {

struct SpeedPlan {
    float lateralAcceleration = 3.0f;  // m/s² allowed in curves
    float deceleration = 3.0f;         // m/s² planned when slowing ahead of a curve or the end
    float minimumCurveSpeed = 12.0f;   // km/h, the slowest corner speed planned
};

class DrivingLine {
public:
    static constexpr float kSpacing = 1.0f;  // m between samples

    DrivingLine() = default;
    // `limits` are km/h per input point (one value for all when it has one entry).
    DrivingLine(std::span<const Vector3> points, std::span<const float> limits, const SpeedPlan& plan);
    // A road-graph route: its smoothed line, each sample with the limit of its nearest lane
    // waypoint; `extra` points (the stop itself) are appended after the route's end.
    static DrivingLine FromRoute(const roads::Route& route, const roads::RoadGraph& graph,
                                 std::span<const Vector3> extra, const SpeedPlan& plan);

    bool empty() const { return points_.size() < 2; }
    float length() const { return empty() ? 0.0f : distances_.back(); }
    int size() const { return static_cast<int>(points_.size()); }
    std::span<const Vector3> points() const { return points_; }
    Vector3 end() const { return points_.back(); }

    // Point `s` metres along (beyond the end it continues straight on).
    Vector3 PointAt(float s) const;
    // Planned speed (km/h) at `s`.
    float SpeedAt(float s) const;
    // Distance along the line of the point nearest `p` (xz plane), searched among samples
    // `from`..`to`; writes the sample found to `index` and the sideways gap (m) to `gap`.
    float Project(Vector3 p, int from, int to, int& index, float& gap) const;

private:
    void PlanSpeeds(std::span<const float> limits, const SpeedPlan& plan);

    std::vector<Vector3> points_;
    std::vector<float> distances_;  // m from the start
    std::vector<float> speeds_;     // km/h
};

// The lane to start on: the nearest one that runs the way the car faces, on the car's own
// level, so a car beside or under a bridge deck never starts on the deck above it.
std::optional<roads::WaypointId> LaneStartAt(const roads::RoadGraph& graph, Vector3 at, Vector3 facing);

}  // namespace cabbie
