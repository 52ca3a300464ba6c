// A whole Career level played by the autopilot headless in the city with traffic: simulated
// seconds per wall second, and the process's peak memory.
#include <sys/resource.h>

#include <chrono>

#include "bench/support/RatioReporter.h"
#include "content/autopilot/LevelAutopilot.h"
#include "content/levels/MainScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/level/GameManager.h"
#include "game/store/PrefKeys.h"

namespace {

void BM_AutopilotCareerLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        cabbie::EngineOptions o;
        o.seed = 7;
        o.logToStderr = false;
        cabbie::Engine engine(o);
        cabbie::Prefs::SetInt(cabbie::PrefKeys::Mode, 0);
        cabbie::Prefs::SetInt(cabbie::PrefKeys::Level, level);
        cabbie::levels::RegisterLevelScenes(engine.Scenes(), {true});
        cabbie::SceneManager::LoadScene(cabbie::levels::kMainScene);
        const auto start = std::chrono::steady_clock::now();
        // Until the payout is on screen, or 15 minutes of game time.
        cabbie::Ref<cabbie::LevelAutopilot> pilot;
        for (int frame = 0; frame < 60 * 900; ++frame) {
            engine.Step(1.0 / 60.0);
            if (!pilot) pilot = cabbie::FindObjectOfType<cabbie::LevelAutopilot>();
            if (pilot && pilot->finished()) break;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += engine.GetClock().time;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["game_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(BM_AutopilotCareerLevel)->Arg(0)->Arg(5)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
