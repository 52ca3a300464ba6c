// Cost of one 20 ms physics step (the whole fixed step: the cars' controllers, their wheels
// and Bullet) with 1, 20 and 100 cars driving the streets of a 1 km x 1 km static city mesh.
// Goal: 100 cars within 2 ms per step on one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "content/testground/TestGround.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/vehicle/CarBuilder.h"
#include "packages/vehicle/ScriptedVehicleInput.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {
namespace {

constexpr double kStep = 0.02;  // s

void BM_PhysicsStep(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    EngineOptions options;
    options.seed = 1;
    options.logToStderr = false;
    Engine engine(options);
    const testground::CityOptions city;
    testground::BuildCity(city);
    ScriptedVehicleInput cruise;
    cruise.Hold({0.6f, 0.0f, 0.0f, 0.0f});
    // Cars in columns down the north-south streets, all heading north.
    const int streets = static_cast<int>(city.size / city.blockPitch) - 1;
    for (int i = 0; i < cars; ++i) {
        const float x = -city.size * 0.5f + city.blockPitch * static_cast<float>(i % streets + 1);
        const float z = -city.size * 0.5f + 40.0f + 30.0f * static_cast<float>(i / streets);
        VehicleController& car = BuildCar(CarMeasures{}, {x, 0.0f, z});
        car.SelectBehaviourPreset(3);
        car.maxspeed = 60.0f;
        car.StartEngine();
        car.SetInputSource(&cruise);
    }
    for (int i = 0; i < 50; ++i) engine.Step(kStep);  // settle on the springs, pull away

    double elapsed = 0.0;  // s of wall clock inside the measured steps
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kStep);
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perStep = elapsed * 1e6 / static_cast<double>(state.iterations());
    state.counters["us_per_step"] = perStep;
    state.counters["us_per_step_per_car"] = perStep / cars;
    state.counters["steps_per_s"] = 1e6 / perStep;
}

// 20 cars among `posts` static box colliders (street furniture under one parent): what the
// per-step check of static colliders costs.
void BM_StepWithStaticProps(benchmark::State& state) {
    const int posts = static_cast<int>(state.range(0));
    EngineOptions options;
    options.seed = 1;
    options.logToStderr = false;
    Engine engine(options);
    const testground::CityOptions city;
    testground::BuildCity(city);
    GameObject& furniture = GameObject::Create("Furniture");
    for (int i = 0; i < posts; ++i) {
        GameObject& post = GameObject::Create("Post", &furniture.transform());
        const float x = -city.size * 0.5f + city.blockPitch * static_cast<float>(i % 9 + 1) + 8.0f;
        post.transform().setLocalPosition({x, 1.0f, -490.0f + 980.0f * static_cast<float>(i) / posts});
        post.AddComponent<BoxCollider>(Vector3(0.3f, 2.0f, 0.3f));
    }
    ScriptedVehicleInput cruise;
    cruise.Hold({0.6f, 0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 20; ++i) {
        const float x = -city.size * 0.5f + city.blockPitch * static_cast<float>(i % 9 + 1);
        VehicleController& car = BuildCar(CarMeasures{}, {x, 0.0f, -460.0f + 30.0f * static_cast<float>(i / 9)});
        car.SelectBehaviourPreset(3);
        car.maxspeed = 60.0f;
        car.StartEngine();
        car.SetInputSource(&cruise);
    }
    for (int i = 0; i < 50; ++i) engine.Step(kStep);
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kStep);
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["us_per_step"] = elapsed * 1e6 / static_cast<double>(state.iterations());
}

BENCHMARK(BM_StepWithStaticProps)->Arg(0)->Arg(5000)->Iterations(500)->Unit(benchmark::kMicrosecond);

// 1000 steps: 20 s of driving, before the first cars reach the city's edge.
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(20)->Arg(100)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cabbie

BENCHMARK_MAIN();
