// What loading a level costs, whole and in its parts: the level plan over the city's roads,
// each game sound's synthesis, and the load of "Main" with the city headless (until the first
// frame of the level runs), in CPU seconds of this thread.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/HeadlessLevel.h"
#include "content/art/ArtKit.h"
#include "content/city/CityPlan.h"
#include "content/city/CityScene.h"
#include "content/levels/LevelPlan.h"
#include "content/levels/MainScene.h"
#include "content/sound/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Presentation.h"
#include "game/level/GameManager.h"

namespace {


void BM_CityPlan(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(cabbie::city::CityPlan::Build());
}
BENCHMARK(BM_CityPlan)->Unit(benchmark::kMillisecond);

void BM_PlanLevels(benchmark::State& state) {
    const cabbie::city::CityPlan city = cabbie::city::CityPlan::Build();
    for (auto _ : state) benchmark::DoNotOptimize(cabbie::levels::PlanLevels(city));
}
BENCHMARK(BM_PlanLevels)->Unit(benchmark::kMillisecond);

// The city's scene objects made from its plan (the objects awake, so the colliders are in the
// physics world), in an engine of their own.
void BM_CityScene(benchmark::State& state) {
    const cabbie::city::CityPlan city = cabbie::city::CityPlan::Build();
    const cabbie::art::ArtKit kit;
    for (auto _ : state) {
        state.PauseTiming();
        {
            cabbie::EngineOptions o;
            o.logToStderr = false;
            cabbie::Engine engine(o);
            cabbie::PresentationOptions presentation;
            presentation.headless = true;
            cabbie::AddPresentation(engine, presentation);
            state.ResumeTiming();
            benchmark::DoNotOptimize(cabbie::city::BuildCityScene(city, kit));
            engine.Step(1.0 / 60.0);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CityScene)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SynthesiseSound(benchmark::State& state) {
    const auto sound = cabbie::kAllGameSounds[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(cabbie::SynthesiseSound(sound));
    state.SetLabel(std::string(cabbie::GameSoundName(sound)));
}
BENCHMARK(BM_SynthesiseSound)->DenseRange(0, static_cast<int>(cabbie::kAllGameSounds.size()) - 1)->Unit(benchmark::kMillisecond);

// From asking for "Main" to the end of the first frame with the level and the city in place,
// with the modules `cabbie --headless` runs; the engine's own start and end are left out.
void BM_LoadLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double cpu = 0.0;
    int frames = 0;
    for (auto _ : state) {
        cabbie::Engine engine(cabbie::benchkit::HeadlessOptions());
        cabbie::benchkit::PrepareHeadlessLevel(engine, level < 20 ? 0 : 1, level);
        const double start = cabbie::benchkit::ThreadCpuSeconds();
        cabbie::SceneManager::LoadScene(cabbie::levels::kMainScene);
        int frame = 0;
        for (; frame < 60 && !(cabbie::GameManager::Instance.get() && cabbie::GameObject::Find("City")); ++frame)
            engine.Step(1.0 / 60.0);
        engine.Step(1.0 / 60.0);
        cpu += cabbie::benchkit::ThreadCpuSeconds() - start;
        frames += frame + 1;
        if (!cabbie::GameObject::Find("City")) state.SkipWithError("the city never came");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_cpu_ms"] = 1000.0 * cpu / n;
    state.counters["frames"] = frames / n;
}
BENCHMARK(BM_LoadLevel)->ArgName("level")->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

// A load after the first in the same process (the player goes back for another level): what
// the engine keeps from the first load, the city surface's triangle tree among it, counts.
void BM_LoadLevelAgain(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    cabbie::Engine engine(cabbie::benchkit::HeadlessOptions());
    cabbie::benchkit::PrepareHeadlessLevel(engine, level < 20 ? 0 : 1, level);
    // Steps until a city other than `old` stands, as the load's end.
    auto loadOnce = [&](const cabbie::GameObject* old) {
        cabbie::SceneManager::LoadScene(cabbie::levels::kMainScene);
        for (int frame = 0; frame < 60; ++frame) {
            engine.Step(1.0 / 60.0);
            const cabbie::GameObject* city = cabbie::GameObject::Find("City");
            if (cabbie::GameManager::Instance.get() && city && city != old) break;
        }
        engine.Step(1.0 / 60.0);
        return cabbie::GameObject::Find("City");
    };
    const cabbie::GameObject* city = loadOnce(nullptr);
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = cabbie::benchkit::ThreadCpuSeconds();
        const cabbie::GameObject* next = loadOnce(city);
        cpu += cabbie::benchkit::ThreadCpuSeconds() - start;
        if (!next || next == city) state.SkipWithError("the city never came again");
        city = next;
    }
    state.counters["load_cpu_ms"] = 1000.0 * cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadLevelAgain)->ArgName("level")->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
