#pragma once
// The open world's screens: hit points, coins and the minimap; pause, teleport and heal; the
// pause menu, the teleport panel, the loading screen and the first-time tutorials; the
// keyboard layout's key hints and the touch layout (stick, jump, look area).
#include <array>

#include "engine/core/GameObject.h"
#include "game/startup/LocalizedText.h"

namespace cabbie::openworld {

class CanvasSelect;
class GameControl;
class Health;
class PlayerCamera;
class zero;

struct OpenWorldHudParts {
    GameObject* player = nullptr;
    Health* playerHealth = nullptr;
    PlayerCamera* camera = nullptr;
    GameControl* control = nullptr;
    std::array<Vector3, 3> teleports{};
    bool touchLayout = false;
};

struct OpenWorldHud {
    CanvasSelect* canvas = nullptr;
    zero* teleport = nullptr;
    startup::LocalizedText* status = nullptr;  // the spawner's status line, "openworld.status.humans"
};

OpenWorldHud BuildOpenWorldHud(const OpenWorldHudParts& parts);

}  // namespace cabbie::openworld
