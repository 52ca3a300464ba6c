/*
 * Runs the box screen from showing the chest to handing out its prizes, then either returns to the
 * menu or takes a level through its rank check and coin payout. CheckMysteryBox fixes how many
 * boxes are opened, GetRewardFromBox draws and pays them, and RewardBoxesFinished closes the
 * screen four seconds later. Box coins and the rank-up bonus go through EarnWith at once; the
 * coroutines that follow only count them up on the labels. In a level those coroutines share one
 * collected-coins label and read their starting values back from its text, so they take turns
 * through boxCountRunning_.
 */
#include "game/rewards/MysteryBoxManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/ClampIndex.h"
#include "game/common/SceneRefs.h"
#include "game/rewards/BoxScreenLevel.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "game/ui/CountUp.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie {

// Static, so the value outlives the component and its scene. Awake clears it, and CheckMysteryBox
// sets it only when a level has boxes to open.
bool MysteryBoxManager::isMysteryBox = false;

namespace {

constexpr int kMenuScene = 1;

}  // namespace

void MysteryBoxManager::Awake() {
    // Invoke finds these methods by their text, so both names must match the strings passed in
    // GetRewardFromBox and RankCheckGamePlay.
    RegisterInvoke("RankSetDelay", &MysteryBoxManager::RankSetDelay);
    RegisterInvoke("RewardBoxesFinished", &MysteryBoxManager::RewardBoxesFinished);
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    isMysteryBox = false;
    carUnlockedCounter = 1;
    if (!InMenu()) AdoptLevelLabels();
    if (Prefs::GetInt(PrefKeys::MysteryBoxHand) <= 1) Show(tapToOpenHand, true);
    // In the menu, boxes a daily reward granted wait until the chest is opened, even across a
    // restart; anything else waiting is from a level that was left and is not carried over.
    PlayerPrefManager::SetRewardBoxes(InMenu() ? Prefs::GetInt(PrefKeys::DailyBoxesWaiting) : 0);
}

bool MysteryBoxManager::InMenu() const { return SceneManager::GetActiveScene().buildIndex() == kMenuScene; }

// Null when no level object was assigned or it carries no BoxScreenLevel, so callers test the
// result before using it.
BoxScreenLevel* MysteryBoxManager::Level() const {
    const Component* level = gameManagerInstance.get();
    return level ? level->GetComponent<BoxScreenLevel>() : nullptr;
}

// Without a level the labels already assigned stay as they are.
void MysteryBoxManager::AdoptLevelLabels() {
    BoxScreenLevel* level = Level();
    if (!level) return;
    const BoxScreenLevel::CoinLabels labels = level->LevelCoinLabels();
    coinsTextGamePlay = labels.collected;
    totalCoinsTextGamePlay = labels.payout;
    totalCoinsEffect = labels.payoutShine;
}

// In a level its payout writes the coin labels and the balance; a box screen standing alone
// writes the labels it was given.
void MysteryBoxManager::ShowLevelCoins(int coins) {
    if (BoxScreenLevel* level = Level())
        level->ShowCollectedCoins(coins);
    else
        startup::ShowNumber(coinsTextGamePlay, coins);
}

void MysteryBoxManager::ShowLevelTotal(int total) {
    if (BoxScreenLevel* level = Level()) {
        level->ShowPayoutTotal(total);
        return;
    }
    startup::ShowNumber(totalCoinsTextGamePlay, total);
    if (Text* effect = totalCoinsEffect.get()) {
        startup::ShowNumber(totalCoinsEffect, total);
        effect->gameObject().SetActive(true);
    }
}

// With no boxes the menu is left untouched, while a level goes straight to its rank check, since
// the payout must follow either way. Boxes for a level have to be granted after Awake, which sets
// the stored number to 0 there.
void MysteryBoxManager::CheckMysteryBox() {
    // The limit is kMaxBoxes + 1 because the number is treated as an index from 0, and ten boxes
    // is itself a valid number.
    rewardBoxCounter = ClampIndex(PlayerPrefManager::GetRewardBoxes(), kMaxBoxes + 1, "reward boxes");
    // The level may have been handed over after this screen woke.
    if (!InMenu() && !coinsTextGamePlay) AdoptLevelLabels();
    if (InMenu()) {
        if (rewardBoxCounter == 0) return;
        Show(mainMenuPanel, false);
        Show(menuCamera, false);
        Show(mysteryBoxCamera, true);
    } else {
        if (rewardBoxCounter == 0) {
            RankCheckGamePlay();
            return;
        }
        isMysteryBox = true;
    }
    Show(rewardBoxPanel, true);
    Show(rewardBoxBg, true);
    if (Animator* chest = woodenChest.get()) chest->gameObject().SetActive(true);
}

