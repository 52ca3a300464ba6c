#include "app/GameRunner.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "app/QuitSignals.h"
#include "app/RecordedStart.h"
#include "app/StartupSettings.h"
#include "content/demo/DemoScene.h"
#include "content/levels/MainScene.h"
#include "content/levelui/StoreNoticeBanner.h"
#include "content/scenes/GameScenes.h"
#include "content/texts/GameTexts.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputReplay.h"
#include "engine/render/Presentation.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/DataFolderLock.h"
#include "engine/ui/UiModule.h"
#include "engine/store/MemoryBackend.h"
#include "engine/store/ProgressFile.h"
#include "engine/store/Prefs.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/StoreNotice.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsCallerManager.h"
#include "packages/ads/AdsSdk.h"
#include "game/menu/MainMenuManager.h"
#include "game/services/ShowReviewManager.h"
#include "game/services/AnalyticsService.h"
#include "game/store/PrefKeys.h"
#include "game/store/PrefRanges.h"
#include "game/startup/OutsideServices.h"
#include "game/startup/SplashScript.h"
#include "game/startup/SystemLanguage.h"

namespace cabbie {
namespace {

// Presses the main page's garage button once the menu is up, as a player would; false until
// then.
bool PressGarageButton() {
    auto* menu = FindObjectOfType<MainMenuManager>();
    GameObject* page = menu ? menu->menuPanel.get() : nullptr;
    Transform* button = page && page->activeInHierarchy() ? page->transform().Find("GarageButton") : nullptr;
    Button* b = button ? button->gameObject().GetComponent<Button>() : nullptr;
    if (!b) return false;
    b->onClick.Invoke();
    return true;
}

// Why the run should stop now (empty: it goes on): the player quit, a quit signal came, or
// --frames frames or --seconds of game time are done. `stoodStill` is the real time a window's
// game spent with its clock stopped (a consent form, a pause), which counts towards --seconds,
// so `--seconds 8 --screenshot F` ends after about 8 s whatever is on screen. A headless run
// whose game time stands still still ends, after ten times the asked-for span of real time.
std::string StopReason(const AppOptions& o, Engine& e, long framesRun, double stoodStill) {
    if (const int signal = QuitSignals::received()) {
        e.RequestQuit();
        return std::string(QuitSignals::Name(signal)) + " received";
    }
    if (e.quitRequested()) return "the player quit";
    if (o.frames && framesRun >= *o.frames) return "--frames done";
    if (o.seconds) {
        const Clock& c = e.GetClock();
        if (c.time + stoodStill + 1e-9 >= *o.seconds) return "--seconds done";
        if (c.unscaledTime >= 10.0 * *o.seconds + 60.0) {
            Debug::LogWarning("Game time stood still; ending the --seconds run on real time");
            return "--seconds done on real time";
        }
    }
    return {};
}

// A mode asked for on the command line whose scene this build does not have yet: the open
// world (scene 4).
std::string CheckModeIsBuilt(const AppOptions& o, const SceneSystem& scenes) {
    if (!o.mode) return {};
    if (*o.mode != 2 || scenes.Definition(4)) return {};  // the open world's build index
    return "--mode 2: " + std::string(AppModeName(2)) +
           " is not built yet; the modes that can be played are 0 Career, 1 Job, 3 Free and 4 Stunt";
}

// --mode without --level plays the saved level when it is one of that mode's, else the
// mode's first level, so a Career level is never started as a Job one.
void StoreStartLevel(const AppOptions& o) {
    if (o.mode) Prefs::SetInt(PrefKeys::Mode, *o.mode);
    if (o.mode == 4) {
        Prefs::SetInt(PrefKeys::LevelStunt, o.level.value_or(0));
    } else if (o.mode == 3 && o.level) {
        // A free ride is its spawn point and its layout, which move on together.
        Prefs::SetInt(PrefKeys::CarSpawnCounter, *o.level);
        Prefs::SetInt(PrefKeys::LevelCounterFreeMode, *o.level);
    } else if (o.level) {
        Prefs::SetInt(PrefKeys::Level, *o.level);
    } else if (o.mode && (*o.mode == 0 || *o.mode == 1)) {
        const int saved = Prefs::GetInt(PrefKeys::Level);
        const bool career = saved >= 0 && saved < kFirstJobLevel;
        const bool job = saved >= kFirstJobLevel && saved < kLevels;
        if (*o.mode == 0 ? !career : !job) Prefs::SetInt(PrefKeys::Level, *o.mode == 0 ? 0 : kFirstJobLevel);
    }
}

// The store goes in before any scene loads, since components read their keys when they wake.
// A replay plays on the progress it recorded, in memory: the saved progress stays as it was.
void OpenProgress(Engine& engine, const std::filesystem::path& dataDir, const std::optional<std::string>& dirError,
                  bool replaying) {
    ProgressFile::Opened opened;
    if (replaying) {
        opened.backend = std::make_unique<MemoryBackend>();
    } else if (dirError) {
        Debug::LogError("No data folder ({}); progress of this run will not be saved", *dirError);
        opened.backend = std::make_unique<MemoryBackend>();
        opened.notice = StoreNotice::kUnavailable;
    } else {
        opened = ProgressFile::Open(dataDir / "progress.db");
        Debug::Log("Progress is saved in {}", opened.backend->Describe());
    }
    if (!opened.notice.empty()) Debug::LogWarning("Notice for the player: {}", opened.notice);
    // Every loaded value is checked against the catalogue before any component reads it.
    engine.AddModule<ProgressStore>(std::move(opened.backend), std::move(opened.notice), &PrefRanges::Catalogue());
}

// Reads the recording and takes over how its game started. Nothing when it cannot be replayed;
// `why` says why.
std::unique_ptr<InputReplay> LoadReplay(AppOptions& o, std::string& why) {
    auto replay = InputReplay::Load(o.replay, &why);
    if (!replay) return nullptr;
    if (auto bad = TakeRecordedStart(replay->start(), o)) {
        why = o.replay.string() + ": " + *bad;
        return nullptr;
    }
    return replay;
}

// Hands the input over to the replay, with the recorded progress and screen, just before the
// first scene loads: where the recording took its start.
void BeginReplay(Engine& engine, InputModule& input, std::unique_ptr<InputReplay> replay, bool windowed) {
    if (const auto version = replay->start().Find("game"); version != GameVersion())
        Debug::LogWarning("The replay was recorded by version {} of the game, this is {}: it may play out otherwise",
                          version.value_or("?"), GameVersion());
    RestoreRecordedStore(replay->start(), *engine.Module<ProgressStore>());
    if (const auto screen = RecordedScreen(replay->start()); screen && !windowed)
        engine.EnsureModule<UiModule>().SetScreenSize(*screen);
    input.StartReplay(std::move(replay));
}

}  // namespace

int RunGame(const AppOptions& given) {
    AppOptions o = given;
    std::unique_ptr<InputReplay> replay;
    if (!o.replay.empty()) {
        std::string why;
        replay = LoadReplay(o, why);
        if (!replay) {
            std::fprintf(stderr, "cabbie: cannot replay: %s\n", why.c_str());
            return 2;
        }
    }
    // A recording names its seed, so that its replay draws the same numbers.
    if (!o.record.empty() && !o.seed) o.seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    const auto dataDir = DataDirectory::Resolve(o.dataDir);
    const auto dirError = DataDirectory::Create(dataDir);
    // Before anything else touches the folder: a second game must leave the first one's
    // files (its log included) alone.
    std::optional<DataFolderLock> lock;
    if (!dirError) {
        auto taken = DataFolderLock::Take(dataDir);
        if (!taken.lock) {
            std::fprintf(stderr, "cabbie: %s\n", taken.error.c_str());
            return 3;
        }
        lock.emplace(std::move(*taken.lock));
    }
    const QuitSignals quitSignals;
    EngineOptions eo;
    eo.seed = o.seed;
    eo.logicFrameLimit = kLogicFrameLimit;
    if (!dirError) {
        eo.logFile = dataDir / "cabbie.log";
        eo.dataDirectory = dataDir;
    }
    Engine engine(eo);
    if (o.clock) engine.EnsureModule<WallClock>().StartAt(*o.clock);
    OpenProgress(engine, dataDir, dirError, replay != nullptr);
    if (!dirError) engine.AddModule<AnalyticsService>(dataDir / "analytics.jsonl");

    const GameSettings settings = ReadStartupSettings(SettingsFile(o, dataDir, !dirError));

    // The window goes in before input, so input hears the window's events.
    PresentationOptions presentation;
    presentation.headless = o.headless;
    ApplyWindowSettings(settings, presentation.window);
    ApplyQualityToWindow(DeviceProfileOf(settings, o), presentation.window);
    Renderer& renderer = AddPresentation(engine, presentation);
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

    RegisterGameScenes(engine.Scenes());
    RegisterDemoScene(engine.Scenes());
    levels::RegisterLevelScenes(engine.Scenes(), {o.autoplay});
    if (const std::string notBuilt = CheckModeIsBuilt(o, engine.Scenes()); !notBuilt.empty()) {
        Debug::LogError("{}", notBuilt);
        std::fprintf(stderr, "cabbie: %s\n", notBuilt.c_str());
        engine.Shutdown();
        return 2;
    }
    levelui::StoreNoticeBanner::Create();
    // Full-screen adverts stop the game until the player closes them: a run nobody plays (headless,
    // the autopilot, a recording or its replay) has them only when --ads asks for them.
    const bool played = !o.headless && !o.autoplay && o.record.empty() && !replay;
    if (AdvertsSimulated(settings.values) && (played || !o.ads.empty())) {
        ads::AdSimulation simulation = AdvertSimulation(settings.values);
        simulation.Override(o.ads);  // checked when the command line was read
        engine.AddModule<ads::AdsSdk>(simulation);
        texts::GameTexts();  // the overlay's labels look their texts up
        AdsCallerManager::Create(AdvertUnits::From(settings.values));
    }
    ShowReviewManager::Create();
    StoreStartLevel(o);
    if (o.garage) Prefs::SetInt(PrefKeys::Car, *o.garage);
    bool garagePending = o.garage.has_value();
    if (replay) BeginReplay(engine, input, std::move(replay), windowed);
    if (!o.record.empty() &&
        !input.StartRecording(o.record, DescribeRunStart(o, *o.seed, *engine.Module<ProgressStore>(), engine.EnsureModule<UiModule>().screenSize())))
        Debug::LogError("Cannot record input to {}; playing without recording", o.record.string());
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
    else if (o.mode == 2)
        SceneManager::LoadScene(kOpenWorldSceneIndex);
    else if (o.mode || o.level || o.autoplay)
        SceneManager::LoadScene(levels::kMainScene);
    else
        SceneManager::LoadScene(kFirstScene);

    long framesRun = 0;
    double stoodStill = 0.0;  // s of real time a window spent with the game's clock stopped
    auto last = std::chrono::steady_clock::now();
    std::string reason;
    while ((reason = StopReason(o, engine, framesRun, stoodStill)).empty()) {
        // A window runs on the real clock (paced by vsync); headless runs on the fixed step; a
        // replay on the frame times it recorded.
        double dt = o.frameTime;
        const auto now = std::chrono::steady_clock::now();
        if (windowed) dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (InputReplay* replay = input.replay()) {
            if (replay->finished() && o.headless) {
                reason = "the replay ended";
                break;
            }
            dt = replay->NextFrameSeconds().value_or(dt);
        }
        const bool finalFrame = o.frames && framesRun + 1 == *o.frames;
        const double gameTime = engine.GetClock().time;
        if (!o.screenshot.empty() &&
            (finalFrame || (o.seconds && gameTime + stoodStill + dt + 1e-9 >= *o.seconds)))
            ScreenCapture::CaptureScreenshot(o.screenshot);
        engine.Step(dt);
        if (windowed && engine.GetClock().time == gameTime) stoodStill += dt;
        ++framesRun;
        if (garagePending) garagePending = !PressGarageButton();
    }
    engine.Shutdown();
    Prefs::Store().Flush();
    renderer.LogRunSummary();
    Debug::Log("Quit: {}; ran {} frames, {:.2f} s of game time", reason, framesRun, engine.GetClock().time);
    return 0;
}

}  // namespace cabbie
