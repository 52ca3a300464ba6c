// The garage: browsing, lock display, buying with coins, the new-car notice, the reset after
// leaving, the all-cars unlock, and the mends that keep a locked car from being chosen.
#include "tests/game/garage/GarageFixture.h"

#include "game/garage/CarSelectionYTrans.h"

namespace cabbie {
namespace {

using Garage = testkit::GarageTest;
using P = PlayerPrefManager;

// --- Prices ---

struct PriceCase {
    // The test pays with price - 1 and then with price, so a price moved in either direction
    // fails. If car 2 cost 9100 the first half would buy it, and if it cost 9300 the second half
    // would be refused.
    int car, price;
};

// GarageTest already derives from ::testing::Test, so only the parameter interface is added. Using
// TestWithParam here would bring in a second Test base.
class CarPrice : public testkit::GarageTest, public ::testing::WithParamInterface<PriceCase> {};

// The refusal and the purchase run in the same garage, so the second half also shows that a
// refused attempt does not block a later one.
TEST_P(CarPrice, ExactlyThePriceBuysTheCarAndOneCoinLessDoesNot) {
    const PriceCase& c = GetParam();
    BuildGarage();
    OpenGarage();

    // For car 1 this is 2999 coins. A refusal has to raise the message and leave the unlock flag,
    // the cash and the count of unlocked cars as they were.
    P::SetRemCash(c.price - 1);
    locks->UnlockCar(c.car);
    EXPECT_TRUE(Shown(locks->notEnoughCoins));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(c.car)), 0);
    EXPECT_EQ(P::GetCash(), c.price - 1);
    EXPECT_EQ(P::GetUnlockCar(), 0);

    // The message is put away by hand, so the check after the purchase tells whether that purchase
    // raised it again.
    locks->notEnoughCoins->SetActive(false);
    P::SetRemCash(c.price);
    locks->UnlockCar(c.car);
    EXPECT_FALSE(Shown(locks->notEnoughCoins));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(c.car)), 1);
    EXPECT_EQ(P::GetCash(), 0);
    // This label belongs to the menu, which the fixture hands to the locks as cashTextInstance.
    // The purchase has to refresh the amount on screen as well as the stored one.
    EXPECT_EQ(menu->cashText->text, "0");
    EXPECT_EQ(P::GetUnlockCar(), 1);
    EXPECT_TRUE(LockHidden(c.car));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock2ndCarRun), c.car == 1 ? 1 : 0)
        << "only buying car 1 answers the level-end offer of the second car";
}

// The car number ends each test's name, and googletest needs those names to be unique. A second
// row for the same car would clash.
INSTANTIATE_TEST_SUITE_P(Cars, CarPrice,
                         ::testing::Values(PriceCase{1, 3000}, PriceCase{2, 9200}, PriceCase{3, 13500},
                                           PriceCase{4, 17000}, PriceCase{5, 19500}, PriceCase{6, 24000},
                                           PriceCase{7, 30000}, PriceCase{8, 36500}, PriceCase{9, 45000}),
                         [](const auto& info) { return "Car" + std::to_string(info.param.car); });

// The cash covers two purchases, so a second charge could go through and would leave 0 instead of
// 13500. With 13500 alone, a second press refused for lack of coins would leave the same cash as
// one that charges nothing.
TEST_F(Garage, ABuyButtonPressedTwiceChargesOnce) {
    BuildGarage();
    OpenGarage();
    P::SetRemCash(2 * 13500);
    locks->UnlockCar(3);
    locks->UnlockCar(3);
    EXPECT_EQ(P::GetCash(), 13500);
    EXPECT_EQ(P::GetUnlockCar(), 1);
    EXPECT_FALSE(Shown(locks->notEnoughCoins));
}

