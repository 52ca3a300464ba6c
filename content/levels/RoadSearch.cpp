/*
 * Measures distances by road with a Dijkstra search that can be resumed. From() takes a flat lane
 * table from LanesOf(), which builds it at the first question about a graph and keeps it, and
 * calls Restart() only when the graph or the origin has changed. Otherwise the distances, the
 * settled marks and the heap carry over, so a longer reach or new waypoints cost only the extra
 * search. The span it returns looks into `metres_`, which later calls change.
 */
#include "content/levels/RoadSearch.h"

#include <algorithm>
#include <functional>

#include "engine/core/Math.h"

namespace cabbie::levels {

// Tables are matched by the graph's address alone, so a waypoint opened or closed after the first
// question goes unnoticed.
const RoadSearch::Lanes& RoadSearch::LanesOf(const roads::RoadGraph& graph) {
    for (const Lanes& l : lanes_)
        if (l.graph == &graph) return l;
    Lanes l;
    l.graph = &graph;
    l.first.reserve(static_cast<std::size_t>(graph.size()) + 1);
    for (roads::WaypointId id = 0; id < graph.size(); ++id) {
        l.first.push_back(static_cast<std::int32_t>(l.links.size()));
        for (const roads::WaypointId next : graph.successors(id)) {
            if (!graph.IsEnabled(next)) continue;  // a closed lane is never driven into
            l.links.emplace_back(next, math::Distance(graph.waypoint(id).position, graph.waypoint(next).position));
        }
    }
    // One entry past the last waypoint closes its range: link counts of 2, 0 and 1 give `first` =
    // 0, 2, 2, 3, and waypoint 1 gets the empty range from 2 to 2.
    l.first.push_back(static_cast<std::int32_t>(l.links.size()));
    std::vector<int> linksIn(static_cast<std::size_t>(graph.size()), 0);
    for (const auto& link : l.links) ++linksIn[static_cast<std::size_t>(link.first)];
    l.alongStreet.resize(static_cast<std::size_t>(graph.size()));
    for (std::size_t i = 0; i < l.alongStreet.size(); ++i)
        l.alongStreet[i] = linksIn[i] == 1 && l.first[i + 1] - l.first[i] == 1;
    lanes_.push_back(std::move(l));
    return lanes_.back();
}

void RoadSearch::Restart(const Lanes& lanes, roads::WaypointId from) {
    const auto n = static_cast<std::size_t>(lanes.graph->size());
    current_ = &lanes;
    origin_ = from;
    metres_.assign(n, kUnreachable);
    settled_.assign(n, 0);
    wantedMark_.assign(n, 0);
    question_ = 0;
    open_.clear();
    // From a closed waypoint the heap stays empty, so every distance reads kUnreachable.
    if (!lanes.graph->IsEnabled(from)) return;
    metres_[static_cast<std::size_t>(from)] = 0.0f;
    open_.emplace_back(0.0f, from);
}

std::span<const float> RoadSearch::From(const roads::RoadGraph& graph, roads::WaypointId from,
                                        std::span<const roads::WaypointId> wanted, float reach) {
    const Lanes& lanes = LanesOf(graph);
    if (current_ != &lanes || origin_ != from) Restart(lanes, from);

    // The waypoints asked about that the search has not settled yet.
    ++question_;
    std::size_t waiting = 0;
    for (const roads::WaypointId w : wanted) {
        if (!graph.Contains(w)) continue;
        const auto i = static_cast<std::size_t>(w);
        // Marks carry the number of the question, so old ones lapse without clearing the array,
        // and a waypoint listed twice is counted once.
        if (settled_[i] || wantedMark_[i] == question_) continue;
        wantedMark_[i] = question_;
        ++waiting;
    }
    const std::greater<> later;
    auto settle = [&](std::size_t i) {
        settled_[i] = 1;
        if (wantedMark_[i] == question_) --waiting;
    };
    // Whatever is still unsettled lies at least as far as the nearest entry in the queue.
    while (waiting > 0 && !open_.empty() && open_.front().first <= reach) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const auto [at, id] = open_.back();
        open_.pop_back();
        const auto i = static_cast<std::size_t>(id);
        if (at > metres_[i]) continue;  // a longer way found before the shorter one
        settle(i);
        const auto begin = lanes.links.begin() + lanes.first[i], end = lanes.links.begin() + lanes.first[i + 1];
        for (auto link = begin; link != end; ++link) {
            // With `at` = 100 and links of 5, 7 and 4 m, two waypoints along the street settle at
            // 105 and 112, and the junction after them is queued at 116.
            float via = at + link->second;
            auto next = static_cast<std::size_t>(link->first);
            // Along a street the only way in is the one just taken: down it at once.
            while (lanes.alongStreet[next] && via < metres_[next]) {
                metres_[next] = via;
                settle(next);
                const auto& onward = lanes.links[static_cast<std::size_t>(lanes.first[next])];
                via += onward.second;
                next = static_cast<std::size_t>(onward.first);
            }
            // The walk can also end at a street waypoint already reached, as when a loop leads
            // back to the origin; that one needs no queue entry.
            if (lanes.alongStreet[next] || via >= metres_[next]) continue;
            metres_[next] = via;
            open_.emplace_back(via, static_cast<roads::WaypointId>(next));
            std::push_heap(open_.begin(), open_.end(), later);
        }
    }
    // A wanted waypoint still unsettled here reads more than `reach`: its best distance so far is
    // in the queue, whose nearest entry lies beyond the reach, or it is still infinite.
    return metres_;
}

}  // namespace cabbie::levels
