#pragma once
// The menu of tests/menu with its garage filled in: a lock picture, price tag and card strip
// per car, five card slots for each of cars 1..9, the select button, the customisation panel,
// the not-enough-coins message, the new-car notice and the car's name label. The carousel
// arrows run the menu's step and the lock step together, as the scene's buttons do.
#include "engine/core/Transform.h"
#include "game/garage/CarLockManager.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/game/menu/MenuFixture.h"

namespace cabbie::testkit {

class GarageTest : public MenuTest {
protected:
    CarLockManager* locks = nullptr;
    std::vector<std::shared_ptr<const Sprite>> collectedCards;  // by car 1..9 (entry 0 unused)

    // Builds the menu and its garage; the garage starts when it is first opened.
    void BuildGarage() {
        BuildMenu();
        GameObject& garage = *menu->garage;
        CarLockManager& l = garage.AddComponent<CarLockManager>();
        Transform* g = &garage.transform();
        for (int car = 0; car < CarLockManager::kCars; ++car) {
            const std::string n = std::to_string(car);
            l.carLock.emplace_back(GameObject::Create("Lock" + n, g));
            l.buyTag.emplace_back(GameObject::Create("BuyTag" + n, g));
            l.carCards.emplace_back(GameObject::Create("Cards" + n, g));
            l.carName.push_back("Taxi " + n);
        }
        std::vector<Ref<Image>>* slots[] = {&l.car2Cards, &l.car3Cards, &l.car4Cards, &l.car5Cards, &l.car6Cards,
                                            &l.car7Cards, &l.car8Cards, &l.car9Cards, &l.car10Cards};
        std::shared_ptr<const Sprite>* pictures[] = {&l.car2UnlockingCard, &l.car3UnlockingCard, &l.car4UnlockingCard,
                                                     &l.car5UnlockingCard, &l.car6UnlockingCard, &l.car7UnlockingCard,
                                                     &l.car8UnlockingCard, &l.car9UnlockingCard, &l.car10UnlockingCard};
        collectedCards.assign(1, nullptr);
        for (int car = 1; car < CarLockManager::kCars; ++car) {
            for (int card = 0; card < CarLockManager::kCardsPerCar; ++card)
                slots[car - 1]->emplace_back(
                    GameObject::Create("Card" + std::to_string(car) + std::to_string(card), g).AddComponent<Image>());
            collectedCards.push_back(std::make_shared<Sprite>(Sprite{"collected" + std::to_string(car), nullptr, {}}));
            *pictures[car - 1] = collectedCards.back();
        }
        l.selectButton = GameObject::Create("Select", g);
        l.customizationPanel = GameObject::Create("Customise", g);
        l.notEnoughCoins = Hidden("NotEnoughCoins", g);
        l.NewCarUnlockMSG = Hidden("NewCarNotice", g);
        l.taxiName = GameObject::Create("TaxiName", g).AddComponent<Text>();
        l.cashTextInstance = *menu;
        locks = &l;
    }

    void OpenGarage() {
        menu->GarageClicked();
        world.Frame(kFrame);
    }
    void Next() {
        menu->NextCar();
        locks->NextLock();
    }
    void Previous() {
        menu->PreviousCar();
        locks->PreviousLock();
    }
    static void Own(int car) { Prefs::SetInt(PrefKeys::Unlock(car), 1); }
    bool SelectShown() const { return Shown(locks->selectButton) && Shown(locks->customizationPanel); }
    bool SelectHidden() const { return !Shown(locks->selectButton) && !Shown(locks->customizationPanel); }
    bool LockShown(int car) const {
        return Shown(locks->carLock[car]) && Shown(locks->buyTag[car]) && Shown(locks->carCards[car]);
    }
    bool LockHidden(int car) const {
        return !Shown(locks->carLock[car]) && !Shown(locks->buyTag[car]) && !Shown(locks->carCards[car]);
    }
};

}  // namespace cabbie::testkit
