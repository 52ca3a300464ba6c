#pragma once
// What settings.toml's [adverts] table says for this run: whether adverts are simulated at
// all, the advert account's ids (the simulated network takes any, empty ones too) and how the
// simulated network behaves.
#include <string>

#include "packages/ads/AdSimulation.h"

namespace cabbie {

class SettingValues;

struct AdvertUnits {
    std::string appId, banner, rectangle, interstitial, rewardedInterstitial, appOpen;

    static AdvertUnits From(const SettingValues& values);
};

bool AdvertsSimulated(const SettingValues& values);
ads::AdSimulation AdvertSimulation(const SettingValues& values);

}  // namespace cabbie
