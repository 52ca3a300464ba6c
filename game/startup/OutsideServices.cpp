#include "game/startup/OutsideServices.h"

#include "engine/core/Engine.h"
#include "engine/settings/SettingValues.h"

namespace cabbie::startup {

OutsideServices::OutsideServices(const SettingValues& values)
    : geoIpHost(values.Get<std::string>("services", "geo_ip_host").value_or("")),
      pages(OutsidePages::From(values)) {}

const OutsideServices& OutsideServices::Current() {
    return Engine::Current().EnsureModule<OutsideServices>();
}

}  // namespace cabbie::startup