// 100000 coins is more than the dearest car at 45000, so a refusal here can only come from the car
// number. The values are car 0, one past the last car, and a negative number.
TEST_F(Garage, NoCarOutsideOneToNineCanBeBought) {
    BuildGarage();
    OpenGarage();
    P::SetRemCash(100000);
    for (int car : {0, 10, -1}) {
        // Hidden again on each round, so every car number has to raise the message itself.
        locks->notEnoughCoins->SetActive(false);
        locks->UnlockCar(car);
        EXPECT_TRUE(Shown(locks->notEnoughCoins)) << car;
    }
    EXPECT_EQ(P::GetCash(), 100000);
    EXPECT_EQ(P::GetUnlockCar(), 0);
}

// --- Browsing and the lock display ---

TEST_F(Garage, BrowsingShowsTheLockOfALockedCarAndHidesSelectUntilBackOnAnOwnedCar) {
    BuildGarage();
    OpenGarage();
    EXPECT_TRUE(SelectShown());
    EXPECT_EQ(locks->taxiName->text, "Taxi 0");
    Next();
    EXPECT_EQ(locks->counter, 1);
    // menu->carCounter and locks->counter are separate fields stepped by separate calls. Both are
    // checked, because if they drifted apart the lock of one car would appear with another car.
    EXPECT_EQ(menu->carCounter, 1);
    EXPECT_TRUE(LockShown(1));
    // SelectHidden is not simply the opposite of SelectShown. It needs both the select button and
    // the customisation panel hidden, and with only one of them showing both helpers return false.
    EXPECT_TRUE(SelectHidden());
    EXPECT_EQ(locks->taxiName->text, "Taxi 1");
    Previous();
    EXPECT_EQ(locks->counter, 0);
    EXPECT_TRUE(LockHidden(1)) << "the lock of the car left is hidden";
    EXPECT_TRUE(SelectShown()) << "car 0 is always selectable";
}

TEST_F(Garage, AnOwnedCarOnDisplayCanBeSelected) {
    // Ownership is written before the garage is built, so it is in the store when the garage first
    // starts. The way to car 2 leads past locked car 1, so the select button has to come back
    // after being hidden.
    Own(2);
    BuildGarage();
    OpenGarage();
    Next();
    Next();
    EXPECT_TRUE(SelectShown());
}

TEST_F(Garage, TheDelayedLockCheckDoesNotOfferALockedCarOnDisplay) {
    // Owning car 2 gives the delayed check a reason to show the select button. The button still
    // has to follow the car on display, which is locked car 1.
    Own(2);
    BuildGarage();
    OpenGarage();
    Next();  // car 1, locked, on display while the 3-second check runs for car 2
    // This has to outlast the 3-second check. With a shorter run the expectations below would pass
    // before the check had happened.
    Run(3.5);
    EXPECT_EQ(locks->counter, 1);
    EXPECT_TRUE(SelectHidden());
    EXPECT_TRUE(LockHidden(2));
}

TEST_F(Garage, BuyingTheCarOnDisplayOffersItForSelection) {
    BuildGarage();
    OpenGarage();
    // The car stays on display during the purchase, so the select button has to appear without
    // stepping away and back.
    Next();
    ASSERT_TRUE(SelectHidden());
    P::SetRemCash(3000);
    locks->UnlockCar(1);
    EXPECT_TRUE(SelectShown());
    EXPECT_TRUE(LockHidden(1));
}

TEST_F(Garage, TheCardStripShowsTheCollectedCardsOfTheCarOnDisplay) {
    // The key takes the car number, but the strip fields are named one higher: the cards of car 3
    // are in car4Cards, and those of car 2 in car3Cards.
    Prefs::SetInt(PrefKeys::CarCardsCounter(3, 0), 1);
    Prefs::SetInt(PrefKeys::CarCardsCounter(3, 2), 1);
    Prefs::SetInt(PrefKeys::CarCardsCounter(2, 1), 1);  // another car's card
    BuildGarage();
    OpenGarage();
    // The three steps pass cars 1 and 2, so the strip of car 2 is filled on the way. Its single
    // card must turn up there and not on the strip of car 3.
    for (int i = 0; i < 3; ++i) Next();
    for (int card = 0; card < 5; ++card)
        EXPECT_EQ(locks->car4Cards[card]->sprite, card == 0 || card == 2 ? collectedCards[3] : nullptr) << card;
    EXPECT_EQ(locks->car3Cards[1]->sprite, collectedCards[2]) << "passed on the way";
    for (int card : {0, 2, 3, 4}) EXPECT_EQ(locks->car3Cards[card]->sprite, nullptr);
}

