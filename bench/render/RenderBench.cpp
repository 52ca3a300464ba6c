// Frames per second of a city block of 2,000 objects at 1280x720 on the software rasteriser
// (Mesa llvmpipe under Xvfb), with and without instancing, the shadow map and 4x
// multisampling, at full and half render scale, with and without the post-processing pass
// (grade, grade and bloom), with the still block's shadows kept or drawn every frame; in a 320x180 window, where little is filled,
// the cost of each draw call shows; and the headless culling cost. Run it plain: without a display it starts itself
// again under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/art/ArtScenes.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {
namespace {

constexpr int kCityObjects = 2000;

EngineOptions Quiet() {
    EngineOptions o;
    o.seed = 1;
    o.logToStderr = false;
    return o;
}

// One frame: cull, shadow map, draw, swap (vsync off); and the figures of that frame.
void BM_CityBlockFrame(benchmark::State& state) {
    const bool instancing = state.range(0) != 0;
    const bool shadows = state.range(1) != 0;
    const int samples = static_cast<int>(state.range(2));
    const int width = state.range(3) ? static_cast<int>(state.range(3)) : 1280;
    const float scale = static_cast<float>(state.range(4)) / 100.0f;
    const int post = static_cast<int>(state.range(5));  // 0 none, 1 grade, 2 grade and bloom
    const bool keptShadows = state.range(6) != 0;        // the still block's shadow map kept
    Engine engine(Quiet());
    WindowSettings ws;
    ws.vsync = false;
    ws.width = width;
    ws.height = width * 9 / 16;
    ws.title = "Cabbie benchmark";
    Window& window = engine.AddModule<Window>(ws);
    GlRenderer& renderer = engine.AddModule<GlRenderer>(window);
    renderer.SetInstancing(instancing);
    const art::ArtKit kit;
    const art::CityBlockScene scene = art::BuildCityBlock(kit, kCityObjects);
    QualitySettings::Current() = QualitySettings{};  // each case's own switches, whatever GL draws
    QualitySettings::Current().SetQualityLevel(shadows ? QualitySettings::kHigh
                                                       : QualitySettings::kLow);
    QualitySettings::Current().renderScale = scale;
    QualitySettings::Current().msaaSamples = samples;
    QualitySettings::Current().postProcessing = post >= 1;
    QualitySettings::Current().bloom = post >= 2;
    QualitySettings::Current().shadowCache = keptShadows;
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60.0);  // uploads and shader warm-up
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    const RenderStats& s = renderer.stats();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
    state.counters["draws"] = s.drawCalls;
    state.counters["instanced"] = s.instancedDraws;
    state.counters["visible"] = s.visibleRenderers;
    state.counters["objects"] = scene.renderers;
    state.counters["ktris"] = static_cast<double>(s.triangles) / 1000.0;
    state.counters["casters"] = s.shadowCasters;
    const std::string gl = window.glVersion();
    state.SetLabel(gl.substr(gl.find(" / ") == std::string::npos ? 0 : gl.find(" / ") + 3, 24));
}
BENCHMARK(BM_CityBlockFrame)
    ->ArgNames({"instancing", "shadows", "msaa", "width", "scale%", "post", "kept"})
    ->Args({1, 1, 4, 1280, 100, 0, 1})  // the game's default
    ->Args({1, 1, 4, 1280, 100, 0, 0})  // its shadows drawn afresh every frame
    ->Args({0, 1, 4, 1280, 100, 0, 1})
    ->Args({1, 0, 4, 1280, 100, 0, 1})
    ->Args({0, 0, 4, 1280, 100, 0, 1})
    ->Args({1, 1, 0, 1280, 100, 0, 1})
    ->Args({1, 0, 0, 1280, 100, 0, 1})
    ->Args({0, 0, 0, 1280, 100, 0, 1})
    ->Args({1, 1, 4, 1280, 50, 0, 1})  // a weak device: half the pixels each way
    // The software rasteriser's picture (no shadows or MSAA, 75%), plain, graded, with bloom.
    ->Args({1, 0, 0, 1280, 75, 0, 1})
    ->Args({1, 0, 0, 1280, 75, 1, 1})
    ->Args({1, 0, 0, 1280, 75, 2, 1})
    ->Args({1, 1, 4, 1280, 100, 2, 1})  // the high tier on a GPU
    ->Args({1, 1, 4, 1280, 100, 2, 0})
    // A small window: little to fill, so the cost of each draw call shows.
    ->Args({1, 0, 0, 320, 100, 0, 1})
    ->Args({0, 0, 0, 320, 100, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same block headless: what culling every camera costs the null renderer per frame.
void BM_CityBlockNullRenderer(benchmark::State& state) {
    Engine engine(Quiet());
    NullRenderer& renderer = engine.AddModule<NullRenderer>();
    const art::ArtKit kit;
    art::BuildCityBlock(kit, kCityObjects);
    for (auto _ : state) engine.Step(1.0 / 60.0);
    state.counters["visible"] = renderer.stats().visibleRenderers;
}
BENCHMARK(BM_CityBlockNullRenderer)->Unit(benchmark::kMicrosecond);

// Without a display, start again under Xvfb with the software rasteriser.
void RunUnderXvfbIfNeeded(int argc, char** argv) {
    if (std::getenv("DISPLAY") || std::getenv("CABBIE_BENCH_NO_XVFB")) return;
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "bench_render: no DISPLAY and no xvfb-run; the GL cases will fail\n");
        return;
    }
    std::vector<std::string> args = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", "env",
                                     "LIBGL_ALWAYS_SOFTWARE=1", "CABBIE_BENCH_NO_XVFB=1"};
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
    std::vector<char*> raw;
    for (auto& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    execvp("xvfb-run", raw.data());
    std::perror("bench_render: xvfb-run");
}

}  // namespace
}  // namespace cabbie

int main(int argc, char** argv) {
    cabbie::RunUnderXvfbIfNeeded(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
