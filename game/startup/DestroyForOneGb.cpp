/*
 * Reads the stored mark at each enable and, when it is exactly 1, destroys the whole object and
 * not just this component.
 */
#include "game/startup/DestroyForOneGb.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

void DestroyForOneGb::OnEnable() {
    if (Prefs::GetInt(PrefKeys::LowerDvc) == 1) Destroy(gameObject());
}

}  // namespace cabbie::startup
