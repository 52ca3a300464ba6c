#include "app/GameRunner.h"

#include <chrono>

#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/MemoryBackend.h"
#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"
#include "game/services/AnalyticsService.h"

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
    if (!o.headless)
        Debug::LogWarning("No window support is built yet; running headless instead");

    RegisterGameScenes(engine.Scenes());
    SceneManager::LoadScene(kFirstScene);

    long framesRun = 0;
    while (!ShouldStop(o, engine, framesRun)) {
        engine.Step(o.frameTime);
        ++framesRun;
    }
    engine.Shutdown();
    Debug::Log("Ran {} frames, {:.2f} s of game time", framesRun, engine.GetClock().time);
    return 0;
}

}  // namespace cabbie
