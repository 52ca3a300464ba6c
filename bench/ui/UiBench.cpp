// How long text layout and a UI frame take: a label per language laid out from scratch, the
// same with best fit, and a menu screen of buttons with labels laid out and painted.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace {

using namespace cabbie;

// Runs parallel to kNames, and the benchmark's argument indexes both. A new sentence needs a name
// at the same position and a wider DenseRange, which now covers 0 to 4.
const char* const kSentences[] = {
    "Pick up the passenger at the market.",
    "اصطحب الراكب من السوق خلال 30 ثانية.",
    "请在市场接上乘客，然后开往火车站。",
    "बाज़ार से यात्री को लें और स्टेशन तक पहुँचाएँ।",
    "Заберите пассажира на рынке и отвезите его на вокзал.",
};
const char* const kNames[] = {"English", "Arabic", "Chinese", "Hindi", "Russian"};

void BM_LayoutSentence(benchmark::State& state) {
    text::TextSystem system;
    const char* sentence = kSentences[state.range(0)];
    text::TextStyle style;
    style.fontSize = 36.0f;
    system.Layout(sentence, {400.0f, 0.0f}, style);  // glyphs drawn once, outside the timing
    for (auto _ : state) benchmark::DoNotOptimize(system.Layout(sentence, {400.0f, 0.0f}, style));
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_LayoutSentence)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The box is fixed at 400 x 120 and the font size is left open between 10 and 60, so the time
// includes finding the size as well as laying out the text.
void BM_LayoutBestFit(benchmark::State& state) {
    text::TextSystem system;
    text::TextStyle style;
    style.bestFit = true;
    style.minSize = 10.0f;
    style.maxSize = 60.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(system.Layout(
            "Watch a short video to double the coins you earned on this level", {400.0f, 120.0f},
            style));
}
BENCHMARK(BM_LayoutBestFit)->Unit(benchmark::kMicrosecond);

// A menu screen: `n` buttons, each an image with a label, in a grid.
void BM_UiFrame(benchmark::State& state) {
    EngineOptions options;
    options.logToStderr = false;
    Engine engine(options);
    UiModule& ui = engine.EnsureModule<UiModule>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject& b = GameObject::Create("Level" + std::to_string(i), &canvas.transform());
        auto& rt = b.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 1};
        // Sixteen buttons to a row, 110 apart, which leaves a gap of 10 between buttons 100 wide.
        // Button 17 is in column 1 of row 1, at (170, -170); y falls as rows go down. 40 buttons
        // fill two rows and half a third, 160 exactly ten.
        rt.anchoredPosition = {60.0f + 110.0f * static_cast<float>(i % 16),
                               -60.0f - 110.0f * static_cast<float>(i / 16)};
        rt.sizeDelta = {100, 100};
        b.AddComponent<Image>();
        b.AddComponent<Button>();
        GameObject& label = GameObject::Create("Text", &b.transform());
        // The label is a child of the button and stretches over it, so the centred number sits in
        // the button's middle.
        label.AddComponent<RectTransform>().Stretch();
        auto& t = label.AddComponent<Text>();
        t.text = std::to_string(i + 1);
        t.alignment = TextAnchor::MiddleCenter;
    }
    // One pass before timing takes the first-use work, such as drawing glyphs, out of the measured
    // frames.
    ui.Layout();
    for (auto _ : state) {
        // Only the UI is timed: the engine is never stepped. Nothing changes between passes, so
        // this is the cost of a screen at rest.
        ui.Layout();
        benchmark::DoNotOptimize(ui.drawList().vertices.data());
    }
    // Read after the loop, so it describes the last pass; it shows how much geometry the time paid
    // for.
    state.counters["vertices"] = static_cast<double>(ui.drawList().vertices.size());
}
BENCHMARK(BM_UiFrame)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
