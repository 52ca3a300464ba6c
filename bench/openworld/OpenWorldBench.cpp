// One frame of the open world headless: the full crowd of 8 pedestrians walking the pavements,
// 20 traffic cars and the player running down the street, so game logic, physics and the
// navigation crowd together, at the game's 1/60 s frame. Then the same world with the player
// in a car taken from the car park, driving round, while two provoked pedestrians run after
// it: the car's wheels and the fight on top. The median frames are printed in ms, and their
// ratio; the release build gives the figures to quote.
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
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/CarComponents.h"
#include "game/openworld/DriveVehicle.h"
#include "game/openworld/Fight.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/VehicleControl.h"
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

OpenWorld& World() {
    static OpenWorld world;
    return world;
}

double onFootMedian = 0.0;  // ms, for the ratio of the second run

double Median(std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0.0 : ms[ms.size() / 2];
}

void BM_OpenWorldFrame(benchmark::State& state) {
    OpenWorld& world = World();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.engine->Step(1.0 / 60.0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    onFootMedian = Median(ms);
    const auto* traffic = FindObjectOfType<traffic::TrafficManager>();
    state.counters["median_ms"] = onFootMedian;
    state.counters["pedestrians"] = static_cast<double>(FindObjectsOfType<NavMeshAgent>().size());
    state.counters["traffic_cars"] = traffic ? traffic->drivingCount() : 0;
    std::printf("open world frame: median %.3f ms over %zu frames, %zu pedestrians, %d traffic cars\n",
                onFootMedian, ms.size(), FindObjectsOfType<NavMeshAgent>().size(),
                traffic ? traffic->drivingCount() : 0);
}
BENCHMARK(BM_OpenWorldFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_OpenWorldDrivingAndFight(benchmark::State& state) {
    OpenWorld& world = World();
    Engine& engine = *world.engine;
    openworld::AiSpawner* spawner = openworld::AiSpawner::instance.get();
    openworld::GameControl* control = openworld::GameControl::manager.get();
    if (!spawner || !control) {
        state.SkipWithError("no open world");
        return;
    }
    Transform& player = *spawner->player;
    Input::SetVirtualAxis("Vertical", 0.0f);
    // A drivable car of the first traffic kind brought to where the player runs, and the player
    // into it through the touch layout's request.
    if (spawner->vehicleTemplates.empty()) {
        state.SkipWithError("no drivable cars");
        return;
    }
    GameObject& taken = Instantiate(spawner->vehicleTemplates[0], player.position() + player.forward() * 4.0f, player.rotation());
    engine.Step(1.0 / 60.0);
    const auto* nearest = taken.GetComponent<openworld::CarComponents>();
    if (!nearest) {
        state.SkipWithError("no car");
        return;
    }
    player.SetPositionAndRotation(nearest->handleTrigger->position(), nearest->handleTrigger->rotation());
    control->controlMode = openworld::ControlMode::touch;
    openworld::GameControl::driving = true;
    const auto* figure = player.gameObject().GetComponent<openworld::DriveVehicle>();
    for (int i = 0; i < 60 * 8 && figure->playerCarStatus != openworld::PlayerCarStatus::Sit; ++i) engine.Step(1.0 / 60.0);
    // Two passers-by provoked: they chase the car while it drives round.
    int fighters = 0;
    for (auto* fight : FindObjectsOfType<openworld::Fight>())
        if (fighters < 2) {
            fight->transform().setPosition(player.position() + Vector3(3.0f + 2.0f * static_cast<float>(fighters), 0.0f, 3.0f));
            fight->ReadyForFight();
            ++fighters;
        }
    openworld::GameControl::accelFwd = 1.0f;
    // Runs of 4 s down the street from where the car stood, weaving a little; each run starts
    // again from there, so the car is always under way rather than stopped against a wall.
    Transform& carRoot = taken.transform();
    const Vector3 runFrom = carRoot.position();
    const Quaternion runHeading = carRoot.rotation();
    auto* carBody = taken.GetComponent<Rigidbody>();
    const auto* carControl = taken.GetComponent<openworld::VehicleControl>();
    std::vector<double> ms;
    double speedSum = 0.0;
    int frame = 0;
    for (auto _ : state) {
        if (frame % 240 == 0 && carBody) {
            carRoot.SetPositionAndRotation(runFrom, runHeading);
            carBody->setVelocity(Vector3(0.0f));
            carBody->setAngularVelocity(Vector3(0.0f));
        }
        openworld::GameControl::steerAmount = (frame++ / 60) % 2 ? 0.15f : -0.15f;
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step(1.0 / 60.0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (carControl) speedSum += carControl->speed;
    }
    const double median = Median(ms);
    const double meanKmh = ms.empty() ? 0.0 : speedSum / static_cast<double>(ms.size());
    state.counters["median_ms"] = median;
    state.counters["fighters"] = fighters;
    state.counters["mean_kmh"] = meanKmh;
    std::printf("open world driving with a fight: median %.3f ms over %zu frames (%.2fx on foot), car at %.0f km/h on "
                "average, seated %s, %d fighters\n",
                median, ms.size(), onFootMedian > 0.0 ? median / onFootMedian : 0.0,
                meanKmh, figure->playerCarStatus == openworld::PlayerCarStatus::Sit ? "yes" : "no", fighters);
}
BENCHMARK(BM_OpenWorldDrivingAndFight)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace cabbie

BENCHMARK_MAIN();
