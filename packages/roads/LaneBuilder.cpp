/*
 * Turns a street network into a directed graph of lane waypoints in two passes. The first pass
 * cuts each street's centre line back at both ends, shifts a copy sideways for each lane,
 * resamples it and chains the points in the direction of travel. It also records the first and
 * last waypoint of each lane in a table indexed by street and direction. The second pass depends
 * on that table being complete: at each node it joins the recorded lane ends to the lane starts of
 * the streets leaving there. The graph is finished only after both passes, and the line helpers
 * work on plain point lists without touching it.
 */
#include "packages/roads/LaneBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cabbie::roads {
namespace {

// Walks the segments, using up `distance` as it goes. The clamp makes a negative distance give the
// first point and one past the end give the last. The line must hold at least one point.
Vector3 PointAt(const std::vector<Vector3>& line, float distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float seg = math::Distance(line[i - 1], line[i]);
        if (distance <= seg || i + 1 == line.size()) {
            const float t = seg > 0.0f ? std::clamp(distance / seg, 0.0f, 1.0f) : 0.0f;
            return glm::mix(line[i - 1], line[i], t);
        }
        distance -= seg;
    }
    return line.back();
}

// Right of travel in the xz plane: +X when travelling +Z.
Vector3 RightOf(Vector3 direction) {
    Vector3 r{direction.z, 0.0f, -direction.x};
    const float len = glm::length(r);
    return len > 0.0f ? r / len : math::kRight;
}

// Lanes are built in rising order and each adds one id to both lists, so the index in a list is
// the lane number.
struct LaneEnds {
    std::vector<WaypointId> first, last;  // per lane, kerb side first
};

}  // namespace

// Lane 0 lies farthest from the centre line. With two lanes each way of 3.5 m, lane 0 gets (2 - 0
// - 0.5) * 3.5 = 5.25 m and lane 1 gets 1.75 m. A one-way road is shifted back by half its width
// to straddle the line, so two lanes there sit at 1.75 and -1.75 m.
float LaneOffset(const RoadPlan& road, bool alongStreet, int lane) {
    const int n = alongStreet ? road.lanesForward : road.lanesBackward;
    const bool oneWay = road.lanesForward == 0 || road.lanesBackward == 0;
    const float shift = oneWay ? -0.5f * n * road.laneWidth : 0.0f;
    return shift + (static_cast<float>(n - lane) - 0.5f) * road.laneWidth;
}

std::vector<Vector3> TrimLine(const std::vector<Vector3>& line, float trimStart, float trimEnd) {
    const float length = PolylineLength(line);
    float a = trimStart, b = length - trimEnd;
    if (b - a < 2.0f) {  // a street shorter than its junctions: keep a short piece mid-way
        // For a 10 m line with trims of 6 and 6, the cuts would cross (a = 6, b = 4); mid is 5, so
        // the piece kept runs from 4 to 6 m.
        const float mid = 0.5f * (trimStart + length - trimEnd);
        a = std::clamp(mid - 1.0f, 0.0f, length);
        b = std::clamp(mid + 1.0f, 0.0f, length);
    }
    std::vector<Vector3> out{PointAt(line, a)};
    float at = 0.0f;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        at += math::Distance(line[i - 1], line[i]);
        // The 1 cm margin drops a bend that practically coincides with a cut end, which would
        // otherwise leave a near-zero segment with no dependable direction.
        if (at > a + 0.01f && at < b - 0.01f) out.push_back(line[i]);
    }
    out.push_back(PointAt(line, b));
    return out;
}

