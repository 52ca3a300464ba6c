#pragma once
// The hosts and pages the settings file names for this run ([services], [pages]); an empty
// host leaves its service off, which is the default: the game reaches nothing unless told to.
#include <string>

#include "engine/core/EngineModule.h"
#include "game/services/OutsideLinks.h"

namespace cabbie {
class SettingValues;
}

namespace cabbie::startup {

class OutsideServices final : public EngineModule {
public:
    OutsideServices() = default;
    explicit OutsideServices(const SettingValues& values);

    std::string geoIpHost;      // "ip-api.example.com" or "127.0.0.1:8080"
    OutsidePages pages;         // every page [pages] names, the privacy policy among them

    // The running engine's; every service off when none was put in.
    static const OutsideServices& Current();
};

}  // namespace cabbie::startup
