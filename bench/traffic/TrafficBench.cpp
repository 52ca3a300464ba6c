// A frame of city traffic: 60 and 150 cars driving the real city's lanes round a player who
// drives along a road, with the physics step (kinematic car bodies and their look-ahead rays)
// included. The empty city is the baseline.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/RouteDriver.h"
#include "content/city/CityPlan.h"
#include "engine/core/Engine.h"
#include "packages/traffic/TrafficManager.h"

namespace {

using namespace cabbie;

const std::shared_ptr<roads::RoadGraph>& CityGraph() {
    static const auto graph = std::make_shared<roads::RoadGraph>(city::CityPlan::Build().graph);
    return graph;
}

constexpr double kFrame = 0.02;  // s: one physics step a frame

void BM_TrafficFrame(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    EngineOptions options;
    options.seed = 5;
    options.logToStderr = false;
    Engine engine(options);
    benchkit::RouteDriver driver(*CityGraph());
    traffic::TrafficManager* manager = nullptr;
    if (cars > 0) {
        manager = &GameObject::Create("Traffic").AddComponent<traffic::TrafficManager>();
        traffic::TrafficSettings settings;
        settings.poolSize = cars;
        manager->Configure(CityGraph(), {4, {}}, settings);
    }
    for (int i = 0; i < 300; ++i) {
        driver.Drive(kFrame);
        engine.Step(kFrame);
    }
    for (auto _ : state) {
        driver.Drive(kFrame);
        engine.Step(kFrame);
    }
    // How freely the traffic flows at the end: a jam would show here before in the timings.
    float speeds = 0.0f;
    int standing = 0;
    const int driving = manager ? manager->drivingCount() : 0;
    for (int i = 0; manager && i < manager->poolCapacity(); ++i) {
        if (!manager->Path(i)) continue;
        speeds += manager->Speed(i);
        standing += manager->Speed(i) < 0.2f ? 1 : 0;
    }
    const float meanKmh = driving > 0 ? 3.6f * speeds / static_cast<float>(driving) : 0.0f;
    state.SetLabel(std::to_string(driving) + " driving, " + std::to_string(standing) +
                   " standing, mean " + std::to_string(static_cast<int>(meanKmh)) + " km/h");
}
// A fixed count of frames: every repetition measures the same 30 s of the same drive.
BENCHMARK(BM_TrafficFrame)->Arg(0)->Arg(60)->Arg(150)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
