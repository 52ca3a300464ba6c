/*
 * Activates the tutorial object at start while the stored OpenWrldTut value is 0.
 */
#include "game/openworld/CheckTutorial.h"

#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie::openworld {

void CheckTutorial::Start() {
    if (Prefs::GetInt(PrefKeys::OpenWrldTut) == 0)
        if (GameObject* t = tutorial.get()) t->SetActive(true);
}

}  // namespace cabbie::openworld
