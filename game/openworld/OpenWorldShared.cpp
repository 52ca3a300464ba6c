/*
 * Puts the open world's statics and both stick axes back to rest in one call; run after the new
 * visit's spawner has registered, it would wipe that registration.
 */
#include "game/openworld/OpenWorldShared.h"

#include "engine/input/Input.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/CanvasSelect.h"
#include "game/openworld/GameControl.h"
#include "packages/joystick/Joystick.h"

namespace cabbie::openworld {

void ClearOpenWorldShared() {
    GameControl::ClearShared();
    AiSpawner::instance = nullptr;
    CanvasSelect::checkForPunch = false;
    Input::SetVirtualAxis(joystick::kHorizontalAxis, 0.0f);
    Input::SetVirtualAxis(joystick::kVerticalAxis, 0.0f);
}

}  // namespace cabbie::openworld
