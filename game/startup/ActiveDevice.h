#pragma once
// The device profile the game plays as in this run (the machine's readings with the settings
// file's and the command line's overrides), kept for the components that shape the scenes.
#include "engine/core/EngineModule.h"
#include "game/startup/DeviceProfile.h"

namespace cabbie::startup {

class ActiveDevice final : public EngineModule {
public:
    explicit ActiveDevice(DeviceProfile p) : profile(std::move(p)) {}
    DeviceProfile profile;

    // The profile of the running engine; the machine's own readings when none was put in
    // (tests, tools).
    static DeviceProfile Current();
};

}  // namespace cabbie::startup
