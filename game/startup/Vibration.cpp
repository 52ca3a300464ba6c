#include "game/startup/Vibration.h"

#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

bool Vibrate(float strength, float seconds) {
    if (Prefs::GetInt(PrefKeys::Vibration) != 0) return false;  // 1: the player switched it off
    return Input::module().Vibrate(strength, seconds);
}

}  // namespace cabbie::startup
