/*
 * Turns a route into evenly spaced samples, each with a distance along the line and a planned
 * speed, and answers lookups by that distance. The constructor resamples the input points and then
 * calls PlanSpeeds, which needs the finished points and distances. Project goes from a world
 * position to a distance; PointAt and SpeedAt take that distance, plus any lookahead, back to a
 * point or a speed. Distances are measured in the xz plane, so slopes add no length, and speeds
 * are held in km/h while the braking and cornering sums run in m/s.
 */
#include "content/autopilot/DrivingLine.h"

#include <algorithm>
#include <cmath>

namespace cabbie {
namespace {

constexpr float kKmh = 3.6f;  // km/h per m/s

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Curvature (1/m) of the circle through three points, in the xz plane.
float Curvature(Vector3 a, Vector3 b, Vector3 c) {
    // The cross product is twice the triangle's area, so this is 4 * area / (ab * bc * ca). For
    // (-1, 0), (0, 1), (1, 0) it gives 2 * 2 / 4 = 1, a radius of 1 m. Coincident points count as
    // straight.
    const float ab = FlatDistance(a, b), bc = FlatDistance(b, c), ca = FlatDistance(c, a);
    const float cross = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
    const float denominator = ab * bc * ca;
    return denominator < 1e-6f ? 0.0f : 2.0f * std::abs(cross) / denominator;
}

}  // namespace

DrivingLine::DrivingLine(std::span<const Vector3> points, std::span<const float> limits, const SpeedPlan& plan) {
    if (points.empty()) return;
    // A limit list shorter than the points repeats its last entry; with no list each point gets 50
    // km/h.
    auto limitOf = [&](std::size_t i) { return limits.empty() ? 50.0f : limits[std::min(i, limits.size() - 1)]; };
    std::vector<float> sampleLimits;
    points_.push_back(points[0]);
    distances_.push_back(0.0f);
    sampleLimits.push_back(limitOf(0));
    float carried = 0.0f;  // m walked since the last sample
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = points[i - 1], b = points[i];
        const float segment = FlatDistance(a, b);
        // A repeated point would divide by zero below.
        if (segment < 1e-4f) continue;
        // The spacing runs on across corners: at 1 m spacing, a 2.5 m segment leaves 0.5 m
        // carried, so the next segment's first sample lies 0.5 m in. A segment too short for a
        // sample just adds its length to `carried`.
        float at = kSpacing - carried;
        for (; at <= segment; at += kSpacing) {
            points_.push_back(a + (b - a) * (at / segment));
            distances_.push_back(distances_.back() + kSpacing);
            sampleLimits.push_back(limitOf(i - 1));
        }
        carried = segment - (at - kSpacing);
    }
    // Keeps the line's end on the last point; a leftover of 5 cm or less is dropped.
    if (carried > 0.05f) {
        distances_.push_back(distances_.back() + carried);
        points_.push_back(points.back());
        sampleLimits.push_back(limitOf(points.size() - 1));
    }
    PlanSpeeds(sampleLimits, plan);
}

DrivingLine DrivingLine::FromRoute(const roads::Route& route, const roads::RoadGraph& graph,
                                   std::span<const Vector3> extra, const SpeedPlan& plan) {
    std::vector<Vector3> points = route.polyline;
    if (points.empty())
        for (roads::WaypointId id : route.waypoints) points.push_back(graph.waypoint(id).position);
    // Each point takes the limit of the nearest route waypoint, searched forwards only so a
    // route that passes itself keeps its order.
    std::vector<float> limits;
    std::size_t nearest = 0;
    for (const Vector3& p : points) {
        // `<=` steps past a waypoint that repeats the same position, where `<` would stop for
        // good.
        while (nearest + 1 < route.waypoints.size() &&
               FlatDistance(graph.waypoint(route.waypoints[nearest + 1]).position, p) <=
                   FlatDistance(graph.waypoint(route.waypoints[nearest]).position, p))
            ++nearest;
        limits.push_back(route.waypoints.empty() ? 50.0f : graph.waypoint(route.waypoints[nearest]).speedLimit);
    }
    for (const Vector3& p : extra) {
        points.push_back(p);
        limits.push_back(limits.empty() ? 30.0f : limits.back());
    }
    return DrivingLine(points, limits, plan);
}

