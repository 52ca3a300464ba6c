/*
 * Stores a directed graph of waypoints in parallel vectors indexed by waypoint number, and answers
 * nearest-point and shortest-route queries on it. Waypoints go in first, then the links and
 * junctions that name them, then Finish() copies the positions into the grid the nearest-point
 * queries read. Disabling a waypoint only changes a flag that the searches test as they run, so
 * links and grid stay valid. A found route becomes a drawable line through TurnCurve() and
 * SmoothPolyline().
 */
#include "packages/roads/RoadGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

namespace cabbie::roads {

WaypointId RoadGraph::AddWaypoint(const Waypoint& waypoint) {
    waypoints_.push_back(waypoint);
    successors_.emplace_back();
    enabled_.push_back(1);
    return size() - 1;
}

void RoadGraph::AddLink(WaypointId from, WaypointId to) {
    auto& next = successors_[from];
    if (std::find(next.begin(), next.end(), to) == next.end()) next.push_back(to);
}

int RoadGraph::AddJunction(Junction junction) {
    junctions_.push_back(std::move(junction));
    return static_cast<int>(junctions_.size()) - 1;
}

void RoadGraph::Finish() {
    std::vector<Vector3> points;
    points.reserve(waypoints_.size());
    // Pushed in number order, so an index the grid returns is itself a waypoint number.
    for (const Waypoint& w : waypoints_) points.push_back(w.position);
    grid_.Build(points);
}

void RoadGraph::SetEnabled(WaypointId id, bool enabled) {
    // Setting the state it already has leaves changes_ alone, so held routes do not look stale for
    // nothing.
    if (!Contains(id) || (enabled_[id] != 0) == enabled) return;
    enabled_[id] = enabled ? 1 : 0;
    ++changes_;
}

void RoadGraph::EnableAll() {
    std::fill(enabled_.begin(), enabled_.end(), 1);
    ++changes_;
}

void RoadGraph::SwapNumbers(WaypointId a, WaypointId b) {
    if (a == b || !Contains(a) || !Contains(b)) return;
    auto renumber = [a, b](WaypointId& id) {
        // The else matters: swapping 3 and 775 with two separate tests would turn 3 into 775 and
        // straight back into 3.
        if (id == a) id = b;
        else if (id == b) id = a;
    };
    std::swap(waypoints_[a], waypoints_[b]);
    std::swap(successors_[a], successors_[b]);
    std::swap(enabled_[a], enabled_[b]);
    for (auto& next : successors_)
        for (WaypointId& id : next) renumber(id);
    for (Junction& j : junctions_) {
        for (WaypointId& id : j.entries) renumber(id);
        for (WaypointId& id : j.exits) renumber(id);
    }
    ++changes_;
    // The grid maps positions to the old numbers until it is rebuilt.
    Finish();
}

std::optional<WaypointId> RoadGraph::Nearest(Vector3 point) const {
    const int best = grid_.Nearest(point, [this](int i) { return enabled_[i] != 0; });
    if (best < 0) return std::nullopt;
    return best;
}

std::optional<WaypointId> RoadGraph::NearestAligned(Vector3 point, Vector3 heading,
                                                    float radius) const {
    const Vector2 h{heading.x, heading.z};
    const int best = grid_.Nearest(
        point,
        [this, h](int i) {
            const Vector3& d = waypoints_[i].direction;
            // Only the sign of the dot product counts, so heading need not be unit length; a zero
            // heading matches nothing and ends in the fallback.
            return enabled_[i] != 0 && d.x * h.x + d.z * h.y > 0.0f;
        },
        radius);
    // The fallback drops both the radius and the heading test, so the result may be far away or
    // face the other way.
    if (best < 0) return Nearest(point);
    return best;
}

std::optional<Route> RoadGraph::FindRoute(WaypointId from, WaypointId to) const {
    if (!IsEnabled(from) || !IsEnabled(to)) return std::nullopt;
    const Vector3 goal = waypoints_[to].position;
    constexpr float kUnseen = std::numeric_limits<float>::infinity();
    std::vector<float> cost(waypoints_.size(), kUnseen);
    std::vector<WaypointId> cameFrom(waypoints_.size(), kNoWaypoint);
    std::vector<std::uint8_t> closed(waypoints_.size(), 0);
    // A* on distance: the straight line to the goal never overestimates, so the first time
    // the goal is taken off the queue its cost is the shortest. Ties go to the lower number
    // so the same query always gives the same route.
    using Entry = std::pair<float, WaypointId>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[from] = 0.0f;
    open.emplace(math::Distance(waypoints_[from].position, goal), from);
    while (!open.empty()) {
        const WaypointId current = open.top().second;
        open.pop();
        // A cheaper path pushes a second entry rather than updating the first; the dearer one
        // surfaces later and is skipped here.
        if (closed[current]) continue;
        closed[current] = 1;
        if (current == to) break;
        const Vector3 here = waypoints_[current].position;
        for (WaypointId next : successors_[current]) {
            if (!enabled_[next] || closed[next]) continue;
            const float c = cost[current] + math::Distance(here, waypoints_[next].position);
            if (c < cost[next]) {
                cost[next] = c;
                cameFrom[next] = current;
                open.emplace(c + math::Distance(waypoints_[next].position, goal), next);
            }
        }
    }
    if (!closed[to]) return std::nullopt;
    Route route;
    route.length = cost[to];
    // The start never gets a predecessor, as it is closed before any link is followed, so the walk
    // back stops there. When from equals to, the route is one waypoint of length 0.
    for (WaypointId id = to; id != kNoWaypoint; id = cameFrom[id]) route.waypoints.push_back(id);
    std::reverse(route.waypoints.begin(), route.waypoints.end());
    std::vector<Vector3> points;
    points.reserve(route.waypoints.size() * 2);
    for (std::size_t i = 0; i < route.waypoints.size(); ++i) {
        const Waypoint& here = waypoints_[route.waypoints[i]];
        if (i > 0) {
            // Consecutive waypoints of one lane share street and direction; anything else is
            // a move across a junction, drawn as the curve a car would drive.
            const Waypoint& before = waypoints_[route.waypoints[i - 1]];
            if (before.street != here.street || before.alongStreet != here.alongStreet)
                for (const Vector3& p : TurnCurve(before, here)) points.push_back(p);
        }
        points.push_back(here.position);
    }
    route.polyline = SmoothPolyline(points);
    return route;
}

std::optional<Route> RoadGraph::FindRoute(Vector3 from, Vector3 to) const {
    const auto start = Nearest(from);
    const auto goal = Nearest(to);
    if (!start || !goal) return std::nullopt;
    return FindRoute(*start, *goal);
}

std::vector<Vector3> TurnCurve(const Waypoint& from, const Waypoint& to, int samples) {
    const Vector3 p0 = from.position, p3 = to.position;
    const Vector2 d0{from.direction.x, from.direction.z}, d3{to.direction.x, to.direction.z};
    const Vector2 gap{p3.x - p0.x, p3.z - p0.z};
    const float span = glm::length(gap);
    // For unit directions in the plane this is the sine of the turn angle, so 0.1 below is about 6
    // degrees.
    const float cross = d0.x * d3.y - d0.y * d3.x;
    float reach0 = span / 3.0f, reach3 = span / 3.0f;
    if (std::abs(cross) < 0.1f) {
        if (glm::dot(d0, d3) > 0.0f) return {};          // straight on: no curve needed
        // Lane ends 7 m apart and abreast get 9.5 m handles, and the curve swings out three
        // quarters of that, about 7.1 m.
        reach0 = reach3 = 0.5f * span + 6.0f;            // turning round at a dead end
    } else {
        // Where the two lanes' lines meet: a quadratic curve through that corner, written as
        // a cubic with handles two thirds of the way to it.
        const float t = (gap.x * d3.y - gap.y * d3.x) / cross;
        const float u = (d0.x * gap.y - d0.y * gap.x) / cross;
        // The corner must lie ahead of the first lane and behind the start of the second;
        // otherwise the handles stay at a third of the span.
        if (t > 0.0f && u > 0.0f && t < 2.0f * span && u < 2.0f * span) {
            reach0 = 2.0f / 3.0f * t;
            reach3 = 2.0f / 3.0f * u;
        }
    }
    const Vector3 c1 = p0 + Vector3{d0.x, 0.0f, d0.y} * reach0;
    const Vector3 c2 = p3 - Vector3{d3.x, 0.0f, d3.y} * reach3;
    std::vector<Vector3> curve;
    for (int i = 1; i <= samples; ++i) {
        // Four samples give t = 0.2, 0.4, 0.6 and 0.8, so neither end is repeated when the caller
        // adds the waypoints itself.
        const float t = static_cast<float>(i) / (samples + 1), s = 1.0f - t;
        curve.push_back(s * s * s * p0 + 3.0f * s * s * t * c1 + 3.0f * s * t * t * c2 + t * t * t * p3);
    }
    return curve;
}

std::vector<Vector3> SmoothPolyline(std::span<const Vector3> points, int iterations) {
    std::vector<Vector3> line(points.begin(), points.end());
    for (int it = 0; it < iterations && line.size() > 2; ++it) {
        std::vector<Vector3> cut;
        cut.reserve(line.size() * 2);
        cut.push_back(line.front());
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const Vector3 a = line[i], b = line[i + 1];
            // Each inner corner gives way to points a quarter of the way along its two segments,
            // while the outer segments give one point each, so n points become 2n - 2: 3, then 4,
            // then 6.
            if (i > 0) cut.push_back(glm::mix(a, b, 0.25f));
            if (i + 2 < line.size()) cut.push_back(glm::mix(a, b, 0.75f));
        }
        cut.push_back(line.back());
        line = std::move(cut);
    }
    return line;
}

}  // namespace cabbie::roads
