// A frame of the living city, headless on this one thread: the real city scene (its static
// colliders), 100 traffic cars on its lanes round a player driving the ring road, 30
// pedestrians walking their sidewalk loops with the walk clip, and the 10 scripted path cars
// on their own wheels with the movers (train, aeroplanes, balloon, jogger); game logic,
// animation and the physics step. Printed as the median and 90th percentile of the frame times, with the empty
// city (no traffic, nobody walking) as the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/RouteDriver.h"
#include "content/art/ArtKit.h"
#include "content/city/CityMovers.h"
#include "content/city/CityPathCars.h"
#include "content/city/CityPlan.h"
#include "content/city/CityScene.h"
#include "content/city/CityWalkers.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "packages/traffic/TrafficManager.h"

namespace {

using namespace cabbie;

const city::CityPlan& City() {
    static const city::CityPlan plan = city::CityPlan::Build();
    return plan;
}

constexpr double kFrame = 0.02;  // s: one physics step a frame
constexpr int kFrames = 1500;    // 30 s of city life measured

void BM_CityLifeFrame(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    const int walkers = static_cast<int>(state.range(1));
    EngineOptions options;
    options.seed = 5;
    options.logToStderr = false;
    Engine engine(options);
    art::ArtKit kit;
    const int pathCars = static_cast<int>(state.range(2));
    const city::CityScene scene = city::BuildCityScene(City(), kit);
    city::WalkerOptions people;
    people.count = walkers;
    if (walkers > 0) city::BuildCityWalkers(City(), kit, GameObject::Create("Pedestrians").transform(), people);
    if (pathCars > 0) {
        city::BuildCityMovers(City(), kit, scene);
        city::PathCarOptions scripted;
        scripted.count = pathCars;
        city::BuildPathCars(City(), kit, GameObject::Create("CityCars").transform(), scripted);
    }
    auto graph = std::make_shared<roads::RoadGraph>(City().graph);

    benchkit::RouteDriver driver(*graph);
    if (cars > 0) {
        auto& manager = GameObject::Create("Traffic").AddComponent<traffic::TrafficManager>();
        traffic::TrafficSettings settings;
        settings.poolSize = cars;
        manager.Configure(graph, {4, {}}, settings);
    }
    for (int i = 0; i < 300; ++i) {
        driver.Drive(kFrame);
        engine.Step(kFrame);
    }
    std::vector<double> frames;
    frames.reserve(kFrames);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        driver.Drive(kFrame);
        engine.Step(kFrame);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p90_ms"] = frames[frames.size() * 9 / 10];
}
BENCHMARK(BM_CityLifeFrame)
    ->Args({0, 0, 0})
    ->Args({100, 0, 0})
    ->Args({100, 30, 0})
    ->Args({100, 30, 10})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
