/*
 * Runs the garage's lock display, coin purchases and new-car notice from stored values. Start
 * picks the car on display and schedules the delayed checks, while LateUpdate polls stored flags
 * and reacts when one is set. Stepping between cars goes through StepTo, which clears the car
 * being left before it shows the next. A purchase is checked in the one-argument UnlockCar and
 * stored by the two-argument one. The display steps read counter through FollowCarOnDisplay, so
 * counter has to be set before the last of them runs.
 */
#include "game/garage/CarLockManager.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SceneRefs.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/AchievementManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie {

namespace {

constexpr float kLocksCheckDelay = 3.0f;   // s after the garage starts
constexpr float kNoticeCheckDelay = 1.0f;  // s after the garage starts
constexpr int kAllCarsAfter = 8;           // unlocks counted before every car is owned

// An index outside the list is skipped, so a scene may fill these lists for fewer than kCars cars.
void ShowEntry(const std::vector<Ref<GameObject>>& list, int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(list.size())) Show(list[static_cast<std::size_t>(index)], shown);
}

// Car 0 is excluded because it is free. This test also guards the kPrice lookup and the card
// tables, which start at car 1.
bool Buyable(int car) { return car >= 1 && car < CarLockManager::kCars; }

}  // namespace

void CarLockManager::Awake() {
    // Start schedules these two by name, so the strings here and in its Invoke calls must stay the
    // same.
    RegisterInvoke("CarLocksCheck", &CarLockManager::CarLocksCheck);
    RegisterInvoke("UnlockNewCarInformMsg_Click", &CarLockManager::UnlockNewCarInformMsg_Click);
}

void CarLockManager::Start() {
    // The first count to pass is 9, which equals the number of buyable cars, 1 to 9.
    if (PlayerPrefManager::GetUnlockCar() > kAllCarsAfter) PlayerPrefManager::SetUnlockAllCars();
    counter = Prefs::GetIndex(PrefKeys::Car, kCars);
    ShowName();
    goOutFromUpdate = false;
    FollowCarOnDisplay();
    Invoke("CarLocksCheck", kLocksCheckDelay);
    // A stored 2 means the notice was already raised by LateUpdate; it is checked again at each
    // start of the garage. A stored 1 is left to LateUpdate.
    if (Prefs::GetInt(PrefKeys::ShowUnlockCarMsg) == 2) Invoke("UnlockNewCarInformMsg_Click", kNoticeCheckDelay);
}

void CarLockManager::LateUpdate() {
    if (Prefs::GetInt(PrefKeys::ShowUnlockCarMsg) == 1) {
        UnlockNewCarInformMsg_Click();
        // Written after the call, which accepts 1 or 2. Moving on to 2 keeps LateUpdate from
        // raising the notice again every frame, which would undo the player's closing it.
        Prefs::SetInt(PrefKeys::ShowUnlockCarMsg, 2);
    }
    // goOutFromUpdate makes this run once after each Start rather than every frame; the
    // achievement also depends on its own stored value still being 0.
    if (PlayerPrefManager::GetUnlockAllCars() == 1 && !goOutFromUpdate) {
        for (int car = 0; car < kCars; ++car) CheckCarLocks(car);
        goOutFromUpdate = true;
        if (Prefs::GetInt(PrefKeys::UnlockAllCarsAchievement) == 0)
            AchievementManager::SetAchievement(PrefKeys::UnlockAllCarsAchievement, 1);
    }
    if (Prefs::GetInt(PrefKeys::CheckTemporary) == 1) {
        // The player left the garage: it reopens on the selected car with no lock shown.
        counter = Prefs::GetIndex(PrefKeys::Car, kCars);
        for (int car = 0; car < kCars; ++car) CheckCarLocks(car);
        ShowName();
        // Resets the request, so the display is rebuilt once and not on every frame.
        Prefs::SetInt(PrefKeys::CheckTemporary, 0);
    }
}

// --- Lock display ---

void CarLockManager::FollowCarOnDisplay() {
    // Whatever display step ran last, the select button and customisation follow the car the
    // player is looking at: a locked car can be neither selected nor customised.
    const bool owned = MainMenuManager::IsCarOwned(counter);
    Show(selectButton, owned);
    Show(customizationPanel, owned);
}

void CarLockManager::CheckCarLocks(int lockCounter) {
    ShowEntry(carLock, lockCounter, false);
    ShowEntry(buyTag, lockCounter, false);
    ShowEntry(carCards, lockCounter, false);
    FollowCarOnDisplay();
}

void CarLockManager::CheckCarLocks2(int lockCounter) {
    ShowEntry(carLock, lockCounter, true);
    ShowEntry(buyTag, lockCounter, true);
    ShowEntry(carCards, lockCounter, true);
    FollowCarOnDisplay();
}

void CarLockManager::CarLocksCheck() {
    // Only hides the display of cars stored as unlocked; locked cars keep whatever is showing.
    for (int car = 1; car < kCars; ++car)
        if (Prefs::GetInt(PrefKeys::Unlock(car)) == 1) CheckCarLocks(car);
}

void CarLockManager::NextLock() {
    if (counter < kCars - 1) StepTo(counter + 1);
}

