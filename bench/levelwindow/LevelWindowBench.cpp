// A Career level played by the autopilot in the real window, as `cabbie` plays it: the frame
// rate of the GL renderer. Under Xvfb the picture is drawn by the software rasteriser
// (llvmpipe), so the figures are those of a machine without a GPU. Without a display the
// program starts itself again under xvfb-run.
//
//   bench_level_window [--level N] [--mode M] [--seconds S] [--settings default|lowest|high]
//                      [--pass-timing 0|1] [--menu 1] [--keep-ui 0|1] [--press PATH]...
//                      [--screenshot F --shot-at T]
//                      [--shadow-res N] [--shadows 0-2] [--shadow-cache 0|1] [--merge 0|1] [--scale F]
//                      [--sub-frames 0|1]
// S: wall seconds measured. default: what the renderer chose for this GL; lowest: the
// cheapest picture; high: the high quality level at full scale. Pass timing makes each pass
// wait for the GL, for the breakdown (a little slower overall). --menu 1 measures the main
// menu's first page instead of a level, as a returning player sees it (licensed, named, today's
// daily reward already offered). --keep-ui 0 draws the UI whole every frame, as before the
// renderer kept a page at rest as one picture. --press PATH (repeatable) presses the menu's
// button at PATH ("MenuCanvas/MenuPanel/GarageButton") once the menu is on screen, and the
// page it leads to is measured from two seconds later. --screenshot saves the first frame after T s of game time
// (default 3) as PNG F, to compare pictures of the settings. For pictures of the city's life:
// --look X,Y,Z,TX,TY,TZ holds the camera at X,Y,Z looking at TX,TY,TZ; --crossing T puts the
// taxi into the level crossing's trigger at T s of game time (a station level: 7, 10...);
// --follow NAME looks at the object NAME from behind (a pedestrian, "RivalTaxi");
// --shot-at-rival-pick 1 takes the shot as the rival taxi stops for a passenger;
// --pilot-from T leaves the taxi standing once the call is answered until T s of game time
// (the player waits, so the rival reaches the first pick point first). --shadow-cache 0 draws
// the still city's shadows afresh every frame instead of keeping them; --merge 0 leaves the
// still city's one-off meshes unmerged. --sub-frames 0 plays each frame's logic in one go
// however long the frame, for the cost of the sub-frames a slow frame plays as.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/autopilot/LevelAutopilot.h"
#include "content/levels/MainScene.h"
#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiModule.h"
#include "game/level/AiCarsManager.h"
#include "game/level/TaxiFollower.h"
#include "packages/vehicle/VehicleCamera.h"
#include "game/store/PrefKeys.h"
#include "tests/support/DailyRewardTaken.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU seconds of every thread of the process (the software rasteriser's too): on a loaded
// machine a steadier measure of a frame's cost than its wall time.
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

struct Options {
    int mode = 0, level = 5;
    double seconds = 20.0;  // wall time measured, after the level is on screen
    std::string settings = "default";
    bool passTiming = false;
    bool menu = false;
    bool keepUi = true;  // the renderer keeps a page at rest as one picture
    std::vector<std::string> presses;  // menu buttons pressed, in order, before measuring
    std::string screenshot;
    int shadowResolution = 0;  // 0: as the settings have it
    int shadows = -1;          // 0 off, 1 hard, 2 soft; -1: as the settings have it
    int shadowCache = -1;      // 0 off, 1 on; -1: as the settings have it
    int merge = -1;            // the still city's one-off meshes merged: 0 off, 1 on; -1: as set
    float scale = 0.0f;
    double shotAt = 3.0;  // s of game time
    std::optional<std::array<float, 6>> look;
    double crossingAt = -1.0;  // s of game time; negative: never
    std::string follow;        // an object the camera looks at from behind and above
    bool shotAtRivalPick = false;  // the shot waits for the rival taxi taking a passenger
    double pilotFrom = 0.0;        // s of game time the autopilot waits after the call
    bool subFrames = true;         // a slow frame plays its logic as sub-frames, as the game does
};

