// openworld_shot OUT.png [--touch | --pause | --teleport | --car | --bike | --fight | --ragdoll]
// Opens a 1280x720 window, loads the open world, lets the figure jog down its street among a
// few pedestrians for a moment and saves the frame through the screen capture. --touch shows
// the touch layout instead of the keyboard one; --pause and --teleport press the HUD's button
// for that panel before the picture. --car takes the nearest parked car (the picture while the
// figure climbs in), --bike rides the nearest bike round a bend, --fight punches a provoked
// pedestrian and --ragdoll runs one over.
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
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiModule.h"
#include "game/level/ControlsManager.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/CarComponents.h"
#include "game/openworld/Fight.h"
#include "game/openworld/FightMoves.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/PlayerCamera.h"
#include "game/store/PrefKeys.h"

using namespace cabbie;

namespace {

void Run(Engine& engine, double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0 / 30.0) engine.Step(1.0 / 30.0);
}

bool IsBus(const openworld::CarComponents& car) { return car.isBus; }
bool IsBus(const openworld::BikeComponents&) { return false; }

// The door of the nearest vehicle of a kind (CarComponents or BikeComponents).
template <class Parts>
Transform* NearestDoor(Vector3 from) {
    Transform* best = nullptr;
    for (Parts* p : FindObjectsOfType<Parts>())
        if (Transform* door = p->handleTrigger.get(); door && !IsBus(*p))
            if (!best || math::Distance(door->position(), from) < math::Distance(best->position(), from)) best = door;
    return best;
}

// Gets the figure into the nearest vehicle of a kind through the touch layout's request.
template <class Parts>
bool GetIn(Engine& engine, Transform& player) {
    Transform* door = NearestDoor<Parts>(player.position());
    openworld::GameControl* control = openworld::GameControl::manager.get();
    if (!door || !control) return false;
    player.SetPositionAndRotation(door->position() - door->forward() * 0.3f, door->rotation());
    control->controlMode = openworld::ControlMode::touch;
    openworld::GameControl::driving = true;
    engine.Step(1.0 / 30.0);
    return true;
}

GameObject& Opponent(const openworld::AiSpawner& spawner, const Transform& player, float ahead) {
    const Vector3 at = player.position() + player.forward() * ahead;
    return Instantiate(spawner.humanTemplates[2], at, player.rotation() * math::Euler(0.0f, 180.0f, 0.0f));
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
        ProjectWorldPanels(engine);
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
        Transform& figure = *spawner->player;
        if (!std::strcmp(option, "--car") || !std::strcmp(option, "--drive")) {
            if (!GetIn<openworld::CarComponents>(engine, figure)) return 1;
            Run(engine, 1.9);  // the door open, the figure climbing in
            if (!std::strcmp(option, "--drive")) {
                Run(engine, 3.0);
                openworld::GameControl::accelFwd = 1.0f;
                Run(engine, 3.0);
            }
        } else if (!std::strcmp(option, "--bike")) {
            if (!GetIn<openworld::BikeComponents>(engine, figure)) return 1;
            Run(engine, 3.5);  // seated
            openworld::GameControl::accelFwd = 1.0f;
            Run(engine, 2.5);
            openworld::GameControl::steerAmount = 0.6f;
            Run(engine, 1.2);
        } else if (!std::strcmp(option, "--fight") || !std::strcmp(option, "--ragdoll")) {
            Run(engine, 0.5);
            // Seen from the side, so both figures show.
            if (Camera* eye = spawner->playerCamera.get())
                if (auto* view = eye->GetComponent<openworld::PlayerCamera>()) view->Look(65.0f, 5.0f);
            GameObject& other = Opponent(*spawner, figure, !std::strcmp(option, "--fight") ? 1.1f : 3.0f);
            engine.Step(1.0 / 30.0);
            if (!std::strcmp(option, "--fight")) {
                other.GetComponent<openworld::Fight>()->ReadyForFight();
                auto* fists = figure.gameObject().GetComponent<openworld::FightMoves>();
                for (int i = 0; i < 50; ++i) {
                    if (fists) fists->Punch();
                    engine.Step(1.0 / 30.0);
                }
            } else {
                other.GetComponent<openworld::Fight>()->RunOver(60.0f, figure.forward());
                Run(engine, 0.9);
            }
        } else {
            Input::SetVirtualAxis("Vertical", 0.5f);
            Run(engine, 2.0);
        }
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