void MysteryBoxManager::GetRewardFromBox() {
    // A second run would add to totalCoinsReward again and pay the sum twice.
    if (opened_) return;
    opened_ = true;
    // Boxes are numbered from 1, and k is also the prize slot. Each pass only adds to
    // totalCoinsReward, so the payment after the loop covers all boxes together.
    for (int k = 1; k <= rewardBoxCounter; ++k) {
        if (AudioSource* source = audioSource.get(); source && crateOpeningSound) source->PlayOneShot(crateOpeningSound, 1.0f);
        const int r = Random::Range(0, 2);
        if (Animator* chest = woodenChest.get()) {
            chest->SetBool(shakeParameter, false);
            chest->SetBool(openParameter, true);
            chest->SetBool(closeParameter, false);
        }
        Show(tapToOpen, false);
        if (r == 2)
            CarCardsManager(k);
        else
            CoinsManager(k);
    }
    // The box coins are paid as the boxes are used up, with the boxes they came from (in the
    // menu, the daily reward's waiting boxes this chest opened, so opened boxes never come back
    // and any beyond one chest wait for the next); the count-ups only show them.
    const int balanceBefore = PlayerPrefManager::GetCash();
    std::vector<KeyedValue> used{{std::string(PrefKeys::RewardBoxes), 0}};
    // Only the boxes opened here are taken off: with 12 waiting and 10 opened, 2 stay stored for
    // the next chest.
    if (InMenu())
        used.push_back({std::string(PrefKeys::DailyBoxesWaiting),
                        std::max(0, Prefs::GetInt(PrefKeys::DailyBoxesWaiting) - rewardBoxCounter)});
    PlayerPrefManager::EarnWith(totalCoinsReward, std::move(used));
    // With no boxes there is nothing to count, and boxCountRunning_ stays false, so the payout is
    // not held up.
    if (rewardBoxCounter > 0) {
        if (InMenu())
            StartCoroutine(FinalizingCoinsMenu(balanceBefore));
        else
            StartCoroutine(CountdownCoinsGamePlay(totalCoinsReward));
    }
    // The delay leaves time for the prizes and for CarUnlocked, which shows its picture after one
    // second.
    Invoke("RewardBoxesFinished", 4.0f);
}

// Adds to the running sum only; GetRewardFromBox pays it once every box has been drawn.
void MysteryBoxManager::CoinsManager(int slot) {
    totalCoinsReward += Random::Range(100, 300);
    ShowPrize(slot, coinsImage);
}

// Gives the next card of a randomly drawn car. A car that is already unlocked turns the prize into
// coins and leaves carUnlockedCounter unchanged.
void MysteryBoxManager::CarCardsManager(int slot) {
    const int n = Random::Range(1, 9);
    if (Prefs::GetInt(PrefKeys::Unlock(n)) == 1) {
        CoinsManager(slot);
        return;
    }
    const int c = Prefs::GetInt(PrefKeys::Counter(n));
    // The counter holds the cards owned so far, which is also the index of the next one. At 3 the
    // fourth card is stored and shown and the counter becomes 4; at 4 the fifth card unlocks the
    // car and the counter becomes 5.
    if (c >= 0 && c <= 4) {
        Prefs::SetInt(PrefKeys::CarCardsCounter(n, c), 1);
        if (c < 4) {
            ShowPrize(slot, static_cast<std::size_t>(n) < carCard.size() ? carCard[static_cast<std::size_t>(n)] : nullptr);
        } else {
            Prefs::SetInt(PrefKeys::Unlock(n), 1);
            PlayerPrefManager::SetUnlockCar();
            StartCoroutine(CarUnlocked(n));
        }
        Prefs::SetInt(PrefKeys::Counter(n), c + 1);
    }
    // RewardBoxesFinished uses this number to find the car picture it may have to hide.
    carUnlockedCounter = n;
}

void MysteryBoxManager::ShowPrize(int slot, std::shared_ptr<const Sprite> picture) {
    // A missing slot loses only the picture, because the reward was recorded separately. Slot 0 is
    // unused by the box loop, so ten boxes need eleven entries.
    if (slot < 0 || slot >= static_cast<int>(prizes.size())) return;
    Image* prize = prizes[static_cast<std::size_t>(slot)].get();
    if (!prize) return;
    prize->sprite = std::move(picture);
    prize->gameObject().SetActive(true);
}

// Hides every car picture before showing the new one, so that two cars unlocked by the same chest
// do not appear together.
Routine MysteryBoxManager::CarUnlocked(int carNumber) {
    co_await WaitForSeconds{1.0f};
    Show(carUnlockedTextObject, true);
    Show(newCarUnlockedEffect, true);
    for (int car = 1; car <= 9 && car < static_cast<int>(allCarImages.size()); ++car)
        Show(allCarImages[static_cast<std::size_t>(car)], false);
    if (carNumber < static_cast<int>(allCarImages.size())) Show(allCarImages[static_cast<std::size_t>(carNumber)], true);
}

