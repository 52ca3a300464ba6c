/*
 * Plays a count on the shown coin balance without changing the stored one. Enabling it starts an
 * endless ticking routine and a timed call; that call disables the component, which ends the
 * routine.
 */
#include "game/rewards/CoinAddingAnimMenu.h"

#include "engine/ui/Text.h"
#include "game/common/SceneRefs.h"
#include "game/startup/LocalizedNumber.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {

void CoinAddingAnimMenu::Awake() { RegisterInvoke("DelayDisable", &CoinAddingAnimMenu::DelayDisable); }

void CoinAddingAnimMenu::OnEnable() {
    Show(CoindAddingSoundd, true);
    Score = static_cast<int>(startup::NumberShown(txt));
    StartCoroutine(ScoreUpdater());
    Invoke("DelayDisable", kDuration);
}

Routine CoinAddingAnimMenu::ScoreUpdater() {
    for (;;) {
        // The tick never shows more than the player has: a small payout stops at its balance.
        if (Score < PlayerPrefManager::GetCash()) ++Score;
        startup::ShowNumber(txt, Score);
        co_await WaitForSeconds{kTick};
    }
}

void CoinAddingAnimMenu::DelayDisable() {
    Show(CoindAddingSoundd, false);
    // OnDisable then shows the stored balance, which the ticks alone may not reach: two seconds at
    // 0.01 s a tick add about 200.
    setEnabled(false);
}

void CoinAddingAnimMenu::OnDisable() {
    Show(CoindAddingSoundd, false);
    startup::ShowNumber(txt, PlayerPrefManager::GetCash());
}

}  // namespace cabbie
