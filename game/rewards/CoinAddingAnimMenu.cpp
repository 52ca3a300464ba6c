#include "game/rewards/CoinAddingAnimMenu.h"

#include <charconv>
#include <string>

#include "engine/ui/Text.h"
#include "game/common/SceneRefs.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {

void CoinAddingAnimMenu::Awake() { RegisterInvoke("DelayDisable", &CoinAddingAnimMenu::DelayDisable); }

void CoinAddingAnimMenu::OnEnable() {
    Show(CoindAddingSoundd, true);
    Score = 0;
    if (Text* t = txt.get()) {
        std::from_chars(t->text.data(), t->text.data() + t->text.size(), Score);
        t->text.clear();
    }
    StartCoroutine(ScoreUpdater());
    Invoke("DelayDisable", kDuration);
}

Routine CoinAddingAnimMenu::ScoreUpdater() {
    for (;;) {
        // The tick never shows more than the player has: a small payout stops at its balance.
        if (Score < PlayerPrefManager::GetCash()) ++Score;
        SetText(txt, std::to_string(Score));
        co_await WaitForSeconds{kTick};
    }
}

void CoinAddingAnimMenu::DelayDisable() {
    Show(CoindAddingSoundd, false);
    setEnabled(false);
}

void CoinAddingAnimMenu::OnDisable() {
    Show(CoindAddingSoundd, false);
    SetText(txt, std::to_string(PlayerPrefManager::GetCash()));
}

}  // namespace cabbie
