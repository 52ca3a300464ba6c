// Route and nearest-waypoint queries on the real city, against plain references (Dijkstra
// without a heuristic, a scan of every waypoint) measured in the same run.
#include <benchmark/benchmark.h>

#include <limits>
#include <queue>
#include <random>

#include "bench/support/RatioReporter.h"
#include "content/city/CityPlan.h"

namespace {

using cabbie::Vector3;
using cabbie::city::CityPlan;
using cabbie::roads::RoadGraph;

// Built on the first call and kept for the whole run, so every benchmark here queries the same
// plan. Code that times a query must not be the first caller, or the build would land in its
// figures.
const CityPlan& City() {
    static const CityPlan plan = CityPlan::Build();
    return plan;
}

// The fixed seed gives BM_RouteAcrossCity and its Dijkstra reference the same trips in the same
// order, without which their ratio would mean little. The distribution includes both ends, hence
// size() - 1. A pair may name the same waypoint twice.
std::vector<std::pair<int, int>> Pairs(int n) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> pick(0, City().graph.size() - 1);
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < n; ++i) pairs.emplace_back(pick(rng), pick(rng));
    return pairs;
}

// Seeded like Pairs, so the grid look-up and the full scan answer the same questions. Points lie
// at height 0 anywhere in the city square, not just on roads.
std::vector<Vector3> Points(int n) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coord(-CityPlan::kHalfSize, CityPlan::kHalfSize);
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i) points.push_back({coord(rng), 0.0f, coord(rng)});
    return points;
}

// Returns the length of the shortest route in straight-line waypoint distances, or -1 if `to`
// can't be reached. It keeps no predecessors, so it yields no path.
float Dijkstra(const RoadGraph& g, int from, int to) {
    std::vector<float> dist(g.size(), std::numeric_limits<float>::infinity());
    using E = std::pair<float, int>;
    // std::greater turns the queue into a min-heap, so the nearest open waypoint comes out first.
    std::priority_queue<E, std::vector<E>, std::greater<>> q;
    dist[from] = 0.0f;
    q.emplace(0.0f, from);
    while (!q.empty()) {
        auto [d, at] = q.top();
        q.pop();
        // A distance is final only when its waypoint is popped; returning as soon as `to` is first
        // seen could give a longer route.
        if (at == to) return d;
        // The queue can't lower an entry, so a better distance is pushed as a second one. A
        // waypoint queued at 30 and then at 20 is expanded at 20, and the 30 is dropped here.
        if (d > dist[at]) continue;
        for (int n : g.successors(at)) {
            const float nd = d + glm::length(g.waypoint(n).position - g.waypoint(at).position);
            if (nd < dist[n]) dist[n] = nd, q.emplace(nd, n);
        }
    }
    return -1.0f;
}

void BM_RouteAcrossCity(benchmark::State& state) {
    const auto pairs = Pairs(512);
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps, so iteration 512 starts again at pair 0.
        const auto& [a, b] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(City().graph.FindRoute(a, b));
    }
    state.counters["waypoints"] = City().graph.size();
}
BENCHMARK(BM_RouteAcrossCity)->Unit(benchmark::kMicrosecond);

void BM_RouteDijkstraReference(benchmark::State& state) {
    const auto pairs = Pairs(512);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(Dijkstra(City().graph, a, b));
    }
}
BENCHMARK(BM_RouteDijkstraReference)->Unit(benchmark::kMicrosecond);

void BM_NearestWaypoint(benchmark::State& state) {
    const auto points = Points(1024);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(City().graph.Nearest(points[i++ % points.size()]));
}
BENCHMARK(BM_NearestWaypoint)->Unit(benchmark::kNanosecond);

void BM_NearestScanReference(benchmark::State& state) {
    const auto points = Points(1024);
    const RoadGraph& g = City().graph;
    std::size_t i = 0;
    for (auto _ : state) {
        const Vector3 q = points[i++ % points.size()];
        int best = -1;
        float bestD = 1e30f;
        for (int w = 0; w < g.size(); ++w) {
            const Vector3 d = g.waypoint(w).position - q;
            const float d2 = glm::dot(d, d);
            // Squared distances order the same way as distances and save the root. The enabled
            // check comes second, so it runs only for waypoints that would beat the best so far.
            if (d2 < bestD && g.IsEnabled(w)) bestD = d2, best = w;
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_NearestScanReference)->Unit(benchmark::kNanosecond);

void BM_BuildCityPlan(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CityPlan::Build());
}
BENCHMARK(BM_BuildCityPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    City();  // built once before timing starts
    // Names must match the registered ones exactly, ours first: a ratio below 1 means ours is
    // faster. A pair is left out if either side didn't run.
    cabbie::bench::RatioReporter reporter({
        {"BM_RouteAcrossCity", "BM_RouteDijkstraReference", "route search, A* / plain Dijkstra"},
        {"BM_NearestWaypoint", "BM_NearestScanReference", "nearest waypoint, grid / full scan"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