void MysteryBoxManager::RewardBoxesFinished() {
    Show(rewardBoxPanel, false);
    Show(rewardBoxBg, false);
    if (Animator* chest = woodenChest.get()) chest->gameObject().SetActive(false);
    Prefs::SetInt(PrefKeys::ShowUnlockCarMsg, 1);
    // The picture is active only if CarUnlocked showed it; after a plain card or coins there is
    // nothing to hide.
    if (carUnlockedCounter >= 0 && carUnlockedCounter < static_cast<int>(allCarImages.size()))
        if (GameObject* picture = allCarImages[static_cast<std::size_t>(carUnlockedCounter)].get();
            picture && picture->activeSelf()) {
            picture->SetActive(false);
            Show(carUnlockedTextObject, false);
        }
    const bool menu = InMenu();
    if (menu) {
        if (Prefs::GetInt(PrefKeys::CountrySet) == 0) Show(countrySelectionPanel, true);
        Show(mainMenuPanel, true);
        Show(menuCamera, true);
        Show(mysteryBoxCamera, false);
        // The count-up ends with this object; with many boxes it would stop short of the
        // balance that was already paid, so it stops now and the balance is shown as it stands.
        StopAllCoroutines();
        startup::ShowNumber(coinsTextMenu, PlayerPrefManager::GetCash());
        Show(coinsSound, false);
    } else {
        // The rank check starts coroutines on this component, so in a level its own object is not
        // destroyed below as it is in the menu.
        Show(gamePlayCamera, true);
        RankCheckGamePlay();
    }
    PlayerPrefManager::SetRewardBoxes(0);
    if (mysteryBoxAllThings) Destroy(*mysteryBoxAllThings);
    if (menu) Destroy(gameObject());
}

// Below the threshold the payout starts directly. Otherwise the rank-up panel opens and the payout
// waits until CollectCoinsRank has counted the bonus. With counter 5, threshold 5 and rank 3, the
// store ends up with counter 0, threshold 6 and rank 4.
void MysteryBoxManager::RankCheckGamePlay() {
    if (Prefs::GetInt(PrefKeys::RankCounter) < Prefs::GetInt(PrefKeys::RankThreshold)) {
        StartCoroutine(FinalizingCoins(0.2f));
        return;
    }
    if (BoxScreenLevel* level = Level()) level->ShowRankUpPanel(true);
    // Read before EarnWith raises it, so the panel first shows the old rank and RankSetDelay
    // replaces it with the new one a second later.
    const int rank = Prefs::GetInt(PrefKeys::Rank);
    startup::ShowNumber(rankText, rank);
    // The rank-up bonus is paid with the new rank; collecting it only counts it on the label.
    PlayerPrefManager::EarnWith(kRankUpBonus, {{std::string(PrefKeys::RankCounter), 0},
                                               {std::string(PrefKeys::Rank), rank + 1},
                                               {std::string(PrefKeys::RankThreshold),
                                                Prefs::GetInt(PrefKeys::RankThreshold) + 1}});
    if (Image* avatar = avatarImage.get(); avatar && !avatarSprites.empty())
        avatar->sprite = avatarSprites[static_cast<std::size_t>(Prefs::GetIndex(PrefKeys::Avatar, static_cast<int>(avatarSprites.size())))];
    if (Text* name = playerNameText.get()) name->text = Prefs::GetString(PrefKeys::NameOfPlayer);
    Invoke("RankSetDelay", 1.0f);
}

void MysteryBoxManager::RankSetDelay() { startup::ShowNumber(rankText, Prefs::GetInt(PrefKeys::Rank)); }

void MysteryBoxManager::CollectCoinsRank() {
    // The collect button stays on screen while the bonus counts; one rank-up pays once.
    if (rankBonusCollected_) return;
    rankBonusCollected_ = true;
    StartCoroutine(FinalizingCoinsRankUp(kRankUpBonus));
}

Routine MysteryBoxManager::FinalizingCoinsRankUp(int rewardedCoins) {
    Show(animatedCoinRank, true);
    // The rank-up panel can be collected while many box coins still count up into the same
    // label; the bonus is counted on top of their total, or one count would undo the other.
    while (boxCountRunning_) co_await NextFrame{};
    // Read only after the wait, when the box total is final. A label at 120 counts to 620, which
    // takes about a second at kCountSpeed.
    const int base = static_cast<int>(startup::NumberShown(coinsTextGamePlay));
    for (ui::CountUp count(base, base + rewardedCoins, kCountSpeed); !count.done();) {
        count.Step(Time::deltaTime());
        ShowLevelCoins(count.shown());
        co_await NextFrame{};
    }
    Show(animatedCoinRank, false);
    ShowLevelCoins(base + rewardedCoins);
    if (BoxScreenLevel* level = Level()) level->ShowRankUpPanel(false);
    // The payout reads the collected label, so it may start only after the bonus has been written
    // there.
    StartCoroutine(FinalizingCoins(0.2f));
}

