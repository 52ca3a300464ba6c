#pragma once
// The garage's lock display and coin unlocks: the lock picture, price tag and card strip of
// the car on display, the buy buttons with their prices, and the notice that a locked car has
// come within reach of the balance. A locked car can be neither selected nor customised.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Image;
class MainMenuManager;
class Sprite;
class Text;

class CarLockManager : public Component {
public:
    // Per car, 0..9.
    std::vector<Ref<GameObject>> carLock, buyTag, carCards;
    // The five card slots of cars 1..9 (`car2Cards` belongs to car index 1).
    std::vector<Ref<Image>> car2Cards, car3Cards, car4Cards, car5Cards, car6Cards, car7Cards, car8Cards,
        car9Cards, car10Cards;
    // The collected-card picture of cars 1..9.
    std::shared_ptr<const Sprite> car2UnlockingCard, car3UnlockingCard, car4UnlockingCard, car5UnlockingCard,
        car6UnlockingCard, car7UnlockingCard, car8UnlockingCard, car9UnlockingCard, car10UnlockingCard;
    Ref<GameObject> selectButton, customizationPanel;  // shown only for an owned car
    Ref<GameObject> notEnoughCoins;
    Ref<GameObject> NewCarUnlockMSG;
    std::vector<std::string> carName;  // display names, per car
    Ref<Text> taxiName;
    Ref<MainMenuManager> cashTextInstance;  // its coin text shows the balance after a purchase
    int counter = 0;               // car on display, in step with the menu's carCounter
    bool goOutFromUpdate = false;  // the all-cars unlock has been applied

    static constexpr int kCars = 10;
    static constexpr int kCardsPerCar = 5;
    // Coins to buy each car (car 0 is free).
    static constexpr std::array<int, kCars> kPrice{0, 3000, 9200, 13500, 17000, 19500, 24000, 30000, 36500, 45000};
    // Balance at which a locked car is announced as within reach; not the price.
    static constexpr std::array<int, kCars> kNoticeAt{0, 3000, 10000, 12000, 15000, 17500, 20000, 22000, 25000, 30000};

    void NextLock();
    void PreviousLock();
    void CheckCarLocks(int lockCounter);
    void CheckCarLocks2(int lockCounter);
    void CarLocksCheck();
    void CarCardsManager();
    void UnlockCar(int index);
    void UnlockCar(int carindex, int remCash);
    void UnlockNewCarInformMsg_Click();
    void UnlockNewCarInformMsg_Cross_Click();

    void Awake() override;
    // The garage's start sequence runs when the garage is first shown.
    void Start() override;
    void LateUpdate() override;

private:
    void FollowCarOnDisplay();
    void ShowName();
    void StepTo(int next);
    std::vector<Ref<Image>>* CardSlots(int carIndex);
    const std::shared_ptr<const Sprite>* CollectedCard(int carIndex) const;
};

}  // namespace cabbie