std::vector<Vector3> OffsetLine(const std::vector<Vector3>& line, float offset) {
    std::vector<Vector3> out;
    out.reserve(line.size());
    auto flatDir = [](Vector3 a, Vector3 b) {
        Vector3 d = b - a;
        d.y = 0.0f;
        const float len = glm::length(d);
        return len > 1e-6f ? d / len : Vector3{0.0f};
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A zero vector marks a leg that is missing (at either end of the line) or has no
        // horizontal length; the other leg then decides the side alone.
        const Vector3 in = i > 0 ? flatDir(line[i - 1], line[i]) : Vector3{0.0f};
        const Vector3 on = i + 1 < line.size() ? flatDir(line[i], line[i + 1]) : Vector3{0.0f};
        Vector3 side = RightOf(glm::length(in) > 0.0f ? in : on);
        if (glm::length(in) > 0.0f && glm::length(on) > 0.0f) {
            const Vector3 r1 = RightOf(in), r2 = RightOf(on);
            const Vector3 mitre = r1 + r2;
            // The sum of two unit vectors has length 2·cos(half the turn). At a 90 degree bend
            // cosHalf is about 0.707, so the point moves about 1.414 offsets and stays one offset
            // from both legs. From a 120 degree turn on, the outgoing leg's plain right side is
            // used instead.
            const float cosHalf = glm::length(mitre) * 0.5f;
            // Beyond a hairpin the mitre would shoot off: cap it at twice the offset.
            side = cosHalf > 0.5f ? glm::normalize(mitre) / cosHalf : r2;
        }
        out.push_back(line[i] + side * offset);
    }
    return out;
}

std::vector<Vector3> ResampleLine(const std::vector<Vector3>& line, float trimStart,
                                  float trimEnd, int count) {
    const std::vector<Vector3> piece = TrimLine(line, trimStart, trimEnd);
    const float length = PolylineLength(piece);
    std::vector<Vector3> out;
    out.reserve(count);
    // One walk along the line for all the points (a loop round a district has hundreds of
    // points and segments): `done` is the length of the segments behind `seg`.
    std::size_t seg = 1;
    float done = 0.0f;
    for (int i = 0; i < count; ++i) {
        // The last point falls exactly on the end of the piece; the max avoids dividing by zero
        // when a single point is asked for.
        const float distance = length * static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
        if (piece.size() < 2) {
            out.push_back(piece.empty() ? Vector3(0.0f) : piece.front());
            continue;
        }
        float segLength = math::Distance(piece[seg - 1], piece[seg]);
        while (distance - done > segLength && seg + 1 < piece.size()) {
            done += segLength;
            ++seg;
            segLength = math::Distance(piece[seg - 1], piece[seg]);
        }
        const float t = segLength > 0.0f ? std::clamp((distance - done) / segLength, 0.0f, 1.0f) : 0.0f;
        out.push_back(glm::mix(piece[seg - 1], piece[seg], t));
    }
    return out;
}

