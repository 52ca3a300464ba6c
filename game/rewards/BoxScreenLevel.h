#pragma once
// What the box screen needs of the level it closes: the level's coin labels, its result panels
// and the step that follows once the coins are counted. The level's result panels provide it (a
// component on the level controller's object), so the box screen never reaches into the level
// itself; the level's own payout writes its coin labels.
#include "engine/core/Ref.h"

namespace cabbie {

class Text;

class BoxScreenLevel {
public:
    struct CoinLabels {
        Ref<Text> collected;    // coins picked up in the level
        Ref<Text> payout;       // the payout total of the result panel
        Ref<Text> payoutShine;  // its animated copy
    };
    virtual CoinLabels LevelCoinLabels() const = 0;
    virtual void ShowCollectedCoins(int coins) = 0;
    // The counted payout total and its animated copy.
    virtual void ShowPayoutTotal(int total) = 0;
    // The rank-up panel over the result, with the panels shown and the controls hidden.
    virtual void ShowRankUpPanel(bool shown) = 0;
    // The level-complete panel, with the panels shown and the controls hidden.
    virtual void ShowLevelCompletePanel() = 0;
    virtual void PointAtNextButton() = 0;
    // After the coins are counted: the review prompt or the licence offer.
    virtual void RateUsAndDrivingPanelsManager() = 0;
    // Leaves the level for the main menu behind the loading screen.
    virtual void LeaveForMenu() = 0;

protected:
    ~BoxScreenLevel() = default;
};

}  // namespace cabbie
