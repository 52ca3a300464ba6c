#pragma once
// The screens of a taxi level, built in code: the panel layer `CanvasUI` (pause, revive,
// results, offers, rank-up, loading) and the driving layer `Canvas_controls` (the HUD with
// coins, hit icons, countdown and minimap, the call and mission messages, the tutorials, the
// controls choice and the on-screen controls of every scheme). Every UI field of the level
// controller and its companions is filled and every button is wired to what it calls.
#include <memory>

#include "engine/core/Ref.h"

namespace cabbie {
class Camera;
class ControlSchemeView;
class ControlsManager;
class GameManager;
class GameObject;
class HUDFPS;
class MiniMapFollow;
class MobileButtons;
class MysteryBoxManager;
class RenderTexture;
class SteeringWheelControl;
class TutorialManager;
}  // namespace cabbie

namespace cabbie::joystick {
class Joystick;
}

namespace cabbie::levelui {

struct LevelUiOptions {
    // Companions to fill; each missing one is made on a "LevelUiManagers" object.
    TutorialManager* tutorials = nullptr;
    ControlsManager* controls = nullptr;
    HUDFPS* fps = nullptr;
    MysteryBoxManager* boxes = nullptr;  // also taken from the level controller's box screen
    int minimapTextureSize = 512;        // pixels a side
    float minimapViewSize = 70.0f;       // m, half the height the minimap shows
};

struct LevelUi {
    Ref<GameObject> canvasUI, canvasControls;
    Ref<GameObject> pausePanel;
    Ref<TutorialManager> tutorials;
    Ref<ControlsManager> controls;
    Ref<HUDFPS> fps;
    Ref<MysteryBoxManager> boxes;
    Ref<MobileButtons> mobileButtons;
    Ref<ControlSchemeView> schemes;
    Ref<SteeringWheelControl> wheel;
    Ref<joystick::Joystick> joystick;
    Ref<Camera> miniMapCamera;  // tagged "MiniMapCamera"
    Ref<MiniMapFollow> miniMapFollow;
    std::shared_ptr<RenderTexture> miniMapTexture;
};

LevelUi BuildLevelUi(GameManager& gm, const LevelUiOptions& options = {});

}  // namespace cabbie::levelui
