/*
 * Flips a flag on each help press and applies it to the object, if there is one.
 */
#include "game/level/ToggleObjectEnable.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/startup/GameActions.h"

namespace cabbie {

void ToggleObjectEnable::Update() {
    if (!Input::GetButtonDown(actions::kHelp)) return;
    _enabled = !_enabled;
    if (GameObject* go = _go.get()) go->SetActive(_enabled);
}

}  // namespace cabbie
