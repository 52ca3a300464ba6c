/*
 * Keeps the hourly countdown as a stored due time that is compared with the clock once a second
 * until the coins are ready. Collect checks again, pays, and restarts the countdown.
 */
#include "game/rewards/FreeCoinsScript.h"

#include "engine/core/WallClock.h"
#include "game/rewards/StoredTime.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

// For example, 3725 s gives 1 hour, 2 minutes and 5 seconds.
Countdown Countdown::Of(std::int64_t s) { return {s / 3600, s / 60 % 60, s % 60}; }

void FreeCoinsScript::Start() {
    Refresh();
    StartCoroutine(CheckTimer());
}

void FreeCoinsScript::Refresh() {
    RemaningTime = storedtime::Remaining(PrefKeys::SavedDate, WallClock::Current().Now(), kInterval);
    RewardBool = RemaningTime <= 0;
}

Routine FreeCoinsScript::CheckTimer() {
    while (!RewardBool) {
        co_await WaitForSeconds{1.0f};
        Refresh();
    }
}

bool FreeCoinsScript::Collect() {
    Refresh();
    if (!RewardBool) return false;
    // The coins and the next hour's time are written together: a collect pays once.
    PlayerPrefManager::EarnWith(kCoins, {storedtime::Entry(PrefKeys::SavedDate, WallClock::Current().Now() + kInterval)});
    RestartCountdown();
    return true;
}

void FreeCoinsScript::RestartCountdown() {
    StopAllCoroutines();
    Refresh();
    // CheckTimer ends once the coins are ready, so each collection has to start a new one.
    StartCoroutine(CheckTimer());
}

}  // namespace cabbie
