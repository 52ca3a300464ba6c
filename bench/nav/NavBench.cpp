// What the navigation costs on the city: gathering the triangles of its static colliders,
// building the mesh from them, reading it back from its cache file, and one fixed step of a
// crowd of 30 pedestrians walking between random pavement points. Release build for figures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "content/art/ArtKit.h"
#include "content/city/CityPlan.h"
#include "content/city/CityScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Presentation.h"

namespace cabbie {
namespace {

// The city in an engine of its own, headless.
struct City {
    std::unique_ptr<Engine> engine;
    NavGeometry geometry;
    GameObject* root = nullptr;
    City() {
        EngineOptions o;
        o.logToStderr = false;
        o.seed = 3;
        engine = std::make_unique<Engine>(o);
        PresentationOptions presentation;
        presentation.headless = true;
        AddPresentation(*engine, presentation);
        static const city::CityPlan plan = city::CityPlan::Build();
        const art::ArtKit kit;
        const city::CityScene scene = city::BuildCityScene(plan, kit);
        engine->Step(1.0 / 60.0);
        root = scene.root;
        // Buildings and trees are boxes: solid, never ground. The surfaces are walkable.
        geometry = NavGeometry::FromColliders(*scene.root, [](const Collider& c) {
            return dynamic_cast<const BoxCollider*>(&c) ? kNavNotWalkable : kNavWalkable;
        });
    }
};

// 38 m tiles: the 1.6 km city in under 2^13 tile slots, leaving 512 polygons a tile.
NavMeshSettings CitySettings() {
    NavMeshSettings s;
    s.tileSize = 128;
    s.maxLayersPerTile = 2;
    return s;
}

City& TheCity() {
    static City city;
    return city;
}

void BM_GatherCityTriangles(benchmark::State& state) {
    City& city = TheCity();
    for (auto _ : state) benchmark::DoNotOptimize(NavGeometry::FromColliders(*city.root, nullptr));
    state.counters["triangles"] = static_cast<double>(city.geometry.triangleCount());
}
BENCHMARK(BM_GatherCityTriangles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildCityNavMesh(benchmark::State& state) {
    City& city = TheCity();
    int polys = 0, tiles = 0;
    for (auto _ : state) {
        auto mesh = NavMesh::Build(city.geometry, CitySettings());
        polys = mesh ? mesh->polygonCount() : 0;
        tiles = mesh ? mesh->tileCount() : 0;
    }
    const auto [lo, hi] = city.geometry.Bounds();
    state.counters["size_x_m"] = hi.x - lo.x;
    state.counters["size_z_m"] = hi.z - lo.z;
    state.counters["polygons"] = polys;
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_BuildCityNavMesh)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LoadCityNavMeshFromCache(benchmark::State& state) {
    City& city = TheCity();
    const auto file = std::filesystem::temp_directory_path() / "cabbie_bench_navmesh.bin";
    NavMesh::BuildOrLoad(city.geometry, CitySettings(), file);
    const std::uint64_t key = NavMesh::CacheKey(city.geometry, CitySettings());
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Load(file, key));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadCityNavMeshFromCache)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Crowd30Step(benchmark::State& state) {
    City& city = TheCity();
    NavWorld& nav = NavWorld::Current();
    if (!nav.navMesh()) nav.SetNavMesh(NavMesh::Build(city.geometry, CitySettings()));
    RandomGenerator rng(11);
    std::vector<NavMeshAgent*> agents;
    const Vector3 centre(0.0f, 0.0f, 0.0f);
    for (int tries = 0; tries < 300 && agents.size() < 30; ++tries) {
        const auto at = nav.navMesh()->RandomPointInRadius(centre, 80.0f, rng);
        if (!at) continue;
        GameObject& walker = GameObject::Create("Walker");
        walker.transform().setPosition(*at);
        auto& agent = walker.AddComponent<NavMeshAgent>();
        agent.speed = 1.4f;
        agents.push_back(&agent);
    }
    for (NavMeshAgent* a : agents)
        if (const auto to = nav.navMesh()->RandomPointInRadius(a->transform().position(), 60.0f, rng)) a->SetDestination(*to);
    for (int i = 0; i < 50; ++i) nav.FixedStep(0.02);  // paths found, walking
    for (auto _ : state) {
        nav.FixedStep(0.02);
        for (NavMeshAgent* a : agents)  // a new errand for each that arrived
            if (a->remainingDistance() < 0.5f)
                if (const auto to = nav.navMesh()->RandomPointInRadius(a->transform().position(), 60.0f, rng))
                    a->SetDestination(*to);
    }
    state.counters["agents"] = static_cast<double>(agents.size());
}
BENCHMARK(BM_Crowd30Step)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cabbie

BENCHMARK_MAIN();
