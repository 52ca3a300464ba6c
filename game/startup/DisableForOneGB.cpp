/*
 * Checks the mark in Start and not at each enable, so an object that is shown again later is not
 * hidden by the next enable.
 */
#include "game/startup/DisableForOneGB.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

void DisableForOneGB::Start() {
    if (Prefs::GetInt(PrefKeys::LowerDvc) == 1) gameObject().SetActive(false);
}

}  // namespace cabbie::startup
