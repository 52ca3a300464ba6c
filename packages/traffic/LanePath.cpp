/*
 * Turns a chain of road waypoints into measured polylines and moves a car along them by distance.
 * Start lays the first leg, Extend appends more at the back, and Advance uses them up from the
 * front, keeping the leg just finished in behind_. Places and headings are worked out from
 * progress_, the metres covered on the front leg. Start has to come before Position or Direction,
 * which read the front leg without checking that there is one.
 */
#include "packages/traffic/LanePath.h"

#include <algorithm>
#include <cmath>

namespace cabbie::traffic {

namespace {

constexpr float kKmh = 1.0f / 3.6f;  // m/s per km/h

bool SameLane(const roads::Waypoint& a, const roads::Waypoint& b) {
    return a.street == b.street && a.alongStreet == b.alongStreet;
}

}  // namespace

namespace {

// Segments that do not cross are nearest at an endpoint of one of them, so four point-to-segment
// distances are enough. Touching or parallel ones may fail the crossing test, but the endpoint
// distances still give their gap.
float SegmentDistance(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2) {
    const auto pointToSegment = [](Vector2 p, Vector2 a, Vector2 b) {
        const Vector2 ab = b - a;
        // The floor on the divisor covers a segment whose ends coincide: t becomes 0 and the
        // distance is taken to a.
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        return glm::length(p - (a + t * ab));
    };
    const auto side = [](Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const float d1 = side(p1, q1, p2), d2 = side(p1, q1, q2);
    const float d3 = side(p2, q2, p1), d4 = side(p2, q2, q1);
    if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return 0.0f;  // they cross
    return std::min({pointToSegment(p1, p2, q2), pointToSegment(q1, p2, q2),
                     pointToSegment(p2, p1, q1), pointToSegment(q2, p1, q1)});
}

}  // namespace

bool LegsConflict(const LaneLeg& a, const LaneLeg& b, float clearance) {
    const auto flat = [](Vector3 p) { return Vector2{p.x, p.z}; };
    for (std::size_t i = 0; i + 1 < a.points.size(); ++i)
        for (std::size_t j = 0; j + 1 < b.points.size(); ++j)
            if (SegmentDistance(flat(a.points[i]), flat(a.points[i + 1]), flat(b.points[j]),
                                flat(b.points[j + 1])) < clearance)
                return true;
    return false;
}

LaneLeg LanePath::MakeLeg(const roads::RoadGraph& graph, roads::WaypointId from,
                          roads::WaypointId to) const {
    const roads::Waypoint& a = graph.waypoint(from);
    const roads::Waypoint& b = graph.waypoint(to);
    LaneLeg leg;
    leg.from = from;
    leg.to = to;
    leg.speedCap = std::min(a.speedLimit, b.speedLimit) * kKmh;
    leg.points.push_back(a.position);
    if (!SameLane(a, b)) {
        leg.crossesJunction = true;
        for (const Vector3& p : roads::TurnCurve(a, b)) leg.points.push_back(p);
        // For unit, level directions this is the cosine of the turn: straight across gives 1 and
        // keeps the lane limit, a right angle gives 0 and takes turnSpeed_, a full reversal gives
        // -1 and takes uTurnSpeed_.
        const float turn = glm::dot(Vector2{a.direction.x, a.direction.z},
                                    Vector2{b.direction.x, b.direction.z});
        // cos 150° and cos 30°: turning round, and a real turn rather than a bend
        if (turn < -0.866f) leg.speedCap = std::min(leg.speedCap, uTurnSpeed_);
        else if (turn < 0.866f) leg.speedCap = std::min(leg.speedCap, turnSpeed_);
    }
    leg.points.push_back(b.position);
    // One entry per point, never decreasing, as the binary searches below need. Segments of 3 m
    // and 4 m give 0, 3, 7 and a length of 7.
    leg.along.push_back(0.0f);
    for (std::size_t i = 1; i < leg.points.size(); ++i)
        leg.along.push_back(leg.along.back() + math::Distance(leg.points[i - 1], leg.points[i]));
    leg.length = leg.along.back();
    return leg;
}

void LanePath::Start(const roads::RoadGraph& graph, roads::WaypointId from, roads::WaypointId to,
                     float turnSpeed, float uTurnSpeed) {
    // Both speeds arrive in km/h and must be converted before MakeLeg reads them.
    turnSpeed_ = turnSpeed * kKmh;
    uTurnSpeed_ = uTurnSpeed * kKmh;
    legs_.clear();
    // A leg left from an earlier run would make PointAt answer with a place on the old route.
    behind_.reset();
    legs_.push_back(MakeLeg(graph, from, to));
    progress_ = 0.0f;
}

void LanePath::Extend(const roads::RoadGraph& graph, float distance, RandomGenerator& random) {
    if (legs_.empty()) return;
    std::vector<roads::WaypointId> open;
    while (Ahead() < distance) {
        const roads::WaypointId end = legs_.back().to;
        if (!graph.IsEnabled(end)) return;
        open.clear();
        for (roads::WaypointId next : graph.successors(end))
            if (graph.IsEnabled(next)) open.push_back(next);
        if (open.empty()) return;
        const int pick = open.size() == 1
                             ? 0
                             : random.RangeInclusive(0, static_cast<int>(open.size()) - 1);
        legs_.push_back(MakeLeg(graph, end, open[pick]));
    }
}

// The first leg with a disabled target settles it, as everything after it goes too. At index 2,
// legs 0 and 1 stay and the result is false; at index 0, leg 0 stays and the result is true.
bool LanePath::DropDisabled(const roads::RoadGraph& graph) {
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        if (graph.IsEnabled(legs_[i].to)) continue;
        // The car's own leg stays (it is already on it and stops short); later ones go.
        legs_.erase(legs_.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(i, 1)),
                    legs_.end());
        return i == 0;
    }
    return false;
}

