/*
 * Reads the "adverts" table into the ids and simulation values of a run, with a fallback for each
 * missing key.
 */
#include "game/ads/AdvertSettings.h"

#include "engine/settings/SettingValues.h"

namespace cabbie {

namespace {
constexpr const char* kTable = "adverts";
}

AdvertUnits AdvertUnits::From(const SettingValues& values) {
    auto get = [&](const char* key) { return values.Get<std::string>(kTable, key).value_or(""); };
    // Filled by position: all six are strings, so a changed field order would still compile and
    // swap ids.
    return {get("app_id"), get("banner_unit"), get("rectangle_unit"), get("interstitial_unit"),
            get("rewarded_interstitial_unit"), get("app_open_unit")};
}

bool AdvertsSimulated(const SettingValues& values) { return values.Get<bool>(kTable, "simulate").value_or(true); }

ads::AdSimulation AdvertSimulation(const SettingValues& values) {
    ads::AdSimulation s;
    // A missing key leaves the default from AdSimulation in place, since out is its own fallback.
    auto number = [&](const char* key, double& out) { out = values.Get<double>(kTable, key).value_or(out); };
    number("fill", s.fill);
    number("delay", s.delay);
    number("failure", s.failure);
    number("show_seconds", s.showSeconds);
    number("video_seconds", s.videoSeconds);
    s.offline = values.Get<bool>(kTable, "offline").value_or(s.offline);
    s.reviewWorks = values.Get<bool>(kTable, "review_works").value_or(s.reviewWorks);
    return s;
}

}  // namespace cabbie