std::optional<std::array<float, 6>> ParseLook(const std::string& text) {
    std::array<float, 6> v{};
    if (std::sscanf(text.c_str(), "%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6) return std::nullopt;
    return v;
}

// The main camera held still at the asked view (its follow components off).
void HoldCamera(const std::array<float, 6>& look) {
    cabbie::GameObject* eye = cabbie::GameObject::Find("MainCamera");
    if (!eye) return;
    for (cabbie::Component* follow : {static_cast<cabbie::Component*>(eye->GetComponent<cabbie::VehicleCamera>()),
                                      static_cast<cabbie::Component*>(eye->GetComponent<cabbie::TaxiFollower>())})
        if (follow) follow->setEnabled(false);
    const cabbie::Vector3 from{look[0], look[1], look[2]}, at{look[3], look[4], look[5]};
    eye->transform().SetPositionAndRotation(from, cabbie::math::LookRotation(at - from));
}

// The view of `name` from 12 m behind and 5 m above it.
void FollowObject(const std::string& name) {
    const cabbie::GameObject* target = cabbie::GameObject::Find(name);
    if (!target) return;
    const cabbie::Transform& t = target->transform();
    const cabbie::Vector3 at = t.position() + cabbie::Vector3(0.0f, 1.0f, 0.0f);
    cabbie::Vector3 back = -t.forward();
    back.y = 0.0f;
    back = glm::length(back) > 0.1f ? glm::normalize(back) : cabbie::Vector3(0.0f, 0.0f, -1.0f);
    const cabbie::Vector3 from = at + back * 12.0f + cabbie::Vector3(0.0f, 5.0f, 0.0f);
    HoldCamera({from.x, from.y, from.z, at.x, at.y, at.z});
}

// The taxi set down in the crossing's trigger, as if it had driven up Station Lane.
void TaxiIntoCrossing() {
    cabbie::GameObject* trigger = cabbie::GameObject::Find("CrossingTrigger");
    cabbie::GameObject* taxi = cabbie::GameObject::FindWithTag("Player");

    if (!trigger || !trigger->activeInHierarchy() || !taxi) return;
    taxi->transform().SetPositionAndRotation(trigger->transform().position() + cabbie::Vector3(0.0f, 0.3f, 0.0f),
                                             trigger->transform().rotation());
    if (auto* body = taxi->GetComponent<cabbie::Rigidbody>()) body->setVelocity(cabbie::Vector3(0.0f));
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--level") o.level = std::atoi(argv[i + 1]);
        else if (a == "--mode") o.mode = std::atoi(argv[i + 1]);
        else if (a == "--seconds") o.seconds = std::atof(argv[i + 1]);
        else if (a == "--settings") o.settings = argv[i + 1];
        else if (a == "--pass-timing") o.passTiming = std::atoi(argv[i + 1]) != 0;
        else if (a == "--menu") o.menu = std::atoi(argv[i + 1]) != 0;
        else if (a == "--keep-ui") o.keepUi = std::atoi(argv[i + 1]) != 0;
        else if (a == "--press") o.presses.emplace_back(argv[i + 1]);
        else if (a == "--screenshot") o.screenshot = argv[i + 1];
        else if (a == "--shadow-res") o.shadowResolution = std::atoi(argv[i + 1]);
        else if (a == "--shadows") o.shadows = std::atoi(argv[i + 1]);
        else if (a == "--shadow-cache") o.shadowCache = std::atoi(argv[i + 1]);
        else if (a == "--merge") o.merge = std::atoi(argv[i + 1]);
        else if (a == "--scale") o.scale = static_cast<float>(std::atof(argv[i + 1]));
        else if (a == "--shot-at") o.shotAt = std::atof(argv[i + 1]);
        else if (a == "--look") o.look = ParseLook(argv[i + 1]);
        else if (a == "--crossing") o.crossingAt = std::atof(argv[i + 1]);
        else if (a == "--follow") o.follow = argv[i + 1];
        else if (a == "--shot-at-rival-pick") o.shotAtRivalPick = std::atoi(argv[i + 1]) != 0;
        else if (a == "--pilot-from") o.pilotFrom = std::atof(argv[i + 1]);
        else if (a == "--sub-frames") o.subFrames = std::atoi(argv[i + 1]) != 0;
    }
    return o;
}

int Run(const Options& o) {
    cabbie::EngineOptions eo;
    eo.seed = 7;
    eo.logicFrameLimit = o.subFrames ? cabbie::kLogicFrameLimit : 0.0;
    eo.logToStderr = false;
    cabbie::Engine engine(eo);
    cabbie::PresentationOptions presentation;  // a 1280x720 window
    cabbie::AddPresentation(engine, presentation);
    if (!engine.Module<cabbie::Window>()) {
        std::fprintf(stderr, "no window could be opened\n");
        return 1;
    }
    auto* renderer = engine.Module<cabbie::GlRenderer>();
    cabbie::QualitySettings& quality = cabbie::QualitySettings::Current();
    if (o.settings == "lowest") {
        quality = cabbie::QualitySettings::Lowest();
    } else if (o.settings == "high") {
        quality = cabbie::QualitySettings{};
        quality.SetQualityLevel(cabbie::QualitySettings::kHigh);
    } else if (o.settings != "default") {
        std::fprintf(stderr, "unknown --settings %s\n", o.settings.c_str());
        return 2;
    }
    if (o.shadowResolution > 0) quality.shadowResolution = o.shadowResolution;
    if (o.shadows >= 0) quality.shadows = static_cast<cabbie::ShadowQuality>(std::min(o.shadows, 2));
    if (o.scale > 0.0f) quality.renderScale = o.scale;
    if (o.shadowCache >= 0) quality.shadowCache = o.shadowCache != 0;
    if (o.merge >= 0) quality.mergeStillMeshes = o.merge != 0;
    if (renderer) {
        renderer->SetPassTiming(o.passTiming);
        renderer->SetKeepUiPage(o.keepUi);
    }
    engine.EnsureModule<cabbie::InputModule>().OpenDevices();
    engine.EnsureModule<cabbie::AudioModule>();  // silent: the frame rate is the picture's
    cabbie::Prefs::SetInt(cabbie::PrefKeys::Mode, o.mode);
    cabbie::Prefs::SetInt(cabbie::PrefKeys::Level, o.level);
    cabbie::levels::RegisterLevelScenes(engine.Scenes(), {true});
    cabbie::RegisterGameScenes(engine.Scenes());
    if (o.menu) {
        cabbie::Prefs::SetInt(cabbie::PrefKeys::DrivingTest, 2);
        cabbie::Prefs::SetString(cabbie::PrefKeys::NameOfPlayer, "Sam Rivera");
        cabbie::testkit::TodaysDailyRewardOffered();
        cabbie::SceneManager::LoadScene(cabbie::menu::kMenuScene);
    }
    else
        cabbie::SceneManager::LoadScene(cabbie::levels::kMainScene);

    // As the game's loop does: each frame is stepped by the real time the last one took.
    cabbie::Ref<cabbie::LevelAutopilot> pilot;
    auto last = Clock::now();
    const auto start = last;
    Clock::time_point measuring{};
    double cpuAtStart = 0.0;
    long logicFramesAtStart = 0;
    double dt = 1.0 / 60.0;
    bool shot = o.screenshot.empty();
    bool crossingDone = false;
    std::size_t pressed = 0;
    Clock::time_point settled{}, nextPress{};
    long keptFrames = 0;  // frames whose UI was mostly shown from the kept picture
    while (!engine.quitRequested()) {
        const bool due = o.shotAtRivalPick ? cabbie::AiCarsManager::AnimPlayForAiTaxi : engine.GetClock().time + dt >= o.shotAt;
        if (!shot && due) {
            cabbie::ScreenCapture::CaptureScreenshot(o.screenshot);
            std::printf("screenshot %s at %.1f s of game time\n", o.screenshot.c_str(), engine.GetClock().time);
            shot = true;
        }
        if (!crossingDone && o.crossingAt >= 0.0 && engine.GetClock().time >= o.crossingAt) {
            TaxiIntoCrossing();
            crossingDone = true;
        }
        if (o.look) HoldCamera(*o.look);
        if (!o.follow.empty()) FollowObject(o.follow);
        engine.Step(dt);
        const auto now = Clock::now();
        dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (o.menu) {
            // The menu is on screen after its first frames; a second to settle, and two more
            // after pressing the way to another page.
            if (now - start < std::chrono::seconds(1)) continue;
            if (pressed < o.presses.size() && now >= nextPress) {
                if (!engine.EnsureModule<cabbie::UiModule>().Click(o.presses[pressed]))
                    std::fprintf(stderr, "cannot press %s\n", o.presses[pressed].c_str());
                ++pressed;
                nextPress = now + std::chrono::milliseconds(700);  // the page's slide in
                settled = now + std::chrono::seconds(2);
                continue;
            }
            if (pressed < o.presses.size()) continue;
            if (now < settled) continue;
        } else {
            if (!pilot) pilot = cabbie::FindObjectOfType<cabbie::LevelAutopilot>();
            if (!pilot) continue;  // still loading
            // Once the call is taken the taxi stands (no input) until the pilot may drive; a
            // tutorial that freezes the game is still closed by it.
            const bool waiting = pilot->callsAccepted() > 0 && engine.GetClock().time < o.pilotFrom &&
                                 cabbie::Time::timeScale() > 0.0f;
            if (pilot->enabled() == waiting) pilot->setEnabled(!waiting);
        }
        if (measuring == Clock::time_point{}) {
            measuring = now;  // the first frame with the level on screen is not counted
            cpuAtStart = ProcessCpuSeconds();
            logicFramesAtStart = engine.GetClock().frameCount;
            if (renderer) renderer->profile().Clear();
            continue;
        }
        if (renderer && renderer->stats().uiKeptCommands > 0) ++keptFrames;
        if ((pilot && pilot->finished()) || (shot && now - measuring >= std::chrono::duration<double>(o.seconds))) break;
    }
    const double cpu = ProcessCpuSeconds() - cpuAtStart;
    const long logicFrames = engine.GetClock().frameCount - logicFramesAtStart;
    const cabbie::FrameSummary summary = renderer ? renderer->profile().Summarise() : cabbie::FrameSummary{};
    std::printf("%s in the window, GL renderer, settings %s%s, %.1f s of game time\n",
                o.menu ? "The menu" : ((o.mode == 0 ? "Career " : "Job ") + std::to_string(o.level)).c_str(),
                o.settings.c_str(), o.passTiming ? " (pass timing)" : "", engine.GetClock().time);
    std::printf("%s\n", cabbie::FrameProfile::Describe(summary).c_str());
    if (summary.frames)
        std::printf("logic_frames_per_frame=%.2f (sub-frames %s)\n", static_cast<double>(logicFrames) / static_cast<double>(summary.frames),
                    o.subFrames ? "on" : "off");
    if (o.menu) std::printf("frames showing a kept page: %ld of %zu\n", keptFrames, static_cast<std::size_t>(summary.frames));
    std::printf("median_frame_ms=%.2f median_fps=%.1f p95_frame_ms=%.2f mean_fps=%.1f cpu_ms_per_frame=%.1f\n",
                summary.medianMs, summary.medianMs > 0.0 ? 1000.0 / summary.medianMs : 0.0, summary.p95Ms,
                summary.meanFps, summary.frames ? cpu * 1000.0 / static_cast<double>(summary.frames) : 0.0);
    engine.Shutdown();
    return summary.frames == 0 ? 1 : 0;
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
