#pragma once
// The panels that close a level or interrupt it: level complete, level failed, the revive offer
// and its not-enough-coins note, the rank-up panel, the licence offer, the second-car offer and
// the no-video note, and the hand that points at Next. The level controller decides when; the
// canvas switch before a panel is its own (GameManager::OnOffUiAndControlsCanvas). The box
// screen that ends a level talks to the level through them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rewards/BoxScreenLevel.h"

namespace cabbie {

class GameManager;
class LevelPayout;

class LevelResultPanels : public Component, public BoxScreenLevel {
public:
    Ref<GameObject> revivalPanel, notEnoughCash, levelCompletePanel, levelFailedPanel;
    Ref<GameObject> rankUpPanel, drivingTestPassedPanel, newCarUnlockPanel, videoNotAvailablePanel;
    Ref<GameObject> handAnimatorOnNext;

    static constexpr float kNoteSeconds = 2.0f;  // the not-enough-coins note stays this long

    void ShowRevivalOffer(bool shown);
    void ShowFailed();
    void ShowCompleted();
    void ShowLicenceOffer();
    void ShowSecondCarOffer(bool shown);
    void ShowVideoNotAvailable();
    void ShowNotEnoughCash();

    // --- What the box screen needs of the level ---
    CoinLabels LevelCoinLabels() const override;
    void ShowCollectedCoins(int coins) override;
    void ShowPayoutTotal(int total) override;
    void ShowRankUpPanel(bool shown) override;
    void ShowLevelCompletePanel() override;
    void PointAtNextButton() override;
    void RateUsAndDrivingPanelsManager() override;
    void LeaveForMenu() override;

    void Awake() override;

private:
    void HideNotEnoughCash();
    GameManager* Level() const;
    LevelPayout* Coins() const;
};

}  // namespace cabbie
