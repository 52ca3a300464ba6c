#include "app/GameRunner.h"

#include <chrono>

#include "app/StartupSettings.h"
#include "content/demo/DemoScene.h"
#include "content/levels/MainScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputReplay.h"
#include "engine/render/Presentation.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/MemoryBackend.h"
#include "engine/store/ProgressFile.h"
#include "engine/store/Prefs.h"
#include "engine/store/ProgressStore.h"
#include "game/services/AnalyticsService.h"
#include "game/startup/OutsideServices.h"
#include "game/startup/SplashScript.h"
#include "game/startup/SystemLanguage.h"

namespace cabbie {

namespace {

// Stops after --frames frames or --seconds of game time. A run whose game time stands still
// (paused at time scale 0) still ends, after ten times the asked-for span of real time.
bool ShouldStop(const AppOptions& o, Engine& e, long framesRun) {
    if (e.quitRequested()) return true;
    if (o.frames && framesRun >= *o.frames) return true;
    if (o.seconds) {
        const Clock& c = e.GetClock();
        if (c.time + 1e-9 >= *o.seconds) return true;
        if (c.unscaledTime >= 10.0 * *o.seconds + 60.0) {
            Debug::LogWarning("Game time stood still; ending the --seconds run on real time");
            return true;
        }
    }
    return false;
}

// The store goes in before any scene loads, since components read their keys when they wake.
void OpenProgress(Engine& engine, const std::filesystem::path& dataDir, const std::optional<std::string>& dirError) {
    ProgressFile::Opened opened;
    if (dirError) {
        Debug::LogError("No data folder ({}); progress of this run will not be saved", *dirError);
        opened.backend = std::make_unique<MemoryBackend>();
        opened.notice = "Your progress cannot be saved on this device right now.";
    } else {
        opened = ProgressFile::Open(dataDir / "progress.db");
        Debug::Log("Progress is saved in {}", opened.backend->Describe());
    }
    if (!opened.notice.empty()) Debug::LogWarning("Notice for the player: {}", opened.notice);
    engine.AddModule<ProgressStore>(std::move(opened.backend), std::move(opened.notice));
}

}  // namespace

int RunGame(const AppOptions& o) {
    const auto dataDir = DataDirectory::Resolve(o.dataDir);
    const auto dirError = DataDirectory::Create(dataDir);
    EngineOptions eo;
    eo.seed = o.seed;
    if (!dirError) {
        eo.logFile = dataDir / "cabbie.log";
        eo.dataDirectory = dataDir;
    }
    Engine engine(eo);
    OpenProgress(engine, dataDir, dirError);
    if (!dirError) engine.AddModule<AnalyticsService>(dataDir / "analytics.jsonl");

    const GameSettings settings = ReadStartupSettings(SettingsFile(o, dataDir, !dirError));

    // The window goes in before input, so input hears the window's events.
    PresentationOptions presentation;
    presentation.headless = o.headless;
    ApplyWindowSettings(settings, presentation.window);
    ApplyQualityToWindow(DeviceProfileOf(settings, o), presentation.window);
    AddPresentation(engine, presentation);
    const bool windowed = !o.headless && engine.Module<Window>() != nullptr;
    const DeviceProfile device = DeviceProfileOf(settings, o);
    StoreDeviceProfile(engine, device);
    engine.AddModule<startup::OutsideServices>(settings.values);
    auto& input = engine.EnsureModule<InputModule>();
    settings.keys.ApplyTo(input);
    auto& audio = engine.EnsureModule<AudioModule>();  // the silent device until a real one opens
    if (windowed) {
        input.OpenDevices();
        audio.SetBackend(AudioModule::OpenDevice());
    }
    if (!o.record.empty() && !input.StartRecording(o.record))
        Debug::LogError("Cannot record input to {}; playing without recording", o.record.string());
    if (!o.replay.empty()) {
        std::string why;
        if (!input.StartReplay(o.replay, &why)) {
            Debug::LogError("Cannot replay {}: {}", o.replay.string(), why);
            engine.Shutdown();
            return 2;
        }
    }

    RegisterGameScenes(engine.Scenes());
    RegisterDemoScene(engine.Scenes());
    levels::RegisterLevelScenes(engine.Scenes(), {o.autoplay});
    if (o.mode) Prefs::SetInt("Mode", *o.mode);
    if (o.level) Prefs::SetInt("Level", *o.level);
    // The game opens on the splash, which fixes the first launch's language and the device's
    // tier; a level asked for on the command line (or the bot, which plays levels, not menus)
    // goes straight into the gameplay scene, with both set here instead.
    if (o.mode || o.level || o.autoplay || o.city || o.demo) {
        startup::FixLanguageOnFirstLaunch(device.language);
        startup::SplashScript::ApplyDevice(device);
    }
    if (o.city)
        SceneManager::LoadScene(kCityDriveScene);
    else if (o.demo)
        SceneManager::LoadScene(kDemoScene);
    else if (o.mode || o.level || o.autoplay)
        SceneManager::LoadScene(levels::kMainScene);
    else
        SceneManager::LoadScene(kFirstScene);

    long framesRun = 0;
    auto last = std::chrono::steady_clock::now();
    while (!ShouldStop(o, engine, framesRun)) {
        // A window runs on the real clock (paced by vsync); headless runs on the fixed step; a
        // replay on the frame times it recorded.
        double dt = o.frameTime;
        const auto now = std::chrono::steady_clock::now();
        if (windowed) dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (InputReplay* replay = input.replay()) {
            if (replay->finished() && o.headless) break;
            dt = replay->NextFrameSeconds().value_or(dt);
        }
        const bool finalFrame = o.frames && framesRun + 1 == *o.frames;
        if (!o.screenshot.empty() && (finalFrame || (o.seconds && engine.GetClock().time + dt + 1e-9 >= *o.seconds)))
            ScreenCapture::CaptureScreenshot(o.screenshot);
        engine.Step(dt);
        ++framesRun;
    }
    engine.Shutdown();
    Debug::Log("Ran {} frames, {:.2f} s of game time", framesRun, engine.GetClock().time);
    return 0;
}

}  // namespace cabbie