Routine MysteryBoxManager::CountdownCoinsGamePlay(int rewardCoins) {
    // Raised before the two-second wait, so the payout and the bonus also hold back while this
    // count has yet to begin. 1500 coins need three seconds after that wait and finish about a
    // second after RewardBoxesFinished has run.
    boxCountRunning_ = true;
    co_await WaitForSeconds{2.0f};
    const int current = static_cast<int>(startup::NumberShown(coinsTextGamePlay));
    const int target = current + rewardCoins;
    for (ui::CountUp count(current, target, kCountSpeed); !count.done();) {
        count.Step(Time::deltaTime());
        ShowLevelCoins(count.shown());
        co_await NextFrame{};
    }
    // Writes the exact total before the flag drops, because the waiting coroutines read this label
    // next.
    ShowLevelCoins(target);
    boxCountRunning_ = false;
}

// Moves the collected coins into the level's total, then hands control back to the level for its
// closing panels.
Routine MysteryBoxManager::FinalizingCoins(float delay) {
    if (BoxScreenLevel* level = Level()) level->ShowLevelCompletePanel();
    co_await WaitForSeconds{delay};
    // The box count-up writes the same text; the payout starts once it has written its total.
    while (boxCountRunning_) co_await NextFrame{};
    Show(animatedCoinsFinalSet, true);
    if (AudioSource* source = audioSource.get(); source && coinsAddingSound) source->PlayOneShot(coinsAddingSound);
    // The stored flag makes the pointer to the next button appear only once, on level 1.
    if (Prefs::GetInt(PrefKeys::Level) == 1 && Prefs::GetInt(PrefKeys::HandOnNext) == 0) {
        if (BoxScreenLevel* level = Level()) level->PointAtNextButton();
        Prefs::SetInt(PrefKeys::HandOnNext, 1);
    }
    // Both values are taken before the countdown overwrites the collected label. With 650
    // collected and a total of 2000, the label runs down to 0 in about a second and the total
    // becomes 2650.
    const int collected = static_cast<int>(startup::NumberShown(coinsTextGamePlay));
    const int total = static_cast<int>(startup::NumberShown(totalCoinsTextGamePlay)) + collected;
    for (ui::CountUp count(collected, 0, kCountDownSpeed); !count.done();) {
        count.Step(Time::deltaTime());
        ShowLevelCoins(count.shown());
        co_await NextFrame{};
    }
    ShowLevelCoins(0);
    Show(animatedCoinsFinalSet, false);
    if (AudioSource* source = audioSource.get()) source->Stop();
    ShowLevelTotal(total);
    if (BoxScreenLevel* level = Level()) level->RateUsAndDrivingPanelsManager();
}

Routine MysteryBoxManager::FinalizingCoinsMenu(int balanceBefore) {
    co_await WaitForSeconds{2.0f};
    Show(coinsSound, true);
    // The balance already includes the box coins here, so the count runs from the amount before
    // payment to what is stored now. At kMenuCountSpeed about 600 coins fit in before
    // RewardBoxesFinished stops it.
    const int target = PlayerPrefManager::GetCash();
    for (ui::CountUp count(balanceBefore, target, kMenuCountSpeed); !count.done();) {
        count.Step(Time::deltaTime());
        startup::ShowNumber(coinsTextMenu, count.shown());
        co_await NextFrame{};
    }
    startup::ShowNumber(coinsTextMenu, target);
    Show(coinsSound, false);
}

void MysteryBoxManager::PlayNewMode() {
    // Stored before the level is left, so the request is already in the preferences when the menu
    // loads.
    Prefs::SetInt(PrefKeys::ModesPanelOn, 1);
    Show(NewModeUnlockedPanel, false);
    if (BoxScreenLevel* level = Level()) level->LeaveForMenu();
}

// Staying in the current mode resumes the level's ending at the payout.
void MysteryBoxManager::ContinueCurrentMode() {
    Show(NewModeUnlockedPanel, false);
    StartCoroutine(FinalizingCoins(0.2f));
}

void MysteryBoxManager::CheckModeUnlocking() { Show(NewModeUnlockedPanel, true); }

void MysteryBoxManager::ActivateAnimatedCoins() {
    for (const auto& coin : movingCoins) Show(coin, true);
}

}  // namespace cabbie