TEST_F(Garage, AnOwnedCarGetsNoCardStrip) {
    Own(1);
    // A collected card is stored on purpose. Without it the picture would stay null whether the
    // car is owned or not.
    Prefs::SetInt(PrefKeys::CarCardsCounter(1, 0), 1);
    BuildGarage();
    OpenGarage();
    Next();
    EXPECT_EQ(locks->car2Cards[0]->sprite, nullptr);
}

TEST_F(Garage, TheArrowsStopAtTheFirstAndLastCar) {
    BuildGarage();
    OpenGarage();
    Previous();
    EXPECT_EQ(menu->carCounter, 0);
    EXPECT_EQ(locks->counter, 0);
    // Nine steps lead from car 0 to car 9. The other three press against the end and must move
    // neither counter.
    for (int i = 0; i < 12; ++i) Next();
    EXPECT_EQ(menu->carCounter, 9);
    EXPECT_EQ(locks->counter, 9);
    EXPECT_FALSE(menu->nextBtn->interactable());
    EXPECT_FALSE(menu->nextMainButton->interactable());
    EXPECT_TRUE(menu->previousBtn->interactable());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Shown(menu->car[i]), i == 9) << i;
}

// --- Leaving the garage ---

TEST_F(Garage, LeavingWithALockedCarOnDisplayResetsTheGarageToTheSelectedCar) {
    // Car 2 is both owned and stored as the chosen car, so the garage opens on it and a single
    // step reaches locked car 3.
    Own(2);
    P::SetCar(2);
    BuildGarage();
    OpenGarage();
    Next();  // car 3, locked
    ASSERT_TRUE(LockShown(3));
    menu->GarageBackClick();
    EXPECT_EQ(menu->carCounter, 2);
    // The reset comes in two stages. The back click puts the menu's counter right at once and
    // raises this flag; the locks act on it in the next frame, clear it and take the same car.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTemporary), 1);
    world.Frame(kFrame);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTemporary), 0);
    EXPECT_EQ(locks->counter, 2);
    for (int car = 0; car < 10; ++car) EXPECT_TRUE(LockHidden(car)) << car;
    EXPECT_TRUE(SelectShown());
    EXPECT_EQ(locks->taxiName->text, "Taxi 2");
    OpenGarage();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Shown(menu->car[i]), i == 2) << i;
}

TEST_F(Garage, SelectingAnOwnedCarStoresItAndOpensTheModePage) {
    Own(1);
    BuildGarage();
    OpenGarage();
    Next();
    menu->SelectedCar();
    EXPECT_EQ(P::GetCar(), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTemporary), 1);
    // The stored car and the flag are checked at once, the mode page only after 0.6 seconds. The
    // test for a locked car waits just as long, so its page would have had time to open.
    Run(0.6);
    EXPECT_TRUE(Shown(menu->modePanel));
}

TEST_F(Garage, ALockedCarCannotBeSelectedEvenByADirectPress) {
    BuildGarage();
    OpenGarage();
    Next();
    Next();
    // Called directly, this passes by the hidden select button, so SelectedCar has to check
    // ownership itself.
    menu->SelectedCar();
    EXPECT_EQ(P::GetCar(), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTemporary), 0);
    Run(0.6);
    EXPECT_FALSE(Shown(menu->modePanel));
}

TEST_F(Garage, BrowsingFromCarOneBackToCarZeroShowsSelect) {
    Own(1);
    BuildGarage();
    OpenGarage();
    Next();
    Next();  // car 2, locked
    Previous();
    // This goes back through owned car 1 to car 0, for which nothing was stored as owned. Car 0
    // has to be selectable all the same.
    Previous();
    EXPECT_EQ(locks->counter, 0);
    EXPECT_TRUE(SelectShown());
    menu->SelectedCar();
    EXPECT_EQ(P::GetCar(), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTemporary), 1);
}