RoadGraph BuildRoadGraph(const StreetNetwork& network, const LaneOptions& options) {
    RoadGraph graph;
    const auto& streets = network.streets();
    const auto& nodes = network.nodes();
    // ends[street][0] travels along the street, ends[street][1] against it.
    std::vector<std::array<LaneEnds, 2>> ends(streets.size());

    for (std::size_t s = 0; s < streets.size(); ++s) {
        const Street& street = streets[s];
        const RoadPlan& road = network.roadOf(street);
        const float trimStart = nodes[street.from].radius, trimEnd = nodes[street.to].radius;
        const float usable = std::max(2.0f, street.length - trimStart - trimEnd);
        // A usable length of 50 m at 12 m spacing gives ceil(4.17) + 1 = 6 points, 10 m apart. The
        // count comes from the centre line and is shared by the street's lanes, and the minimum of
        // 2 keeps a lane's first and last waypoints distinct.
        const int count = std::max(2, static_cast<int>(std::ceil(usable / options.spacing)) + 1);
        const std::vector<Vector3> centre = TrimLine(street.line, trimStart, trimEnd);
        for (int dir = 0; dir < 2; ++dir) {
            const bool along = dir == 0;
            const int lanes = along ? road.lanesForward : road.lanesBackward;
            std::vector<Vector3> travel = centre;
            // Reversed before the shift, because OffsetLine takes its right side from the order of
            // the points; this puts the opposing lanes on the other side of the street.
            if (!along) std::reverse(travel.begin(), travel.end());
            for (int lane = 0; lane < lanes; ++lane) {
                const std::vector<Vector3> laneLine = OffsetLine(travel, LaneOffset(road, along, lane));
                const std::vector<Vector3> path = ResampleLine(laneLine, 0.0f, 0.0f, count);
                WaypointId previous = kNoWaypoint;
                for (int i = 0; i < count; ++i) {
                    // The direction spans both neighbours, which evens it out at bends; at the
                    // lane's ends the clamped index makes it one-sided.
                    const Vector3 ahead = path[std::min(i + 1, count - 1)];
                    const Vector3 behind = path[std::max(i - 1, 0)];
                    Vector3 dir3 = ahead - behind;
                    dir3.y = 0.0f;
                    dir3 = glm::length(dir3) > 0.0f ? glm::normalize(dir3) : math::kForward;
                    Waypoint w;
                    w.position = path[i];
                    w.direction = dir3;
                    w.speedLimit = road.speedLimit;
                    w.street = static_cast<int>(s);
                    w.lane = lane;
                    w.alongStreet = along;
                    if (road.bridge) w.flags |= kBridge;
                    if (road.closable) w.flags |= kClosable;
                    const WaypointId id = graph.AddWaypoint(w);
                    if (previous != kNoWaypoint) graph.AddLink(previous, id);
                    previous = id;
                    if (i == 0) ends[s][dir].first.push_back(id);
                    if (i == count - 1) ends[s][dir].last.push_back(id);
                }
            }
        }
    }

    // Junctions: each lane entering a node links to lanes of every street leaving it, lanes
    // spread so that every leaving lane is fed and every entering lane has a way on.
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const StreetNode& node = nodes[n];
        Junction junction;
        junction.centre = node.position;
        junction.radius = node.radius;
        junction.streetEnds = static_cast<int>(node.streets.size());
        const bool deadEnd = node.streets.size() == 1;
        const bool realJunction = node.streets.size() >= 3;
        // Read before this junction is added, so that waypoints can carry its number already; no
        // other junction may be added before AddJunction below.
        const int junctionId = static_cast<int>(graph.junctions().size());
        // Incoming: lanes whose last waypoint is at this node.
        struct End { int street; int dir; };
        std::vector<End> in, out;
        for (int s : node.streets) {
            const Street& st = streets[s];
            // Lanes running along a street arrive at its `to` node while those against it depart
            // from there; at the `from` node the roles swap.
            if (st.to == static_cast<int>(n)) { in.push_back({s, 0}); out.push_back({s, 1}); }
            if (st.from == static_cast<int>(n)) { in.push_back({s, 1}); out.push_back({s, 0}); }
        }
        for (const End& e : in) {
            const auto& entering = ends[e.street][e.dir].last;
            for (WaypointId id : entering) {
                junction.entries.push_back(id);
                if (realJunction) graph.editWaypoint(id).flags |= kJunctionEntry;
                graph.editWaypoint(id).junction = junctionId;
            }
            for (const End& x : out) {
                if (x.street == e.street && !deadEnd) continue;  // no U-turns on through roads
                const auto& leaving = ends[x.street][x.dir].first;
                // A one-way street has no lanes in one of its directions.
                if (entering.empty() || leaving.empty()) continue;
                const int ni = static_cast<int>(entering.size());
                const int no = static_cast<int>(leaving.size());
                for (int i = 0; i < ni; ++i) {
                    // Each entering lane takes the share of leaving lanes that its own slice of
                    // the width overlaps. With 2 entering and 3 leaving, lane 0 links to 0 and 1,
                    // lane 1 to 1 and 2. With 3 entering and 2 leaving, the links are 0 to 0, 1 to
                    // both, and 2 to 1.
                    const int lo = i * no / ni;
                    const int hi = std::max(lo, ((i + 1) * no + ni - 1) / ni - 1);
                    for (int j = lo; j <= hi; ++j) graph.AddLink(entering[i], leaving[j]);
                }
            }
        }
        for (const End& x : out)
            for (WaypointId id : ends[x.street][x.dir].first) {
                junction.exits.push_back(id);
                if (realJunction) graph.editWaypoint(id).flags |= kJunctionExit;
                if (graph.editWaypoint(id).junction < 0) graph.editWaypoint(id).junction = junctionId;
            }
        graph.AddJunction(std::move(junction));
    }
    graph.Finish();
    return graph;
}

}  // namespace cabbie::roads
