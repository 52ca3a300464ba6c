// Car cards: five cards of one car unlock it, each card filling the next of its five slots.
#include "tests/game/rewards/BoxScreenFixture.h"

namespace cabbie::testkit {
namespace {

class CarCards : public BoxScreenTest, public ::testing::WithParamInterface<int> {
protected:
    int CardSlotsShown(int car) const {
        int n = 0;
        for (const auto& prize : boxes->prizes)
            if (prize->gameObject().activeSelf() && prize->sprite == cardPictures[static_cast<std::size_t>(car)]) ++n;
        return n;
    }
};

TEST_P(CarCards, FiveCardsFillTheSlotsInOrderAndUnlockTheCar) {
    const int car = GetParam();
    OwnCars(car);  // only this car can drop; every other card roll pays coins
    const int unlockedBefore = PlayerPrefManager::GetUnlockCar();
    int openings = 0;
    while (Prefs::GetInt(PrefKeys::Unlock(car)) == 0 && openings < 200) {
        const int before = Prefs::GetInt(PrefKeys::Counter(car));
        OpenBoxes(kGameplayScene, 10);
        ++openings;
        const int after = Prefs::GetInt(PrefKeys::Counter(car));
        ASSERT_GE(after, before);
        ASSERT_LE(after, 5);
        // A card below the fifth shows the car's card; the fifth leaves its slot empty.
        const int fifth = after == 5 ? 1 : 0;
        EXPECT_EQ(CardSlotsShown(car), after - before - fifth);
        int emptySlots = 0;
        for (int slot = 1; slot <= 10; ++slot)
            if (!boxes->prizes[static_cast<std::size_t>(slot)]->gameObject().activeSelf()) ++emptySlots;
        EXPECT_EQ(emptySlots, fifth);
        for (int card = 0; card < 5; ++card)
            EXPECT_EQ(Prefs::GetInt(PrefKeys::CarCardsCounter(car, card)), card < after ? 1 : 0)
                << "car " << car << " card " << card << " after " << after << " cards";
        EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(car)), after == 5 ? 1 : 0);
    }
    ASSERT_EQ(Prefs::GetInt(PrefKeys::Unlock(car)), 1) << "no unlock in " << openings << " openings";
    EXPECT_EQ(PlayerPrefManager::GetUnlockCar(), unlockedBefore + 1);
    EXPECT_EQ(boxes->carUnlockedCounter, car);

    // Once owned, the car's card rolls pay coins.
    for (int opening = 0; opening < 20; ++opening) {
        OpenBoxes(kMenuScene, 10);
        EXPECT_EQ(CardSlotsShown(car), 0);
    }
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Counter(car)), 5);
    EXPECT_EQ(PlayerPrefManager::GetUnlockCar(), unlockedBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Cars, CarCards, ::testing::Values(1, 2, 5, 9));

class FifthCard : public BoxScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(FifthCard, TheCarPictureShowsOneSecondAfterTheTapAndGoesWithTheScreen) {
    const int scene = GetParam();
    constexpr int kCar = 4;
    OwnCars(kCar);
    int openings = 0;
    do {
        Prefs::SetInt(PrefKeys::Counter(kCar), 4);
        OpenBoxes(scene, 10);
    } while (Prefs::GetInt(PrefKeys::Unlock(kCar)) == 0 && ++openings < 100);
    ASSERT_EQ(Prefs::GetInt(PrefKeys::Unlock(kCar)), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CarCardsCounter(kCar, 4)), 1);
    Ref<GameObject> picture = boxes->allCarImages[kCar];
    Ref<GameObject> caption = boxes->carUnlockedTextObject;
    boxes->allCarImages[2]->SetActive(true);  // left over from elsewhere: the new car replaces it
    Run(0.9);
    EXPECT_FALSE(Shown(picture));
    EXPECT_FALSE(Shown(caption));
    Run(0.2);
    EXPECT_TRUE(Shown(picture));
    EXPECT_TRUE(Shown(caption));
    EXPECT_TRUE(Shown(boxes->newCarUnlockedEffect));
    for (int car = 1; car <= kCars; ++car) {
        if (car != kCar) {
            EXPECT_FALSE(Shown(boxes->allCarImages[static_cast<std::size_t>(car)])) << car;
        }
    }
    Run(3.0);  // the screen closes 4 s after the tap
    EXPECT_FALSE(Shown(picture));
    EXPECT_FALSE(Shown(caption));
}

INSTANTIATE_TEST_SUITE_P(BothScenes, FifthCard, ::testing::Values(1, 2));

}  // namespace
}  // namespace cabbie::testkit