TEST_F(Garage, AStoredCarThatIsNotOwnedIsNeitherOfferedNorSelected) {
    P::SetCar(5);  // a store edited by hand: car 5 chosen but never bought
    BuildGarage();
    OpenGarage();
    // 5 is a valid car number, so the garage opens on it unchanged. Ownership only decides whether
    // it can be chosen.
    EXPECT_EQ(locks->counter, 5);
    EXPECT_TRUE(SelectHidden());
    menu->SelectedCar();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CheckTemporary), 0);
}

struct StoredCarCase {
    int stored, shown;
};

class StoredCar : public testkit::GarageTest, public ::testing::WithParamInterface<StoredCarCase> {};

// The menu's counter has to be in range as soon as the garage is built, the lock counter once it
// is opened. Car 9 is owned, so the clamp from 12 lands on an owned car.
TEST_P(StoredCar, AStoredCarOutsideTheGarageIsClampedIntoIt) {
    P::SetCar(GetParam().stored);
    Own(9);
    BuildGarage();
    EXPECT_EQ(menu->carCounter, GetParam().shown);
    OpenGarage();
    EXPECT_EQ(locks->counter, GetParam().shown);
    EXPECT_EQ(locks->taxiName->text, "Taxi " + std::to_string(GetParam().shown));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Shown(menu->car[i]), i == GetParam().shown) << i;
}

// Test names may not contain a minus sign, so a negative number gets a fixed name. A second
// negative row would need a name of its own.
INSTANTIATE_TEST_SUITE_P(BadStore, StoredCar, ::testing::Values(StoredCarCase{-1, 0}, StoredCarCase{12, 9}),
                         [](const auto& info) { return info.param.stored < 0 ? std::string("Minus1") : "Stored" + std::to_string(info.param.stored); });

// --- All cars ---

TEST_F(Garage, TheNinthUnlockTakesEffectAtTheNextGarageStart) {
    for (int car = 1; car <= 8; ++car) Own(car);
    // Own writes only the flag of each car. The count is a separate key and has to be set to
    // match, so that buying car 9 takes it from 8 to 9.
    Prefs::SetInt(PrefKeys::UnlockCar, 8);
    BuildGarage();
    OpenGarage();
    P::SetRemCash(45000);
    locks->UnlockCar(9);
    Run(0.5);
    EXPECT_EQ(P::GetUnlockCar(), 9);
    EXPECT_EQ(P::GetUnlockAllCars(), 0) << "not during this garage's life";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UnlockAllCarsAchievement), 0);

    // The next visit: a fresh menu scene with its garage.
    world.engine().Destroy(menu->gameObject());
    world.Frame(kFrame);
    // BuildGarage points locks at a newly added component, so the checks below read the second
    // garage. What links the two visits is the store.
    BuildGarage();
    // The locks are shown by hand first, so finding them hidden at the end is the work of this
    // garage start.
    for (int car = 0; car < 10; ++car) locks->carLock[car]->SetActive(true);
    OpenGarage();
    EXPECT_EQ(P::GetUnlockAllCars(), 1);
    EXPECT_TRUE(locks->goOutFromUpdate);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UnlockAllCarsAchievement), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardAvailabe), 1);
    for (int car = 0; car < 10; ++car) EXPECT_TRUE(LockHidden(car)) << car;
}

// The previous test shows a garage start that sets this value to 1. A stored 2 has to survive the
// same start, or the achievement could be earned a second time.
TEST_F(Garage, AClaimedAllCarsAchievementIsNotEarnedAgain) {
    Prefs::SetInt(PrefKeys::UnlockAllCars, 1);
    Prefs::SetInt(PrefKeys::UnlockAllCarsAchievement, 2);
    BuildGarage();
    OpenGarage();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UnlockAllCarsAchievement), 2);
}

// --- New-car notice ---

