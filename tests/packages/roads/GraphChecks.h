#pragma once
// Independent checks of a road graph used by the road and city suites: reachability by plain
// breadth-first search and shortest distance by plain Dijkstra, written without the graph's
// own route search so they can catch its faults.
#include <limits>
#include <queue>
#include <vector>

#include "packages/roads/RoadGraph.h"

namespace cabbie::testkit {

// Waypoints reached from `from` along enabled waypoints (forward, or backward on reversed links).
inline std::vector<char> Reached(const roads::RoadGraph& g, int from, bool backward) {
    std::vector<std::vector<int>> reverse;
    if (backward) {
        reverse.resize(g.size());
        for (int i = 0; i < g.size(); ++i)
            for (int n : g.successors(i)) reverse[n].push_back(i);
    }
    std::vector<char> seen(g.size(), 0);
    std::vector<int> stack{from};
    seen[from] = 1;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        const auto next = backward ? std::span<const int>(reverse[at]) : g.successors(at);
        for (int n : next)
            if (!seen[n] && g.IsEnabled(n)) {
                seen[n] = 1;
                stack.push_back(n);
            }
    }
    return seen;
}

// Enabled waypoints (of those `counted`) that are not mutually reachable with `root`.
template <class Counted>
std::vector<int> NotStronglyConnected(const roads::RoadGraph& g, int root, Counted counted) {
    const auto fwd = Reached(g, root, false), bwd = Reached(g, root, true);
    std::vector<int> missing;
    for (int i = 0; i < g.size(); ++i)
        if (g.IsEnabled(i) && counted(i) && !(fwd[i] && bwd[i])) missing.push_back(i);
    return missing;
}

inline float DijkstraDistance(const roads::RoadGraph& g, int from, int to) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> dist(g.size(), inf);
    using E = std::pair<float, int>;
    std::priority_queue<E, std::vector<E>, std::greater<>> q;
    if (!g.IsEnabled(from) || !g.IsEnabled(to)) return inf;
    dist[from] = 0;
    q.emplace(0.0f, from);
    while (!q.empty()) {
        auto [d, at] = q.top();
        q.pop();
        if (d > dist[at]) continue;
        if (at == to) return d;
        for (int n : g.successors(at)) {
            if (!g.IsEnabled(n)) continue;
            const float nd = d + glm::length(g.waypoint(n).position - g.waypoint(at).position);
            if (nd < dist[n]) {
                dist[n] = nd;
                q.emplace(nd, n);
            }
        }
    }
    return inf;
}

}  // namespace cabbie::testkit
