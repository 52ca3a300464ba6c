/*
 * Reads and writes the player's progress as integers in Prefs, which holds all the state; nothing
 * is cached here. Most setters store their argument unchecked, while the cash, level, car count
 * and daily reward steps first read the stored value and derive the new one from it. Repeating
 * such a call therefore moves the value again. EarnWith puts a payout and its cause into one
 * write, using LevelDoneStep to prepare a level entry.
 */
#include "game/store/PlayerPrefManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

namespace {

// Because 1 means a step, it is not stored as a level: with 3 in the store, passing 1 stores 4,
// while passing 7 stores 7.
void StoreLevelDone(std::string_view key, int completedLevel) {
    Prefs::SetInt(key, completedLevel == 1 ? std::get<std::int32_t>(PlayerPrefManager::LevelDoneStep(key).value)
                                           : completedLevel);
}

// The balance has no upper limit in play, but it is stored in 32 bits: saturate rather than
// wrap to a negative balance.
std::int32_t BalancePlus(int cash) {
    // The sum is formed in 64 bits, since 32-bit addition would overflow before the clamp could
    // act: 2147483000 plus 1000 becomes 2147483647. A negative `cash` is taken off the balance.
    const auto sum = static_cast<std::int64_t>(PlayerPrefManager::GetCash()) + cash;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void PlayerPrefManager::SetLevel(int level) { Prefs::SetInt(PrefKeys::Level, level); }
int PlayerPrefManager::GetLevel() { return Prefs::GetInt(PrefKeys::Level); }
void PlayerPrefManager::SetLevelStunt(int level) { Prefs::SetInt(PrefKeys::LevelStunt, level); }
int PlayerPrefManager::GetLevelStunt() { return Prefs::GetInt(PrefKeys::LevelStunt); }

void PlayerPrefManager::SetLevelDoneCareer(int completedLevel) { StoreLevelDone(PrefKeys::LevelDoneCareer, completedLevel); }
void PlayerPrefManager::SetLevelDoneJob(int completedLevel) { StoreLevelDone(PrefKeys::LevelDoneJob, completedLevel); }
void PlayerPrefManager::SetLevelDoneStunt(int completedLevel) { StoreLevelDone(PrefKeys::LevelDoneStunt, completedLevel); }
int PlayerPrefManager::GetLevelDoneCareer() { return Prefs::GetInt(PrefKeys::LevelDoneCareer); }
int PlayerPrefManager::GetLevelDoneJob() { return Prefs::GetInt(PrefKeys::LevelDoneJob); }
int PlayerPrefManager::GetLevelDoneStunt() { return Prefs::GetInt(PrefKeys::LevelDoneStunt); }
// Only computes the entry and writes nothing. A stored 18 gives 19, and 19 stays 19. The value is
// read at the time of the call, so two steps prepared for one key before a write hold the same
// number.
KeyedValue PlayerPrefManager::LevelDoneStep(std::string_view key) {
    return {std::string(key), std::min(Prefs::GetInt(key) + 1, kLastLevel)};
}

void PlayerPrefManager::SetCar(int car) { Prefs::SetInt(PrefKeys::Car, car); }
int PlayerPrefManager::GetCar() { return Prefs::GetInt(PrefKeys::Car); }
void PlayerPrefManager::SetUnlockCar() { Prefs::SetInt(PrefKeys::UnlockCar, GetUnlockCar() + 1); }
int PlayerPrefManager::GetUnlockCar() { return Prefs::GetInt(PrefKeys::UnlockCar); }
// Leaves the UnlockCar count as it is; the two keys are set independently.
void PlayerPrefManager::SetUnlockAllCars() { Prefs::SetInt(PrefKeys::UnlockAllCars, 1); }
int PlayerPrefManager::GetUnlockAllCars() { return Prefs::GetInt(PrefKeys::UnlockAllCars); }

void PlayerPrefManager::SetControls(int control) { Prefs::SetInt(PrefKeys::Controls, control); }
int PlayerPrefManager::GetControls() { return Prefs::GetInt(PrefKeys::Controls); }

void PlayerPrefManager::SetCash(int cash) { Prefs::SetInt(PrefKeys::Cash, BalancePlus(cash)); }
// `with` is the method's own copy, so the caller's list stays unchanged. The new balance comes
// from the store, so a Cash entry already in `with` is not counted in it.
void PlayerPrefManager::EarnWith(int cash, std::vector<KeyedValue> with) {
    with.push_back({std::string(PrefKeys::Cash), BalancePlus(cash)});
    Prefs::SetTogether(with);
}
// Expects the balance that remains, not the price: after spending 3000 of 5000 the argument is
// 2000.
void PlayerPrefManager::SetRemCash(int cash) { Prefs::SetInt(PrefKeys::Cash, cash); }
int PlayerPrefManager::GetCash() { return Prefs::GetInt(PrefKeys::Cash); }

void PlayerPrefManager::SetGraphics(int index) { Prefs::SetInt(PrefKeys::Graphics, index); }
int PlayerPrefManager::GetGraphics() { return Prefs::GetInt(PrefKeys::Graphics); }

// The limit is tested on the old value, before `counter` is added. With a counter of 1, a stored 8
// becomes 9 and the next call gives 0; at the wrap `counter` is ignored.
void PlayerPrefManager::SetClaimDailyReward(int counter) {
    const int current = GetClaimDailyReward();
    Prefs::SetInt(PrefKeys::DailyReward, current < kLastDailyReward ? current + counter : 0);
}
int PlayerPrefManager::GetClaimDailyReward() { return Prefs::GetInt(PrefKeys::DailyReward); }

void PlayerPrefManager::SetRewardBoxes(int boxes) { Prefs::SetInt(PrefKeys::RewardBoxes, boxes); }
int PlayerPrefManager::GetRewardBoxes() { return Prefs::GetInt(PrefKeys::RewardBoxes); }
void PlayerPrefManager::SetEnvironmentLighting(int index) { Prefs::SetInt(PrefKeys::EnvironmentLighting, index); }
int PlayerPrefManager::GetEnvironmentLighting() { return Prefs::GetInt(PrefKeys::EnvironmentLighting); }
void PlayerPrefManager::SetMode(GameMode mode) { Prefs::SetInt(PrefKeys::Mode, static_cast<int>(mode)); }
void PlayerPrefManager::SetMode(int index) { Prefs::SetInt(PrefKeys::Mode, index); }
int PlayerPrefManager::GetMode() { return Prefs::GetInt(PrefKeys::Mode); }
// Goes through GetIndex because a plain cast of the stored number could yield a value that is none
// of the modes.
GameMode PlayerPrefManager::StoredMode() { return static_cast<GameMode>(Prefs::GetIndex(PrefKeys::Mode, kGameModes)); }

}  // namespace cabbie