struct NoticeCase {
    int cash;
    bool shown;
};

class NewCarNotice : public testkit::GarageTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NewCarNotice, AnnouncesTheFirstLockedCarWithinReachOfItsThreshold) {
    // With cars 1 and 2 owned, car 3 is the first locked one, so its threshold decides.
    Own(1);
    Own(2);
    P::SetRemCash(GetParam().cash);
    Prefs::SetInt(PrefKeys::ShowUnlockCarMsg, 1);
    BuildGarage();
    OpenGarage();
    EXPECT_EQ(Shown(locks->NewCarUnlockMSG), GetParam().shown);
    // The state moves from 1 to 2 in both rows, whether or not the notice was shown.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ShowUnlockCarMsg), 2);
}

// Car 3 is announced at 12000 although it costs 13500.
INSTANTIATE_TEST_SUITE_P(CarThree, NewCarNotice, ::testing::Values(NoticeCase{11999, false}, NoticeCase{12000, true}),
                         [](const auto& info) { return "Cash" + std::to_string(info.param.cash); });

TEST_F(Garage, TheNoticeIsCheckedAgainOneSecondAfterEachGarageStartWhileItIsDue) {
    P::SetRemCash(3000);
    Prefs::SetInt(PrefKeys::ShowUnlockCarMsg, 2);
    BuildGarage();
    OpenGarage();
    // The two runs fall on either side of the one-second check: 0.9 seconds is too early, and 1.1
    // seconds in total is past it.
    Run(0.9);
    EXPECT_FALSE(Shown(locks->NewCarUnlockMSG));
    Run(0.2);
    EXPECT_TRUE(Shown(locks->NewCarUnlockMSG));
    locks->UnlockNewCarInformMsg_Cross_Click();
    EXPECT_FALSE(Shown(locks->NewCarUnlockMSG));
}

TEST_F(Garage, TheNoticeStaysHiddenWhenNotDueAndKeepsItsStateOnceEveryCarIsOwned) {
    P::SetRemCash(50000);
    BuildGarage();
    OpenGarage();
    locks->NewCarUnlockMSG->SetActive(true);
    locks->UnlockNewCarInformMsg_Click();
    EXPECT_FALSE(Shown(locks->NewCarUnlockMSG)) << "\"ShowUnlockCarMsg\" 0 hides it";

    // With every car owned, the click has to leave the notice as it finds it. That takes two
    // tries, one from hidden and one from shown, since either alone could also pass if the click
    // always hid or always showed it.
    Prefs::SetInt(PrefKeys::ShowUnlockCarMsg, 2);
    Prefs::SetInt(PrefKeys::UnlockAllCars, 1);
    locks->UnlockNewCarInformMsg_Click();
    EXPECT_FALSE(Shown(locks->NewCarUnlockMSG));
    locks->NewCarUnlockMSG->SetActive(true);
    locks->UnlockNewCarInformMsg_Click();
    EXPECT_TRUE(Shown(locks->NewCarUnlockMSG));
}

// --- Height keeper ---

TEST(CarSelectionYTrans, KeepsTheObjectAtItsHeightWhenShownAndHidden) {
    testkit::TestWorld world;
    GameObject& turntable = GameObject::Create("Turntable");
    // The object is inactive when the component is added, so the height is put right by the later
    // switch to active.
    turntable.SetActive(false);
    turntable.transform().setPosition({3.0f, 2.0f, -4.0f});
    turntable.AddComponent<CarSelectionYTrans>();
    turntable.SetActive(true);
    EXPECT_EQ(turntable.transform().position(), Vector3(3.0f, -0.16f, -4.0f));
    // All three coordinates change here. Only the height may go back to -0.16 on hiding, while x
    // and z keep their new values 1 and 2.
    turntable.transform().setPosition({1.0f, 5.0f, 2.0f});
    turntable.SetActive(false);
    EXPECT_EQ(turntable.transform().position(), Vector3(1.0f, -0.16f, 2.0f));
}

}  // namespace
}  // namespace cabbie
