#pragma once
// The twelve tiers every performance upgrade is sold in, 0 (stock, free) to 11, and what each
// tier is worth: the page's step and bar values, the price, and the engine torque, brake
// torque and top speed the taxi drives with.
#include <string>

#include "game/store/PrefKeys.h"

namespace cabbie::garage {

inline constexpr int kUpgradeTiers = 12;
inline constexpr int kUpgradeKinds = 4;

// Tier arguments outside 0..11 are clamped.
float UpgradeStep(int tier);        // printed next to the bar, "(+ 0.42)"
float UpgradeBarValue(int tier);    // the stored bar fill: twice the step, tier 0 its step
int UpgradePrice(int tier);         // coins; 0 for the stock tier, which is never sold
float EngineTorqueOfTier(int tier);  // N·m
float BrakeTorqueOfTier(int tier);   // N·m
float TopSpeedOfTier(int tier);      // km/h, the exhaust's effect

// The stat figure under a kind's bar for a bar fill: engine and brake "2.00", exhaust
// "200.00" and air intake "2" (the last two read with the speed unit after them).
std::string UpgradeStatFigure(PrefKeys::Upgrade kind, float bar);
bool UpgradeStatIsSpeed(PrefKeys::Upgrade kind);
// "(+ 0.42)" for a gain, "(- 0.42)" for a loss.
std::string UpgradeStepText(bool gain, float step);

}  // namespace cabbie::garage
