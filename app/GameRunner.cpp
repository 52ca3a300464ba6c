#include "app/GameRunner.h"

#include <chrono>

#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"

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

}  // namespace

int RunGame(const AppOptions& o) {
    EngineOptions eo;
    eo.seed = o.seed;
    Engine engine(eo);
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
