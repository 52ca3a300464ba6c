#pragma once
// The coins of a level: the coin chip (coins picked up so far), the payout lines of the
// level-complete panel, the stunt payout, the revive and the second car. A ride's payout is
// stored with the level's progress at the final drop, box and rank-up coins with what grants
// them (PlayerPrefManager::EarnWith); the result screen only counts them on the labels.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Text;

class LevelPayout : public Component {
public:
    Ref<Text> coinsText;  // the coin chip
    Ref<Text> rewardCashText, timebonusText, moodBonusText, penalityText, totalCashText;
    Ref<Text> totalCoinsEffect;  // the animated copy of the total, shown once it is counted

    static constexpr float kStuntCountSpeed = 450.0f;  // coins per second
    static constexpr float kDoubleUpCountSpeed = 500.0f;  // coins per second

    // Writes the four amounts of a finished ride and their sum (the penalty is zero or
    // negative, so it is added).
    void CashManager(int rewardCash, int timeBonusCash, int moodBonusCash, int penalityCash);
    void ShowCollectedCoins(int coins);
    // The counted total on the panel and its animated copy; kept as the level's payout total.
    void ShowTotal(int total);
    int payoutTotal() const { return payoutTotal_; }
    // The double-up of a granted video: adds twice the stored payout total S at once (the level
    // then pays 3 S in all) and counts the panel's total up from S to 3 S.
    void DoubleUp();
    // Adds coins earned in the level to the balance.
    void Earn(int coins);
    // Takes `price` off the balance when it holds that much; false (and nothing changes) when
    // it does not.
    bool Spend(int price);
    // Draws the stunt course's reward and bonus, pays them and counts the total up on the
    // level-complete panel.
    void PayStunt(int stuntLevel);

private:
    Routine StuntCountUp(int total);
    Routine DoubleUpCountUp(int from, int to);
    void ShowCounted(int shown);
    int payoutTotal_ = 0;
};

}  // namespace cabbie
