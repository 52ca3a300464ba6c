// Cost of the frame's scheduled calls and routines per due item, with 10,000 of each live.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace cabbie {
namespace {

constexpr int kItems = 10000;

class Beat : public Component {
public:
    Beat() { RegisterInvoke("MyUpdate", &Beat::MyUpdate); }
    void MyUpdate() { ++calls; }
    Routine Loop() {
        for (;;) {
            ++resumes;
            co_await NextFrame{};
        }
    }
    long calls = 0;
    long resumes = 0;
};

EngineOptions Quiet() {
    EngineOptions o;
    o.seed = 1;
    o.logToStderr = false;
    return o;
}

// 10,000 repeating calls due every frame, plus 10,000 more pending far in the future.
void BM_ScheduledCallsDue(benchmark::State& state) {
    Engine engine(Quiet());
    std::vector<Beat*> beats;
    for (int i = 0; i < kItems; ++i) {
        auto& b = GameObject::Create("beat").AddComponent<Beat>();
        b.InvokeRepeating("MyUpdate", 0.0f, 0.001f);
        b.Invoke("MyUpdate", 1e6f);
        beats.push_back(&b);
    }
    engine.Step(1.0 / 60.0);
    for (auto _ : state) engine.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * kItems);
    state.counters["ns_per_due_item"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kItems,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScheduledCallsDue)->Unit(benchmark::kMicrosecond);

// 10,000 routines that each resume every frame.
void BM_RoutinesDue(benchmark::State& state) {
    Engine engine(Quiet());
    for (int i = 0; i < kItems; ++i) {
        auto& b = GameObject::Create("beat").AddComponent<Beat>();
        b.StartCoroutine(b.Loop());
    }
    engine.Step(1.0 / 60.0);
    for (auto _ : state) engine.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * kItems);
    state.counters["ns_per_due_item"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kItems,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutinesDue)->Unit(benchmark::kMicrosecond);

// The same frame with nothing due: what the 20,000 components cost on their own.
void BM_FrameBaseline(benchmark::State& state) {
    Engine engine(Quiet());
    for (int i = 0; i < 2 * kItems; ++i) GameObject::Create("beat").AddComponent<Beat>();
    engine.Step(1.0 / 60.0);
    for (auto _ : state) engine.Step(1.0 / 60.0);
}
BENCHMARK(BM_FrameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cabbie

BENCHMARK_MAIN();
