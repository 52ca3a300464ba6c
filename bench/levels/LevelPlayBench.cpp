// Whole levels played by the autopilot headless in the city with traffic, on this one thread:
// simulated seconds per wall second and per CPU second of the thread (the level's load
// included), the game time the level took, and the peak memory of the run. Each level at the
// frame times a headless run may use:
// 1/60 s (the window's pace), 1/50 s (one fixed step per frame) and 1/30 s (the scenario
// tests' pace: one or two fixed steps per frame). Stunt courses are driven by their input
// recordings (tests/data/stunt) at the recordings' own 1/30 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench/support/HeadlessLevel.h"
#include "content/autopilot/LevelAutopilot.h"
#include "content/levels/MainScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/level/GameManager.h"
#include "game/store/PlayerPrefManager.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/scenarios/StuntDrive.h"

namespace {

// The peak resident memory since the last ResetPeakMemory, in MB (Linux: VmHWM).
void ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}
double PeakMemoryMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// CPU time of this thread: on a shared machine the wall clock also counts the time other
// processes had the core.

struct Played {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    bool finished = false;
};

Played PlayLevel(int mode, int level, double frameTime) {
    cabbie::Engine engine(cabbie::benchkit::HeadlessOptions());
    cabbie::benchkit::PrepareHeadlessLevel(engine, mode, level);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cabbie::benchkit::ThreadCpuSeconds();
    cabbie::SceneManager::LoadScene(cabbie::levels::kMainScene);
    // Until the payout is on screen, or 15 minutes of game time.
    cabbie::Ref<cabbie::LevelAutopilot> pilot;
    Played p;
    const int frames = static_cast<int>(900.0 / frameTime);
    for (int frame = 0; frame < frames && !p.finished; ++frame) {
        engine.Step(frameTime);
        if (!pilot) pilot = cabbie::FindObjectOfType<cabbie::LevelAutopilot>();
        p.finished = pilot && pilot->finished();
    }
    p.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    p.cpuSeconds = cabbie::benchkit::ThreadCpuSeconds() - cpuStart;
    p.gameSeconds = engine.GetClock().time;
    return p;
}

// Arguments: mode (0 Career, 1 Job), level, frames per second of the fixed frame time.
void BM_AutopilotLevel(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    const double frameTime = 1.0 / static_cast<double>(state.range(2));
    double simulated = 0.0, wall = 0.0, cpu = 0.0, peak = 0.0;
    bool allFinished = true;
    for (auto _ : state) {
        ResetPeakMemory();
        const Played p = PlayLevel(mode, level, frameTime);
        simulated += p.gameSeconds;
        wall += p.wallSeconds;
        cpu += p.cpuSeconds;
        allFinished = allFinished && p.finished;
        peak = std::max(peak, PeakMemoryMB());
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["sim_s_per_cpu_s"] = simulated / cpu;
    state.counters["game_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = peak;
    state.counters["finished"] = allFinished ? 1.0 : 0.0;
    state.SetLabel(std::string(mode == 0 ? "Career " : "Job ") + std::to_string(level) + " at 1/" +
                   std::to_string(state.range(2)) + " s");
}

// One stunt course replayed from the spawn to the finish.
Played ReplayStuntCourse(int course) {
    cabbie::Engine engine(cabbie::benchkit::HeadlessOptions());
    cabbie::benchkit::PrepareHeadlessLevel(engine, 4, 0);
    cabbie::PlayerPrefManager::SetLevelStunt(course);
    cabbie::Prefs::SetInt(cabbie::PrefKeys::LevelDoneStunt, course);
    cabbie::Prefs::SetInt(cabbie::PrefKeys::DrivingTest, 2);
    cabbie::scenarios::ReplayInput replay(cabbie::scenarios::LoadRecording(cabbie::scenarios::StuntRecordingPath(course)));
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cabbie::benchkit::ThreadCpuSeconds();
    cabbie::SceneManager::LoadScene(cabbie::levels::kMainScene);
    Played p;
    constexpr double kFrame = 1.0 / 30.0;
    for (int frame = 0; frame < static_cast<int>(200.0 / kFrame) && !p.finished; ++frame) {
        engine.Step(kFrame);
        cabbie::GameManager* gm = cabbie::GameManager::Instance.get();
        if (!gm || !gm->PlayerCar) continue;
        if (auto* car = gm->PlayerCar->GetComponent<cabbie::VehicleController>()) car->SetInputSource(&replay);
        p.finished = gm->levelEnded();
    }
    p.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    p.cpuSeconds = cabbie::benchkit::ThreadCpuSeconds() - cpuStart;
    p.gameSeconds = engine.GetClock().time;
    return p;
}

void BM_StuntCourse(benchmark::State& state) {
    const int course = static_cast<int>(state.range(0));
    double simulated = 0.0, wall = 0.0, cpu = 0.0, peak = 0.0;
    bool allFinished = true;
    for (auto _ : state) {
        ResetPeakMemory();
        const Played p = ReplayStuntCourse(course);
        simulated += p.gameSeconds;
        wall += p.wallSeconds;
        cpu += p.cpuSeconds;
        allFinished = allFinished && p.finished;
        peak = std::max(peak, PeakMemoryMB());
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["sim_s_per_cpu_s"] = simulated / cpu;
    state.counters["game_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = peak;
    state.counters["finished"] = allFinished ? 1.0 : 0.0;
    state.SetLabel("Stunt course " + std::to_string(course + 1) + " at 1/30 s");
}

BENCHMARK(BM_StuntCourse)->ArgName("course")->Arg(0)->Arg(19)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK(BM_AutopilotLevel)
    ->ArgNames({"mode", "level", "fps"})
    ->ArgsProduct({{0}, {0, 5, 19}, {60, 50, 30}})
    ->ArgsProduct({{1}, {20}, {60, 50, 30}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