void CarLockManager::PreviousLock() {
    if (counter > 0) StepTo(counter - 1);
}

void CarLockManager::StepTo(int next) {
    // Must run while counter still names the car being left, or its lock, tag and cards would stay
    // on screen.
    CheckCarLocks(counter);
    counter = next;
    // Reads counter, so it follows the assignment; the card pictures are then set before the strip
    // is shown.
    CarCardsManager();
    // Car 0 has no unlock key, so it gets the locked display too; its entries are scene data
    // and its select button comes back below.
    if (Prefs::GetInt(PrefKeys::Unlock(counter)) != 1) CheckCarLocks2(counter);
    ShowName();
    FollowCarOnDisplay();
}

void CarLockManager::ShowName() {
    if (Text* name = taxiName.get())
        if (counter >= 0 && counter < static_cast<int>(carName.size())) name->text = carName[static_cast<std::size_t>(counter)];
}

void CarLockManager::CarCardsManager() {
    // Card pictures matter only while a car is locked. The Buyable test also keeps the index
    // within 1 to 9, as CardSlots and CollectedCard require.
    if (Prefs::GetInt(PrefKeys::Unlock(counter)) != 0 || !Buyable(counter)) return;
    std::vector<Ref<Image>>* slots = CardSlots(counter);
    const std::shared_ptr<const Sprite>& collected = *CollectedCard(counter);
    for (int card = 0; card < kCardsPerCar && card < static_cast<int>(slots->size()); ++card)
        if (Prefs::GetInt(PrefKeys::CarCardsCounter(counter, card)) == 1)
            if (Image* slot = (*slots)[static_cast<std::size_t>(card)].get()) slot->sprite = collected;
}

std::vector<Ref<Image>>* CarLockManager::CardSlots(int carIndex) {
    std::vector<Ref<Image>>* lists[] = {&car2Cards, &car3Cards, &car4Cards, &car5Cards, &car6Cards,
                                        &car7Cards, &car8Cards, &car9Cards, &car10Cards};
    // Needs carIndex from 1 to 9, with no check here: car 1 reads entry 0, which is car2Cards. The
    // order must match the list in CollectedCard.
    return lists[carIndex - 1];
}

const std::shared_ptr<const Sprite>* CarLockManager::CollectedCard(int carIndex) const {
    const std::shared_ptr<const Sprite>* pictures[] = {
        &car2UnlockingCard, &car3UnlockingCard, &car4UnlockingCard, &car5UnlockingCard, &car6UnlockingCard,
        &car7UnlockingCard, &car8UnlockingCard, &car9UnlockingCard, &car10UnlockingCard};
    return pictures[carIndex - 1];
}

// --- Buying ---

void CarLockManager::UnlockCar(int index) {
    // A second press on the buy button finds the car owned and charges nothing.
    if (Buyable(index) && MainMenuManager::IsCarOwned(index)) return;
    const int cash = PlayerPrefManager::GetCash();
    // Buyable is tested first so that a bad index never reaches kPrice; such an index gets the
    // same notice as a short balance.
    if (!Buyable(index) || cash < kPrice[static_cast<std::size_t>(index)]) {
        Show(notEnoughCoins, true);
        return;
    }
    // Passes the balance left, not the price: with 10000 coins, car 2 at 9200 leaves 800.
    UnlockCar(index, cash - kPrice[static_cast<std::size_t>(index)]);
    if (index == 1) Prefs::SetInt(PrefKeys::Unlock2ndCarRun, 1);
}

// Does not check the balance: remCash replaces the stored one as it is, so the caller must have
// worked it out and found it sufficient.
void CarLockManager::UnlockCar(int carindex, int remCash) {
    if (!Buyable(carindex)) return;
    CheckCarLocks(carindex);
    Prefs::SetInt(PrefKeys::Unlock(carindex), 1);
    if (MainMenuManager* menu = cashTextInstance.get())
        startup::ShowNumber(menu->cashText, remCash);
    PlayerPrefManager::SetRemCash(remCash);
    PlayerPrefManager::SetUnlockCar();
    // CheckCarLocks made this call before the unlock was stored, so it is repeated for the buttons
    // to follow the new ownership.
    FollowCarOnDisplay();
}

// --- New-car notice ---

void CarLockManager::UnlockNewCarInformMsg_Click() {
    const int due = Prefs::GetInt(PrefKeys::ShowUnlockCarMsg);
    // With neither value stored, a call closes the notice instead of looking for a car.
    if (due != 1 && due != 2) {
        Show(NewCarUnlockMSG, false);
        return;
    }
    if (PlayerPrefManager::GetUnlockAllCars() != 0) return;
    const int cash = PlayerPrefManager::GetCash();
    for (int car = 1; car < kCars; ++car) {
        // One match is enough, as the notice names no car. With cars 1 and 2 unlocked, a balance
        // of 12000 announces car 3, although its price is 13500.
        if (Prefs::GetInt(PrefKeys::Unlock(car)) == 0 && kNoticeAt[static_cast<std::size_t>(car)] <= cash) {
            Show(NewCarUnlockMSG, true);
            return;
        }
    }
}

void CarLockManager::UnlockNewCarInformMsg_Cross_Click() { Show(NewCarUnlockMSG, false); }

}  // namespace cabbie
