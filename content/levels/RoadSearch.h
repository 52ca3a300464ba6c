#pragma once
// Metres by road from one waypoint, as the level planner needs them: a Dijkstra over the
// open lanes that stops as soon as the waypoints asked about are settled or the rest lie
// beyond the reach asked for, and goes on from where it stopped when the next question
// comes from the same waypoint. The lanes are laid
// out flat once per road graph, each link's length measured once.
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "packages/roads/RoadGraph.h"

namespace cabbie::levels {

inline constexpr float kUnreachable = std::numeric_limits<float>::infinity();

// How the planner learns distances by road; the game uses RoadSearch.
class RoadDistanceFinder {
public:
    virtual ~RoadDistanceFinder() = default;
    // Metres from `from` to each waypoint of `graph`. Exact at every waypoint of `wanted`
    // that lies within `reach` metres; a wanted one farther off reads more than `reach` (or
    // kUnreachable); the rest may be anything. Valid until the next call.
    virtual std::span<const float> From(const roads::RoadGraph& graph, roads::WaypointId from,
                                        std::span<const roads::WaypointId> wanted, float reach) = 0;
    // How far the planner asks first when it looks for a stop `wanted` metres away; it asks
    // again farther out when that is not enough to decide.
    virtual float FirstReach(float wanted) const { return wanted * 1.25f + 50.0f; }
};

class RoadSearch final : public RoadDistanceFinder {
public:
    // The graphs asked about must outlive the search, unchanged.
    std::span<const float> From(const roads::RoadGraph& graph, roads::WaypointId from,
                                std::span<const roads::WaypointId> wanted, float reach) override;

private:
    // The open lanes of one graph: the links out of waypoint i are links[first[i]..first[i+1]).
    // Most waypoints lie along a street with one way in and one way out: such a waypoint's
    // distance is settled the moment the one before it is, without the queue.
    struct Lanes {
        const roads::RoadGraph* graph = nullptr;
        std::vector<std::int32_t> first;
        std::vector<std::pair<roads::WaypointId, float>> links;  // to, metres
        std::vector<std::uint8_t> alongStreet;                   // one link in, one out
    };
    using Entry = std::pair<float, roads::WaypointId>;

    const Lanes& LanesOf(const roads::RoadGraph& graph);
    void Restart(const Lanes& lanes, roads::WaypointId from);

    std::deque<Lanes> lanes_;  // stays put as graphs are added: the search points into it
    // The search under way.
    const Lanes* current_ = nullptr;
    roads::WaypointId origin_ = roads::kNoWaypoint;
    std::vector<float> metres_;
    std::vector<std::uint8_t> settled_;
    std::vector<Entry> open_;  // a min-heap on metres, then waypoint
    std::vector<std::uint32_t> wantedMark_;
    std::uint32_t question_ = 0;
};

}  // namespace cabbie::levels
