#pragma once
// What the level benchmarks share: an engine with the modules `cabbie --headless` runs (the
// null renderer, input, the silent audio device), set to load a level, and this thread's CPU
// clock.
#include <time.h>

#include "content/levels/MainScene.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/render/Presentation.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie::benchkit {

inline EngineOptions HeadlessOptions() {
    EngineOptions o;
    o.seed = 7;
    o.logToStderr = false;
    return o;
}

// Call on a fresh engine; "Main" then loads the level of `mode` and `level`.
inline void PrepareHeadlessLevel(Engine& engine, int mode, int level) {
    PresentationOptions presentation;
    presentation.headless = true;
    AddPresentation(engine, presentation);
    engine.EnsureModule<InputModule>();
    engine.EnsureModule<AudioModule>();
    Prefs::SetInt(PrefKeys::Mode, mode);
    Prefs::SetInt(PrefKeys::Level, level);
    levels::RegisterLevelScenes(engine.Scenes(), {true});
}

inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

}  // namespace cabbie::benchkit
