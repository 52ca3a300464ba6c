#include "game/startup/ObjectDestruction.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/startup/DeviceTier.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

void ObjectDestruction::OnEnable() {
    if (Prefs::GetInt(PrefKeys::LowerDvc) == 1 || Prefs::GetInt(PrefKeys::ExceptionalDevice) == 1) {
        Destroy(gameObject());
        return;
    }
    if (StoredDeviceTier() != DeviceTier::High)
        if (GameObject* selected = selectedObject.get()) Destroy(*selected);
}

}  // namespace cabbie::startup
