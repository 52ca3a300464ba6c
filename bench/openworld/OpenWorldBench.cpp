// One frame of the open world headless: the full crowd of 8 pedestrians walking the pavements,
// 20 traffic cars and the player running down the street, so game logic, physics and the
// navigation crowd together, at the game's 1/60 s frame. The median frame is printed in ms;
// the release build gives the figure to quote.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "content/openworld/OpenWorldScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Presentation.h"
#include "game/openworld/AiSpawner.h"
#include "packages/traffic/TrafficManager.h"

namespace cabbie {
namespace {

struct OpenWorld {
    std::unique_ptr<Engine> engine;
    OpenWorld() {
        EngineOptions o;
        o.logToStderr = false;
        o.seed = 7;
        engine = std::make_unique<Engine>(o);
        PresentationOptions p;
        p.headless = true;
        AddPresentation(*engine, p);
        RegisterGameScenes(engine->Scenes());
        SceneManager::LoadScene(openworld::kOpenWorldSceneIndex);
        // The crowd fills in 16 s or so; the player walks off once it stands.
        for (int i = 0; i < 60 * 25; ++i) engine->Step(1.0 / 60.0);
        Input::SetVirtualAxis("Vertical", 1.0f);
        for (int i = 0; i < 60; ++i) engine->Step(1.0 / 60.0);
    }
};

void BM_OpenWorldFrame(benchmark::State& state) {
    static OpenWorld world;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.engine->Step(1.0 / 60.0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    const auto* traffic = FindObjectOfType<traffic::TrafficManager>();
    state.counters["median_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["pedestrians"] = static_cast<double>(FindObjectsOfType<NavMeshAgent>().size());
    state.counters["traffic_cars"] = traffic ? traffic->drivingCount() : 0;
    std::printf("open world frame: median %.3f ms over %zu frames, %zu pedestrians, %d traffic cars\n",
                ms.empty() ? 0.0 : ms[ms.size() / 2], ms.size(), FindObjectsOfType<NavMeshAgent>().size(),
                traffic ? traffic->drivingCount() : 0);
}
BENCHMARK(BM_OpenWorldFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace cabbie

BENCHMARK_MAIN();
