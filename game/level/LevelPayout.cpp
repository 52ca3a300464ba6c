/*
 * Pays coins into the stored balance and shows the amounts on the panel's labels. Payment comes
 * first and the count-up afterwards, so the coroutines touch labels and payoutTotal_ but never the
 * balance. ShowTotal is what records the total that a later DoubleUp reads.
 */
#include "game/level/LevelPayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/startup/LocalizedNumber.h"
#include "game/store/PlayerPrefManager.h"
#include "game/ui/CountUp.h"

namespace cabbie {

void LevelPayout::CashManager(int rewardCash, int timeBonusCash, int moodBonusCash, int penalityCash) {
    startup::ShowNumber(rewardCashText, rewardCash);
    startup::ShowNumber(timebonusText, timeBonusCash);
    startup::ShowNumber(moodBonusText, moodBonusCash);
    startup::ShowNumber(penalityText, penalityCash);
    // For example 300 + 50 + 20 + (-40) shows 330.
    startup::ShowNumber(totalCashText, rewardCash + timeBonusCash + moodBonusCash + penalityCash);
}

void LevelPayout::ShowCollectedCoins(int coins) { startup::ShowNumber(coinsText, coins); }

void LevelPayout::ShowTotal(int total) {
    payoutTotal_ = total;
    ShowCounted(total);
}

void LevelPayout::ShowCounted(int shown) {
    startup::ShowNumber(totalCashText, shown);
    startup::ShowNumber(totalCoinsEffect, shown);
    if (Text* effect = totalCoinsEffect.get()) effect->gameObject().SetActive(true);
}

void LevelPayout::DoubleUp() {
    const int total = payoutTotal_;
    if (total <= 0) return;
    // Paid at once: leaving the panel during the count-up loses nothing.
    Earn(2 * total);
    // A count-up still running would write to the same total label as the new one.
    StopAllCoroutines();
    // With a total of 500, 1000 is paid and the label climbs from 500 to 1500 in about two
    // seconds.
    StartCoroutine(DoubleUpCountUp(total, 3 * total));
}

Routine LevelPayout::DoubleUpCountUp(int from, int to) {
    for (ui::CountUp count(from, to, kDoubleUpCountSpeed); !count.done();) {
        count.Step(Time::deltaTime());
        startup::ShowNumber(totalCashText, count.shown());
        co_await NextFrame{};
    }
    ShowCounted(to);
}

// SetCash is given the amount to add, while SetRemCash in Spend is given the whole new balance.
void LevelPayout::Earn(int coins) { PlayerPrefManager::SetCash(coins); }

bool LevelPayout::Spend(int price) {
    if (PlayerPrefManager::GetCash() < price) return false;
    PlayerPrefManager::SetRemCash(PlayerPrefManager::GetCash() - price);
    return true;
}

void LevelPayout::PayStunt(int stuntLevel) {
    // Only the reward grows with the course: a draw of 400 on course 2 gives 400 * 3 = 1200.
    const int reward = Random::Range(300, 499) * (stuntLevel + 1);
    const int bonus = Random::Range(200, 400);
    startup::ShowNumber(rewardCashText, reward);
    startup::ShowNumber(moodBonusText, bonus);
    // Paid when drawn: leaving the panel before the count-up ends loses nothing.
    Earn(reward + bonus);
    StartCoroutine(StuntCountUp(reward + bonus));
}

Routine LevelPayout::StuntCountUp(int total) {
    co_await WaitForSeconds{0.5f};
    for (ui::CountUp count(0, total, kStuntCountSpeed); !count.done();) {
        count.Step(Time::deltaTime());
        startup::ShowNumber(totalCashText, count.shown());
        co_await NextFrame{};
    }
    // Until this point payoutTotal_ keeps its former value, 0 on a fresh level, and at 0 DoubleUp
    // does nothing.
    ShowTotal(total);
}

}  // namespace cabbie
