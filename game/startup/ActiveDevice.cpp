/*
 * Looks the profile up in the running engine on each call, and reads the machine afresh when there
 * is no engine or no ActiveDevice module.
 */
#include "game/startup/ActiveDevice.h"

#include "engine/core/Engine.h"

namespace cabbie::startup {

DeviceProfile ActiveDevice::Current() {
    if (Engine* e = Engine::TryCurrent())
        if (const ActiveDevice* d = e->Module<ActiveDevice>()) return d->profile;
    return DeviceProfile::Read();
}

}  // namespace cabbie::startup
