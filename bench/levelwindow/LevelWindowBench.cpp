// A Career level played by the autopilot in the real window, as `cabbie` plays it: the frame
// rate of the GL renderer. Under Xvfb the picture is drawn by the software rasteriser
// (llvmpipe), so the figures are those of a machine without a GPU. Without a display the
// program starts itself again under xvfb-run.
//
//   bench_level_window [--level N] [--mode M] [--seconds S]   (S: wall seconds measured)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/autopilot/LevelAutopilot.h"
#include "content/levels/MainScene.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Window.h"
#include "engine/render/Presentation.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int mode = 0, level = 5;
    double seconds = 20.0;  // wall time measured, after the level is on screen
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--level") o.level = std::atoi(argv[i + 1]);
        else if (a == "--mode") o.mode = std::atoi(argv[i + 1]);
        else if (a == "--seconds") o.seconds = std::atof(argv[i + 1]);
    }
    return o;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
    return v[at];
}

int Run(const Options& o) {
    cabbie::EngineOptions eo;
    eo.seed = 7;
    eo.logToStderr = false;
    cabbie::Engine engine(eo);
    cabbie::PresentationOptions presentation;  // a 1280x720 window
    cabbie::AddPresentation(engine, presentation);
    if (!engine.Module<cabbie::Window>()) {
        std::fprintf(stderr, "no window could be opened\n");
        return 1;
    }
    engine.EnsureModule<cabbie::InputModule>().OpenDevices();
    engine.EnsureModule<cabbie::AudioModule>();  // silent: the frame rate is the picture's
    cabbie::Prefs::SetInt(cabbie::PrefKeys::Mode, o.mode);
    cabbie::Prefs::SetInt(cabbie::PrefKeys::Level, o.level);
    cabbie::levels::RegisterLevelScenes(engine.Scenes(), {true});
    cabbie::SceneManager::LoadScene(cabbie::levels::kMainScene);

    // As the game's loop does: each frame is stepped by the real time the last one took.
    std::vector<double> frames;  // s, measured frames only
    cabbie::Ref<cabbie::LevelAutopilot> pilot;
    auto last = Clock::now();
    Clock::time_point measuring{};
    double dt = 1.0 / 60.0;
    while (!engine.quitRequested()) {
        engine.Step(dt);
        const auto now = Clock::now();
        dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!pilot) pilot = cabbie::FindObjectOfType<cabbie::LevelAutopilot>();
        if (!pilot) continue;  // still loading
        if (measuring == Clock::time_point{}) {
            measuring = now;  // the first frame with the level on screen is not counted
            continue;
        }
        frames.push_back(dt);
        if (pilot->finished() || now - measuring >= std::chrono::duration<double>(o.seconds)) break;
    }
    const double median = Percentile(frames, 0.5);
    std::printf("%s %d in the window, GL renderer, %zu frames over %.1f s of %.1f s game time\n",
                o.mode == 0 ? "Career" : "Job", o.level, frames.size(),
                std::chrono::duration<double>(last - measuring).count(), engine.GetClock().time);
    std::printf("median_frame_ms=%.2f median_fps=%.1f p95_frame_ms=%.2f\n", median * 1000.0,
                median > 0.0 ? 1.0 / median : 0.0, Percentile(frames, 0.95) * 1000.0);
    engine.Shutdown();
    return frames.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::string command = "xvfb-run -a -s \"-screen 0 1280x720x24\" env LIBGL_ALWAYS_SOFTWARE=1";
        for (int i = 0; i < argc; ++i) command += std::string(" '") + argv[i] + "'";
        return std::system(command.c_str()) == 0 ? 0 : 1;
    }
    return Run(Parse(argc, argv));
}
