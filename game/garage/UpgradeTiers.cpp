/*
 * Holds the per-tier tables and turns tiers and bar fills into values and display text. The tier
 * lookups go through At, which keeps the index inside the tables, so callers may pass an unchecked
 * tier. The text functions work from a fill or step and know nothing of tiers.
 */
#include "game/garage/UpgradeTiers.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace cabbie::garage {
namespace {

constexpr std::array<float, kUpgradeTiers> kStep{0.10f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f,
                                                 0.35f, 0.40f, 0.42f, 0.44f, 0.46f, 0.48f};
constexpr std::array<int, kUpgradeTiers> kPrice{0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500};
constexpr std::array<float, kUpgradeTiers> kEngine{500, 600, 700, 800, 900, 950, 1000, 1050, 1100, 1150, 1200, 1300};
constexpr std::array<float, kUpgradeTiers> kBrake{40000, 42000, 45000, 48000, 50000, 52000,
                                                  55000, 58000, 60000, 62000, 65000, 70000};
constexpr std::array<float, kUpgradeTiers> kSpeed{150, 160, 170, 180, 190, 200, 205, 210, 215, 220, 225, 230};

// Tier -1 reads entry 0 and tier 12 reads entry 11.
std::size_t At(int tier) { return static_cast<std::size_t>(std::clamp(tier, 0, kUpgradeTiers - 1)); }

std::string Fixed(float value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

}  // namespace

float UpgradeStep(int tier) { return kStep[At(tier)]; }
// Tiers 0 and 1 share the step 0.10, but only tier 1 is doubled, so their fills differ: 0.10 and
// 0.20. Tier 11 reaches 0.96.
float UpgradeBarValue(int tier) { return At(tier) == 0 ? kStep[0] : 2.0f * kStep[At(tier)]; }
int UpgradePrice(int tier) { return kPrice[At(tier)]; }
float EngineTorqueOfTier(int tier) { return kEngine[At(tier)]; }
float BrakeTorqueOfTier(int tier) { return kBrake[At(tier)]; }
float TopSpeedOfTier(int tier) { return kSpeed[At(tier)]; }

bool UpgradeStatIsSpeed(PrefKeys::Upgrade kind) {
    return kind == PrefKeys::Upgrade::Exhaust || kind == PrefKeys::Upgrade::AirIntake;
}

// A fill of 0.20 gives "200.00" for the exhaust, "2" for the air intake and "2.00" for engine and
// brakes.
std::string UpgradeStatFigure(PrefKeys::Upgrade kind, float bar) {
    switch (kind) {
        case PrefKeys::Upgrade::Exhaust: return Fixed(bar * 1000.0f, 2);
        case PrefKeys::Upgrade::AirIntake: return Fixed(bar * 10.0f, 0);
        default: return Fixed(bar * 10.0f, 2);
    }
}

std::string UpgradeStepText(bool gain, float step) { return (gain ? "(+ " : "(- ") + Fixed(step, 2) + ")"; }

}  // namespace cabbie::garage