// With 8 m done on a 10 m leg, moving 4 m spends 2 m there and leaves progress_ at 2 on the next
// leg.
float LanePath::Advance(float metres) {
    float moved = 0.0f;
    while (!legs_.empty() && metres > 0.0f) {
        const float left = legs_.front().length - progress_;
        if (metres < left) {
            progress_ += metres;
            return moved + metres;
        }
        if (legs_.size() == 1) {  // the end of the plan: wait there
            progress_ = legs_.front().length;
            return moved + left;
        }
        moved += left;
        metres -= left;
        behind_ = std::move(legs_.front());
        legs_.pop_front();
        progress_ = 0.0f;
    }
    return moved;
}

float LanePath::Ahead() const {
    float total = -progress_;
    for (const LaneLeg& leg : legs_) total += leg.length;
    return std::max(total, 0.0f);
}

// Picks the last point at or before progress_. With along 0, 3, 7, a progress of 3 gives segment
// 1; at 7 the search runs off the end and the clamp brings it back to 1.
int LanePath::Segment() const {
    const LaneLeg& leg = legs_.front();
    const auto it = std::upper_bound(leg.along.begin(), leg.along.end(), progress_);
    const int i = static_cast<int>(it - leg.along.begin()) - 1;
    return std::clamp(i, 0, static_cast<int>(leg.points.size()) - 2);
}

Vector3 LanePath::Position() const {
    const LaneLeg& leg = legs_.front();
    const int i = Segment();
    const float span = leg.along[i + 1] - leg.along[i];
    const float t = span > 1e-4f ? (progress_ - leg.along[i]) / span : 0.0f;
    return glm::mix(leg.points[i], leg.points[i + 1], std::clamp(t, 0.0f, 1.0f));
}

namespace {

Vector3 PointOnLeg(const LaneLeg& leg, float at) {
    at = std::clamp(at, 0.0f, leg.length);
    const auto it = std::upper_bound(leg.along.begin(), leg.along.end(), at);
    const int i = std::clamp(static_cast<int>(it - leg.along.begin()) - 1, 0,
                             static_cast<int>(leg.points.size()) - 2);
    const float span = leg.along[i + 1] - leg.along[i];
    const float t = span > 1e-4f ? (at - leg.along[i]) / span : 0.0f;
    return glm::mix(leg.points[i], leg.points[i + 1], std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

Vector3 LanePath::PointAt(float metres) const {
    float at = progress_ + metres;
    if (at < 0.0f) {
        // Here at is negative: -1 on a 10 m leg behind means 9 m along it.
        if (behind_) return PointOnLeg(*behind_, behind_->length + at);
        at = 0.0f;
    }
    for (std::size_t l = 0; l < legs_.size(); ++l) {
        const LaneLeg& leg = legs_[l];
        if (at <= leg.length || l + 1 == legs_.size()) return PointOnLeg(leg, at);
        at -= leg.length;
    }
    return Vector3(0.0f);
}

Vector3 LanePath::Heading(float span) const {
    const Vector3 chord = PointAt(span) - PointAt(-span);
    const float n = glm::length(chord);
    // Where the path doubles back, both ends of the chord can nearly coincide and give no usable
    // direction.
    return n > 1e-3f ? chord / n : Direction();
}

Vector3 LanePath::Direction() const {
    const LaneLeg& leg = legs_.front();
    const int i = Segment();
    const Vector3 d = leg.points[i + 1] - leg.points[i];
    const float n = glm::length(d);
    return n > 1e-4f ? d / n : math::kForward;
}

}  // namespace cabbie::traffic