void DrivingLine::PlanSpeeds(std::span<const float> limits, const SpeedPlan& plan) {
    const int n = size();
    speeds_.assign(limits.begin(), limits.end());
    // A curve is judged over +-4 m so the 1 m samples of a smoothed corner do not read as kinks.
    constexpr int kReach = 4;
    for (int i = 0; i < n; ++i) {
        const int a = std::max(0, i - kReach), c = std::min(n - 1, i + kReach);
        // The first and last samples have a neighbour on one side only, so no circle can be drawn.
        if (a == i || c == i) continue;
        const float k = Curvature(points_[a], points_[i], points_[c]);
        if (k < 1e-4f) continue;
        // From v * v * k = lateral acceleration: 4 m/s² on a 25 m radius (k = 0.04) gives 10 m/s,
        // 36 km/h. The floor never lifts a sample above its lane limit, because of the min below.
        const float curve = std::max(std::sqrt(plan.lateralAcceleration / k) * kKmh, plan.minimumCurveSpeed);
        speeds_[i] = std::min(speeds_[i], curve);
    }
    // Backwards from a stop at the end: never faster than can be braked away in time.
    if (n > 0) speeds_[n - 1] = 0.0f;
    // Must run after the curve pass, so that slow curves are braked for as well as the end. At 2
    // m/s², 1 m before the stop allows 2 m/s (7.2 km/h), and 2 m before it 2.83 m/s (10.2 km/h).
    for (int i = n - 2; i >= 0; --i) {
        const float next = speeds_[i + 1] / kKmh;
        const float reachable = std::sqrt(next * next + 2.0f * plan.deceleration * (distances_[i + 1] - distances_[i]));
        speeds_[i] = std::min(speeds_[i], reachable * kKmh);
    }
}

Vector3 DrivingLine::PointAt(float s) const {
    if (points_.empty()) return Vector3(0.0f);
    if (empty()) return points_[0];
    // Past the end the line runs straight on, so a pursuit point beyond the stop still gives a
    // steering direction.
    if (s >= length()) {
        const Vector3 last = points_.back(), before = points_[points_.size() - 2];
        const Vector3 d = last - before;
        const float l = std::hypot(d.x, d.z);
        return l < 1e-6f ? last : last + d * ((s - length()) / l);
    }
    s = std::max(s, 0.0f);
    // Finds the first sample beyond `s`; the point lies between it and the one before. The return
    // above for `s` at or past the end keeps the index in range.
    const auto it = std::upper_bound(distances_.begin(), distances_.end(), s);
    const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - distances_.begin()));
    const float span = distances_[i] - distances_[i - 1];
    const float t = span < 1e-6f ? 0.0f : (s - distances_[i - 1]) / span;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

float DrivingLine::SpeedAt(float s) const {
    if (empty()) return 0.0f;
    if (s >= length()) return 0.0f;
    s = std::max(s, 0.0f);
    const auto it = std::upper_bound(distances_.begin(), distances_.end(), s);
    const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - distances_.begin()));
    const float span = distances_[i] - distances_[i - 1];
    const float t = span < 1e-6f ? 0.0f : (s - distances_[i - 1]) / span;
    // Blends linearly between samples: halfway between 7.2 and 0 km/h it gives 3.6.
    return speeds_[i - 1] + (speeds_[i] - speeds_[i - 1]) * t;
}

float DrivingLine::Project(Vector3 p, int from, int to, int& index, float& gap) const {
    // Needs at least two samples, which Locate ensures by checking empty() first. Segments are
    // numbered by their first sample, hence the upper bound of size() - 2.
    from = std::clamp(from, 0, size() - 2);
    to = std::clamp(to, from, size() - 2);
    float best = 1e30f, bestS = 0.0f;
    for (int i = from; i <= to; ++i) {
        const Vector3 a = points_[i], b = points_[i + 1];
        const float dx = b.x - a.x, dz = b.z - a.z;
        const float l2 = dx * dx + dz * dz;
        // Clamped so that the nearest point stays on the segment, not on its extension.
        const float t = l2 < 1e-9f ? 0.0f : std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / l2, 0.0f, 1.0f);
        const float qx = a.x + dx * t - p.x, qz = a.z + dz * t - p.z;
        const float d2 = qx * qx + qz * qz;
        // On a tie the earlier segment wins. `index` becomes the centre of the caller's next
        // narrow search, which keeps a line that crosses itself from jumping to the other branch.
        if (d2 < best) {
            best = d2;
            bestS = distances_[i] + (distances_[i + 1] - distances_[i]) * t;
            index = i;
        }
    }
    gap = std::sqrt(best);
    return bestS;
}

std::optional<roads::WaypointId> LaneStartAt(const roads::RoadGraph& graph, Vector3 at, Vector3 facing) {
    constexpr float kReach = 30.0f, kLevel = 1.0f;  // m round the car, m up or down
    std::optional<roads::WaypointId> best;
    float bestDistance = kReach;
    for (roads::WaypointId id = 0; id < graph.size(); ++id) {
        const roads::Waypoint& w = graph.waypoint(id);
        // The height check keeps a lane on a bridge above or a road below from winning by plan
        // distance.
        if (!graph.IsEnabled(id) || std::abs(w.position.y - at.y) > kLevel) continue;
        // Only lanes within 90 degrees of the car's facing count, so it does not start on the
        // oncoming one.
        if (w.direction.x * facing.x + w.direction.z * facing.z <= 0.0f) continue;
        const float d = glm::length(Vector2(w.position.x - at.x, w.position.z - at.z));
        if (d < bestDistance) {
            best = id;
            bestDistance = d;
        }
    }
    // With no lane found on this level, the graph's own search decides, without the height limit
    // set here.
    return best ? best : graph.NearestAligned(at, facing, kReach);
}

}  // namespace cabbie
