#pragma once
// The city's road network as one directed graph of numbered lane waypoints. Traffic, the
// minimap route, the autopilot and path finding all read it. Waypoint numbers are dense
// (0..size-1) and stable: level content refers to them (the airport closes waypoint 775).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "packages/roads/WaypointGrid.h"

namespace cabbie::roads {

using WaypointId = int;
inline constexpr WaypointId kNoWaypoint = -1;

enum WaypointFlag : std::uint8_t {
    kJunctionEntry = 1 << 0,  // last waypoint of a lane before it enters a junction
    kJunctionExit = 1 << 1,   // first waypoint of a lane after it leaves a junction
    kBridge = 1 << 2,         // on a bridge deck (position.y > 0)
    kClosable = 1 << 3,       // on a road section that a level may close
};

struct Waypoint {
    Vector3 position{0.0f};        // m, lane centre; y is the deck height
    Vector3 direction{math::kForward};  // unit, direction of travel
    float speedLimit = 50.0f;      // km/h
    std::uint8_t flags = 0;        // WaypointFlag bits
    int street = -1;               // street of the network this lane belongs to
    int lane = 0;                  // 0 is the kerb-side lane of its direction
    bool alongStreet = true;       // travels from the street's first node to its last
    int junction = -1;             // junction entered (entry) or left (exit); -1 otherwise

    bool Has(WaypointFlag f) const { return (flags & f) != 0; }
};

// Where lanes meet: the lane ends that enter it and the lane starts that leave it.
struct Junction {
    Vector3 centre{0.0f};  // m
    float radius = 0.0f;   // m, lanes stop this far from the centre
    std::vector<WaypointId> entries;
    std::vector<WaypointId> exits;
    int streetEnds = 0;    // streets meeting here; 1 is a dead end (U-turns allowed)
};

struct Route {
    std::vector<WaypointId> waypoints;  // from start to goal, both included
    std::vector<Vector3> polyline;      // smoothed line through them, curving through junctions
    float length = 0.0f;                // m, along the waypoints
};

class RoadGraph {
public:
    WaypointId AddWaypoint(const Waypoint& waypoint);
    void AddLink(WaypointId from, WaypointId to);
    int AddJunction(Junction junction);
    // Makes the nearest-waypoint grid; call once every waypoint is in.
    void Finish();

    int size() const { return static_cast<int>(waypoints_.size()); }
    bool Contains(WaypointId id) const { return id >= 0 && id < size(); }
    const Waypoint& waypoint(WaypointId id) const { return waypoints_[id]; }
    // For builders, before Finish(): a waypoint already added.
    Waypoint& editWaypoint(WaypointId id) { return waypoints_[id]; }
    std::span<const Waypoint> waypoints() const { return waypoints_; }
    std::span<const WaypointId> successors(WaypointId id) const { return successors_[id]; }
    std::span<const Junction> junctions() const { return junctions_; }

    // A disabled waypoint is skipped by routes and traffic; ids out of range are ignored.
    bool IsEnabled(WaypointId id) const { return Contains(id) && enabled_[id] != 0; }
    void SetEnabled(WaypointId id, bool enabled);
    void EnableAll();
    // Grows whenever waypoints are enabled, disabled or renumbered, so users of a route can
    // tell that it may be stale.
    unsigned changeCount() const { return changes_; }

    // Exchanges the numbers of two waypoints everywhere (links, junctions, state), so a
    // waypoint that content depends on can be given its fixed number.
    void SwapNumbers(WaypointId a, WaypointId b);

    // Nearest enabled waypoint to a point (3D distance); none when all are disabled.
    std::optional<WaypointId> Nearest(Vector3 point) const;
    // Nearest enabled waypoint within `radius` whose travel direction is within 90 degrees
    // of `heading` (xz plane); falls back to Nearest() when there is none.
    std::optional<WaypointId> NearestAligned(Vector3 point, Vector3 heading, float radius) const;

    // Shortest route along enabled waypoints by distance; none if unreachable or either end
    // is disabled.
    std::optional<Route> FindRoute(WaypointId from, WaypointId to) const;
    // Route between the enabled waypoints nearest to two points.
    std::optional<Route> FindRoute(Vector3 from, Vector3 to) const;

private:
    std::vector<Waypoint> waypoints_;
    std::vector<std::vector<WaypointId>> successors_;
    std::vector<std::uint8_t> enabled_;
    std::vector<Junction> junctions_;
    WaypointGrid grid_;
    unsigned changes_ = 0;
};

// Points strictly between two waypoints along the curve a car drives from `from` (a lane's
// end) to `to` (a lane's start across the junction): a cubic Bezier leaving along the first
// lane's direction and arriving along the second's. Empty for a straight run.
std::vector<Vector3> TurnCurve(const Waypoint& from, const Waypoint& to, int samples = 4);

// Corner cutting (Chaikin) through a waypoint line, keeping both ends.
std::vector<Vector3> SmoothPolyline(std::span<const Vector3> points, int iterations = 2);

}  // namespace cabbie::roads
