/*
 * Offers the prize of the current day in the menu and pays it on a claim. Start sets the pictures
 * of the two car days, then dayCheck compares the stored date with the clock and opens the panel
 * when due. A claim swaps a car already owned for its substitute and stores prize and next day
 * together, then hands waiting boxes to the box manager. Cancelling leaves the day index alone, so
 * the same prize is offered next time.
 */
#include "game/rewards/DailyRewardCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SceneRefs.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/rewards/StoredTime.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "game/ui/Palette.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie {

// Indexed from 0: entry 1 is day 2, car 3 or 200 coins if owned; entry 6 is day 7, car 6 or one
// box. Start repeats these car numbers for the tile pictures, so change both together.
const DailyRewardCheck::Day DailyRewardCheck::kCycle[kDays] = {
    {Prize::Boxes, 1},         {Prize::Car, 3, 200},  {Prize::Boxes, 2}, {Prize::Coins, 400},
    {Prize::Boxes, 1},         {Prize::Coins, 700},   {Prize::Car, 6, 0, 1}, {Prize::Coins, 1000},
    {Prize::Boxes, 2},         {Prize::Coins, 1500},
};

namespace {

bool CarOwned(int car) { return Prefs::GetInt(PrefKeys::Unlock(car)) == 1; }

// Null for an index outside the list, so a short tile list just leaves that part unmarked.
template <class T>
T* Entry(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace

void DailyRewardCheck::Start() {
    // Boxes of an earlier claim the player never opened wait on the chest again.
    if (Prefs::GetInt(PrefKeys::DailyBoxesWaiting) > 0)
        if (MysteryBoxManager* boxes = mysteryBoxInstance.get()) boxes->CheckMysteryBox();
    if (Prefs::GetInt(PrefKeys::LowerDvc) == 1) return;
    i = Prefs::GetIndex(PrefKeys::DailyReward, kDays);
    Show(coinImageDay2, CarOwned(3));
    Show(carImageDay2, !CarOwned(3));
    Show(coinImageDay7, CarOwned(6));
    Show(carImageDay7, !CarOwned(6));
    // The first run opens the panel at once. The date is written two days ahead, so dayCheck below
    // finds at least one whole day left and returns.
    if (Prefs::GetInt(PrefKeys::FTime) == 0) {
        storedtime::Write(PrefKeys::PlayerDate, WallClock::Current().Now() + kOfferSpacing);
        BtnCheckkCall();
        Prefs::SetInt(PrefKeys::FTime, 1);
    }
    dayCheck();
}

void DailyRewardCheck::dayCheck() {
    const UtcSeconds now = WallClock::Current().Now();
    // Division drops part days: 86400 s left gives 1 and waits, 86399 s gives 0 and opens the
    // panel.
    if (storedtime::Remaining(PrefKeys::PlayerDate, now, kOfferSpacing) / kDay > 0) return;
    BtnCheckkCall();
    storedtime::Write(PrefKeys::PlayerDate, now + kOfferSpacing);
}

void DailyRewardCheck::BtnCheckkCall() {
    Prefs::SetInt(PrefKeys::ShowUnlockCarMsg, 0);
    Show(DailyRewradPanel, true);
    offerOpen_ = true;
    MarkTile(i);
}

void DailyRewardCheck::MarkTile(int day) {
    if (Image* tile = Entry(dailyRewardNormalSprites, day); tile && dailyRewardSelectorSprite)
        tile->sprite = dailyRewardSelectorSprite;
    if (GameObject* glow = Entry(glowEffect, day)) glow->SetActive(true);
    if (GameObject* dull = Entry(dullEffect, day)) dull->SetActive(false);
    if (Text* reward = Entry(dailyRewardText, day)) reward->color = ui::kWhite;
    if (Text* caption = Entry(dayText, day)) caption->color = ui::kGreen;
}

void DailyRewardCheck::DailyReward_Claim_Btn_Click() {
    if (!offerOpen_) return;  // a second tap before the panel closed
    offerOpen_ = false;
    // PayClaim works out the next day from i, so i must be the day whose prize is passed.
    i = Prefs::GetIndex(PrefKeys::DailyReward, kDays);
    PayClaim(kCycle[i]);
    startup::ShowNumber(cashText, PlayerPrefManager::GetCash());
    Show(DailyRewradPanel, false);
    // The total includes unopened boxes of earlier claims: 1 left over and 2 won today hand over
    // 3.
    const int boxes = Prefs::GetInt(PrefKeys::DailyBoxesWaiting);
    if (boxes > 0) {
        PlayerPrefManager::SetRewardBoxes(boxes);
        if (MysteryBoxManager* manager = mysteryBoxInstance.get()) manager->CheckMysteryBox();
    }
}

// The prize and the move to the next day are written in one batch, so a claim pays once even
// if the game stops half-way, and the boxes it grants wait in the store until the chest opens.
void DailyRewardCheck::PayClaim(const Day& day) {
    Prize prize = day.prize;
    int amount = day.amount;
    if (prize == Prize::Car && CarOwned(day.amount)) {
        prize = day.coinsIfOwned > 0 ? Prize::Coins : Prize::Boxes;
        amount = day.coinsIfOwned > 0 ? day.coinsIfOwned : day.boxesIfOwned;
    }
    const int next = i < PlayerPrefManager::kLastDailyReward ? i + 1 : 0;
    std::vector<KeyedValue> with{{std::string(PrefKeys::DailyReward), next}};
    int coins = 0;
    switch (prize) {
        case Prize::Boxes:
            with.push_back({std::string(PrefKeys::DailyBoxesWaiting), Prefs::GetInt(PrefKeys::DailyBoxesWaiting) + amount});
            break;
        case Prize::Car:
            with.push_back({PrefKeys::Unlock(amount), 1});
            with.push_back({std::string(PrefKeys::UnlockCar), PlayerPrefManager::GetUnlockCar() + 1});
            break;
        case Prize::Coins:
            coins = amount;
            with.push_back({std::string(PrefKeys::ShowUnlockCarMsg), 1});
            break;
    }
    // Box and car days pass 0 coins but still need this call, which stores their prize and the
    // next day.
    PlayerPrefManager::EarnWith(coins, std::move(with));
}

void DailyRewardCheck::DailyReward_Cancel_Btn_Click() {
    offerOpen_ = false;
    Show(DailyRewradPanel, false);
}

}  // namespace cabbie
