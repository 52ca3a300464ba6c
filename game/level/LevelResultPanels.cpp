/*
 * Switches the closing panels on and off and forwards the box screen's requests to the rest of the
 * level. The forwarding methods find GameManager and LevelPayout on their own object, and do
 * nothing when the one they need is absent. Requests that involve the canvases or leaving the
 * level go to GameManager, while plain panels are shown directly.
 */
#include "game/level/LevelResultPanels.h"

#include "game/common/SceneRefs.h"
#include "game/level/GameManager.h"
#include "game/level/LevelPayout.h"

namespace cabbie {

// Invoke finds its target by this name, so the string must match the one in ShowNotEnoughCash.
void LevelResultPanels::Awake() { RegisterInvoke("HideNotEnoughCash", &LevelResultPanels::HideNotEnoughCash); }

void LevelResultPanels::ShowRevivalOffer(bool shown) { Show(revivalPanel, shown); }

void LevelResultPanels::ShowFailed() {
    Show(revivalPanel, false);
    Show(levelFailedPanel, true);
}

void LevelResultPanels::ShowCompleted() { Show(levelCompletePanel, true); }
void LevelResultPanels::ShowLicenceOffer() { Show(drivingTestPassedPanel, true); }
void LevelResultPanels::ShowSecondCarOffer(bool shown) { Show(newCarUnlockPanel, shown); }
void LevelResultPanels::ShowVideoNotAvailable() { Show(videoNotAvailablePanel, true); }

void LevelResultPanels::ShowNotEnoughCash() {
    Show(notEnoughCash, true);
    Invoke("HideNotEnoughCash", kNoteSeconds);
}

void LevelResultPanels::HideNotEnoughCash() { Show(notEnoughCash, false); }

// Looked up on each call because the level's parts are added on first use and may not exist
// earlier.
GameManager* LevelResultPanels::Level() const { return GetComponent<GameManager>(); }
LevelPayout* LevelResultPanels::Coins() const { return GetComponent<LevelPayout>(); }

BoxScreenLevel::CoinLabels LevelResultPanels::LevelCoinLabels() const {
    const LevelPayout* coins = Coins();
    if (!coins) return {};
    return {coins->coinsText, coins->totalCashText, coins->totalCoinsEffect};
}

void LevelResultPanels::ShowCollectedCoins(int coins) {
    if (LevelPayout* payout = Coins()) payout->ShowCollectedCoins(coins);
}

void LevelResultPanels::ShowPayoutTotal(int total) {
    if (LevelPayout* payout = Coins()) payout->ShowTotal(total);
}

void LevelResultPanels::ShowRankUpPanel(bool shown) {
    // The canvases are switched only on showing; hiding the panel leaves them as they are.
    if (GameManager* level = Level(); level && shown) level->OnOffUiAndControlsCanvas(true, false);
    Show(rankUpPanel, shown);
}

void LevelResultPanels::ShowLevelCompletePanel() {
    // Goes through GameManager instead of ShowCompleted, because the controls must be hidden too.
    if (GameManager* level = Level()) level->ShowLevelCompletePanel();
}

void LevelResultPanels::PointAtNextButton() { Show(handAnimatorOnNext, true); }

void LevelResultPanels::RateUsAndDrivingPanelsManager() {
    if (GameManager* level = Level()) level->RateUsAndDrivingPanelsManager();
}

void LevelResultPanels::LeaveForMenu() {
    if (GameManager* level = Level()) {
        // The loading panel goes up before Menu starts the way out of the level.
        Show(level->loadingPanel, true);
        level->Menu();
    }
}

}  // namespace cabbie
