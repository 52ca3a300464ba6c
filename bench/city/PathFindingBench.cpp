// Cost of one path query, the fast search against the game's first search (plain open list
// scanned linearly, linear "contains", hash-set closed list, run until the open list is empty),
// on a 256 x 256 grid with a quarter of its cells blocked at random and on a 281 x 209 maze
// with loops. Before timing, every query is run both ways and the paths compared. At the end
// the median time per query of each and their ratio are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/city/PathFinding.h"
#include "tests/game/city/CityGrids.h"
#include "tests/game/city/LiteralPathSearch.h"

namespace cabbie {
namespace {

using testkit::GridLayout;

constexpr int kQueries = 64;

EngineOptions Quiet() {
    EngineOptions o;
    o.seed = 1;
    o.logToStderr = false;
    return o;
}

struct Query {
    Vector3 from;
    Vector3 to;
};

GridLayout LayoutFor(int scenario) {
    return scenario == 0 ? testkit::RandomLayout(256, 256, 0.25, 7u)
                         : testkit::MazeLayout(281, 209, 0.1, 7u);
}

const char* NameOf(int scenario) { return scenario == 0 ? "random256" : "maze281x209"; }

// Pairs of free cells drawn at random, the same for every run.
std::vector<Query> QueriesFor(const GridLayout& layout) {
    std::mt19937 rng(99u);
    const auto freeCell = [&] {
        for (;;) {
            const int x = testkit::Below(rng, layout.sizeX);
            const int y = testkit::Below(rng, layout.sizeY);
            if (!layout.Blocked(x, y)) return testkit::CellCentre(layout, x, y);
        }
    };
    std::vector<Query> queries;
    for (int i = 0; i < kQueries; ++i) queries.push_back({freeCell(), freeCell()});
    return queries;
}

struct Scenario {
    Engine engine{Quiet()};
    GridLayout layout;
    std::vector<Query> queries;
    Grid* grid = nullptr;
    PathFinding* finder = nullptr;

    explicit Scenario(int which) : layout(LayoutFor(which)), queries(QueriesFor(layout)) {
        grid = &testkit::BuildGrid(layout);
        finder = &grid->gameObject().AddComponent<PathFinding>();
    }
};

void BM_FastSearch(benchmark::State& state) {
    Scenario s(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = s.queries[i++ % s.queries.size()];
        benchmark::DoNotOptimize(s.finder->FindPath(q.from, q.to));
    }
    state.SetLabel(NameOf(static_cast<int>(state.range(0))));
}

void BM_LiteralSearch(benchmark::State& state) {
    Scenario s(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = s.queries[i++ % s.queries.size()];
        benchmark::DoNotOptimize(testkit::LiteralFindPath(*s.grid, q.from, q.to));
    }
    state.SetLabel(NameOf(static_cast<int>(state.range(0))));
}

// Whole rounds of every query, so each repetition times the same mix.
BENCHMARK(BM_FastSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(kQueries * 40);
BENCHMARK(BM_LiteralSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(kQueries);

void CheckSamePaths() {
    for (int which = 0; which < 2; ++which) {
        Scenario s(which);
        int same = 0;
        int found = 0;
        for (const Query& q : s.queries) {
            const auto expected = testkit::LiteralFindPath(*s.grid, q.from, q.to);
            const bool got = s.finder->FindPath(q.from, q.to);
            if (got) ++found;
            if (got == expected.has_value() && (!got || s.grid->finalPath == *expected)) ++same;
        }
        std::printf("%s: %d of %d queries give identical paths (%d found a path)\n",
                    NameOf(which), same, kQueries, found);
    }
}

// Keeps the median time of each benchmark to print the ratios once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that piped figures stay plain text.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median" || run.run_type == Run::RT_Iteration)
                medians_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    void PrintRatios() const {
        for (int which = 0; which < 2; ++which) {
            const std::string arg = std::to_string(which);
            const auto fast = medians_.find("BM_FastSearch/" + arg + "/iterations:" + std::to_string(kQueries * 40));
            const auto literal = medians_.find("BM_LiteralSearch/" + arg + "/iterations:" + std::to_string(kQueries));
            if (fast == medians_.end() || literal == medians_.end()) continue;
            std::printf("%s: fast %.1f us/query, literal %.1f us/query, %.1fx faster\n", NameOf(which),
                        fast->second, literal->second, literal->second / fast->second);
        }
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace cabbie

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    cabbie::CheckSamePaths();
    cabbie::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
