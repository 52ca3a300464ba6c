// The taxi driven by the autopilot over a ride of about 1 km across the real city, headless:
// how many seconds of game time one second of wall time simulates (city physics, the car's
// wheels, the autopilot's rays and steering, the engine's frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "content/autopilot/CityTrips.h"
#include "engine/core/Engine.h"

namespace {

using namespace cabbie;

constexpr double kFrame = 0.02;  // s, the headless fixed frame

const city::CityPlan& City() {
    static const city::CityPlan plan = city::CityPlan::Build();
    return plan;
}

void BM_DriveOneKilometre(benchmark::State& state) {
    const auto trip = autopilot::FindTrip(City(), 2, 1000.0f, 200.0f);
    if (!trip) {
        state.SkipWithError("no 1 km ride from the spawn");
        return;
    }
    double simulated = 0.0, metres = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        art::ArtKit kit;
        city::BuildCityScene(City(), kit);
        autopilot::CityDriver d = autopilot::StartTrip(City(), kit, *trip);
        engine->Step(kFrame);
        state.ResumeTiming();
        double seconds = 0.0;
        while (!d.driver->arrived() && seconds < 400.0) {
            engine->Step(kFrame);
            seconds += kFrame;
        }
        state.PauseTiming();
        simulated += seconds;
        metres += trip->route.length;
        engine.reset();  // the city's teardown is not part of the drive
        state.ResumeTiming();
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["route_m"] = metres / static_cast<double>(state.iterations());
    state.counters["ride_s"] = simulated / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DriveOneKilometre)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
