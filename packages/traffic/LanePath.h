#pragma once
// The lanes a traffic car has planned: legs from waypoint to waypoint (curving through
// junctions), the car's place on the first leg, and the choice of a random successor each
// time the plan is extended. Disabled waypoints never join the plan.
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "packages/roads/RoadGraph.h"

namespace cabbie::traffic {

struct LaneLeg {
    roads::WaypointId from = roads::kNoWaypoint;
    roads::WaypointId to = roads::kNoWaypoint;
    std::vector<Vector3> points;  // from's position, curve points, to's position
    std::vector<float> along;     // m, distance of each point from the leg's start
    float length = 0.0f;          // m
    float speedCap = 0.0f;        // m/s, the lane's limit or the turn's
    bool crossesJunction = false; // a move between two lanes across a junction
};

// Whether two legs come closer than `clearance` anywhere (xz plane): cars on them would touch.
bool LegsConflict(const LaneLeg& a, const LaneLeg& b, float clearance);

class LanePath {
public:
    // Plans the leg from `from` to its successor `to`, with the car at its start.
    void Start(const roads::RoadGraph& graph, roads::WaypointId from, roads::WaypointId to,
               float turnSpeed, float uTurnSpeed);
    // Adds legs through randomly chosen enabled successors until `distance` metres lie ahead
    // of the car or the lanes end.
    void Extend(const roads::RoadGraph& graph, float distance, RandomGenerator& random);
    // Drops planned legs that lead into a waypoint disabled since they were planned. True when
    // the car's own leg leads into one (it must stop before it).
    bool DropDisabled(const roads::RoadGraph& graph);
    // Moves the car on by up to `metres`, never past the end of the plan; returns the distance
    // moved.
    float Advance(float metres);

    bool empty() const { return legs_.empty(); }
    const std::deque<LaneLeg>& legs() const { return legs_; }
    const LaneLeg& current() const { return legs_.front(); }
    float progress() const { return progress_; }  // m along the current leg
    float Ahead() const;                           // m from the car to the end of the plan
    Vector3 Position() const;
    Vector3 Direction() const;  // unit, along the lane at the car
    // The point `metres` along the plan from the car (clamped to its ends; behind the car as
    // far back as the leg it left last).
    Vector3 PointAt(float metres) const;
    // Unit heading as a car of the given wheelbase-like span sees it: the chord from `span`
    // behind to `span` ahead, so it turns smoothly through the corners of the lane's polyline.
    Vector3 Heading(float span) const;

private:
    LaneLeg MakeLeg(const roads::RoadGraph& graph, roads::WaypointId from,
                    roads::WaypointId to) const;
    int Segment() const;  // index of the current leg's segment holding the car

    std::deque<LaneLeg> legs_;
    std::optional<LaneLeg> behind_;  // the leg the car left last
    float progress_ = 0.0f;
    float turnSpeed_ = 7.0f, uTurnSpeed_ = 3.3f;  // m/s
};

}  // namespace cabbie::traffic
