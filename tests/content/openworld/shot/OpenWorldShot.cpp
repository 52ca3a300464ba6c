// openworld_shot OUT.png [--touch | --pause | --teleport]
// Opens a 1280x720 window, loads the open world, lets the figure jog down its street among a
// few pedestrians for a moment and saves the frame through the screen capture. --touch shows
// the touch layout instead of the keyboard one; --pause and --teleport press the HUD's button
// for that panel before the picture.
#include <cstdio>
#include <cstring>
#include <exception>

#include "content/openworld/OpenWorldScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiModule.h"
#include "game/level/ControlsManager.h"
#include "game/openworld/AiSpawner.h"
#include "game/store/PrefKeys.h"

using namespace cabbie;

namespace {

void Run(Engine& engine, double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0 / 30.0) engine.Step(1.0 / 30.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: openworld_shot OUT.png [--touch | --pause | --teleport]\n");
        return 2;
    }
    const char* option = argc > 2 ? argv[2] : "";
    const bool touch = !std::strcmp(option, "--touch");
    try {
        Engine engine;
        WindowSettings ws;
        ws.vsync = false;
        Window& window = engine.AddModule<Window>(ws);
        engine.AddModule<GlRenderer>(window);
        engine.EnsureModule<UiModule>();
        Prefs::SetInt(PrefKeys::OpenWrldTut, 1);
        Prefs::SetInt(PrefKeys::Cash, 2450);
        Prefs::SetInt(PrefKeys::ControlSet, 1);
        Prefs::SetInt(PrefKeys::Controls, touch ? 1 : ControlsManager::kKeyboard);
        RegisterGameScenes(engine.Scenes());
        SceneManager::LoadScene(openworld::kOpenWorldSceneIndex);
        Run(engine, 0.5);
        // A few passers-by on the pavement ahead, where the crowd's far spawns cannot be seen.
        openworld::AiSpawner* spawner = openworld::AiSpawner::instance.get();
        if (!spawner) return 1;
        const Transform& player = *spawner->player;
        for (int i = 0; i < 4; ++i) {
            const Vector3 at = player.position() + player.rotation() * Vector3(i % 2 ? 1.0f : -1.0f, 0.0f, 14.0f + 5.0f * i);
            Instantiate(spawner->humanTemplates[static_cast<std::size_t>(i)], at, math::Euler(0.0f, 180.0f, 0.0f));
        }
        Input::SetVirtualAxis("Vertical", 0.5f);
        Run(engine, 2.0);
        const char* button = !std::strcmp(option, "--pause")      ? "OpenWorldCanvas/Hud/PauseButton"
                             : !std::strcmp(option, "--teleport") ? "OpenWorldCanvas/Hud/TeleportButton"
                                                                  : nullptr;
        if (button && !engine.EnsureModule<UiModule>().Click(button)) return 1;
        engine.Step(1.0 / 30.0);
        ScreenCapture::CaptureScreenshot(argv[1]);
        engine.Step(1.0 / 30.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "openworld_shot: %s\n", e.what());
        return 1;
    }
    return 0;
}
