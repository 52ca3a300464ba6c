// Opening the boxes: how many open, what each pays, and that one tap is one opening.
#include <algorithm>

#include "tests/game/rewards/BoxScreenFixture.h"

namespace cabbie::testkit {
namespace {

// Counts visible slots that hold the coin picture. Sprites are compared by pointer, so a different
// sprite with equal contents would not match.
int CoinSlots(const MysteryBoxManager& m, const std::shared_ptr<const Sprite>& coins) {
    int n = 0;
    for (const auto& prize : m.prizes)
        if (prize->gameObject().activeSelf() && prize->sprite == coins) ++n;
    return n;
}

// One case: the scene's build index, the boxes granted, and how many of them may open, which stops
// at ten.
struct Grant {
    int scene;
    int granted;
    int opened;
};

class BoxCount : public BoxScreenTest, public ::testing::WithParamInterface<Grant> {};

TEST_P(BoxCount, AtMostTenBoxesOpenAndTheRestAreLost) {
    const Grant g = GetParam();
    // No car has number 0, so naming it as the exception leaves all nine owned.
    OwnCars(0);  // every box pays coins
    OpenBoxes(g.scene, g.granted);
    EXPECT_EQ(boxes->rewardBoxCounter, g.opened);
    EXPECT_EQ(CoinSlots(*boxes, coinPicture), g.opened);
    EXPECT_FALSE(boxes->prizes[0]->gameObject().activeSelf()) << "slot 0 is never a box";
    for (int slot = 1; slot <= MysteryBoxManager::kMaxBoxes; ++slot)
        EXPECT_EQ(boxes->prizes[static_cast<std::size_t>(slot)]->gameObject().activeSelf(), slot <= g.opened) << slot;
    // Each box pays 100 to 300, so ten boxes must land between 1000 and 3000.
    EXPECT_GE(boxes->totalCoinsReward, 100 * g.opened);
    EXPECT_LE(boxes->totalCoinsReward, 300 * g.opened);
    Prefs::SetInt(PrefKeys::RewardBoxes, 3);  // touched again while the screen is open
    // The screen closes 4 s after the tap; the 3 written above must not survive that as a new
    // grant.
    Run(4.1);
    EXPECT_EQ(PlayerPrefManager::GetRewardBoxes(), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ShowUnlockCarMsg), 1);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, BoxCount,
                         ::testing::Values(Grant{1, 1, 1}, Grant{1, 10, 10}, Grant{1, 11, 10}, Grant{1, 40, 10},
                                           Grant{2, 1, 1}, Grant{2, 10, 10}, Grant{2, 11, 10}, Grant{2, 25, 10}));

TEST_F(BoxScreenTest, WithEveryCarOwnedEachBoxPaysOneToThreeHundredCoinsBothEndsIncluded) {
    OwnCars(0);
    int lowest = 1000, highest = 0;
    // Both ends must turn up. If the 201 amounts are equally likely, 1500 rolls miss a given end
    // about 0.06 % of the time.
    for (int opening = 0; opening < 1500; ++opening) {
        OpenBoxes(kMenuScene, 1);
        ASSERT_EQ(CoinSlots(*boxes, coinPicture), 1);
        lowest = std::min(lowest, boxes->totalCoinsReward);
        highest = std::max(highest, boxes->totalCoinsReward);
    }
    EXPECT_EQ(lowest, 100);
    EXPECT_EQ(highest, 300);
    for (int car = 1; car <= kCars; ++car) {
        EXPECT_EQ(Prefs::GetInt(PrefKeys::Counter(car)), 0) << "no card of an owned car";
        EXPECT_EQ(Prefs::GetInt(PrefKeys::CarCardsCounter(car, 0)), 0);
    }
}

TEST_F(BoxScreenTest, AThirdOfTheBoxesAreCardRollsAndEachCarCanDrop) {
    // Nothing owned and no cards yet: a card roll always gives a card, so the coin slots
    // count the coin rolls.
    int cards = 0, opened = 0;
    std::vector<int> cardsOf(kCars + 1, 0);
    for (int opening = 0; opening < 200; ++opening) {
        // Without this reset, cards would add up across openings to the fifth, which unlocks the
        // car and turns its later card rolls into coins.
        for (int car = 1; car <= kCars; ++car) Prefs::SetInt(PrefKeys::Counter(car), 0);
        OpenBoxes(kMenuScene, 10);
        opened += 10;
        // A fifth card leaves its slot empty, so cards are counted as whatever is not coins.
        cards += 10 - CoinSlots(*boxes, coinPicture);
        for (int slot = 1; slot <= 10; ++slot) {
            const auto& picture = boxes->prizes[static_cast<std::size_t>(slot)]->sprite;
            for (int car = 0; car <= kCars; ++car)
                if (picture == cardPictures[static_cast<std::size_t>(car)]) ++cardsOf[static_cast<std::size_t>(car)];
        }
    }
    // Over 2000 boxes the standard deviation is about 0.0105, so 0.04 leaves nearly four of them
    // on each side.
    EXPECT_NEAR(static_cast<double>(cards) / opened, 1.0 / 3.0, 0.04);
    EXPECT_EQ(cardsOf[0], 0) << "car 0 never drops";
    for (int car = 1; car <= kCars; ++car) EXPECT_GT(cardsOf[static_cast<std::size_t>(car)], 0) << car;
}

class ChestOrNone : public BoxScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChestOrNone, ASecondTapNeitherRerollsNorPaysTwice) {
    // Must be set before Load, because building the scene reads it to decide whether there is a
    // chest.
    withChest = GetParam();
    OwnCars(0);
    PlayerPrefManager::SetCash(1000);
    Prefs::SetInt(PrefKeys::RankThreshold, 2);
    Prefs::SetInt(PrefKeys::RankCounter, 2);  // this completion ranks up
    Load(kGameplayScene);
    // SetCash adds, so the balance is now 1000 + 400 + 150 = 1550 before any box pays.
    LevelEnded(400, 150);
    Prefs::SetInt(PrefKeys::RewardBoxes, 3);
    boxes->CheckMysteryBox();
    if (withChest) {
        EXPECT_TRUE(boxes->woodenChest->gameObject().activeSelf());
    }
    boxes->GetRewardFromBox();
    const int won = boxes->totalCoinsReward;
    if (withChest) {
        EXPECT_TRUE(boxes->woodenChest->GetBool("Open"));
        EXPECT_FALSE(boxes->woodenChest->GetBool("Shake"));
        EXPECT_FALSE(boxes->woodenChest->GetBool("Close"));
    }
    EXPECT_FALSE(Shown(boxes->tapToOpen));
    Run(1.0);
    // One second in, the prizes are still on screen; the 4 s that follow take it past closing to
    // the rank-up panel.
    boxes->GetRewardFromBox();
    EXPECT_EQ(boxes->totalCoinsReward, won) << "the second tap rolled again";
    Run(4.0);
    ASSERT_TRUE(Shown(gm->resultPanels().rankUpPanel));
    boxes->CollectCoinsRank();
    Run(8.0);
    // A third tap, after the bonus is collected, must also change nothing.
    boxes->GetRewardFromBox();
    Run(8.0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Rank), 1) << "one rank-up";
    EXPECT_EQ(PlayerPrefManager::GetCash(), 1000 + 400 + 150 + won + MysteryBoxManager::kRankUpBonus);
    // The result label covers this level only, so the 1000 coins held before it are left out.
    EXPECT_EQ(Number(gm->payout().totalCashText), 400 + 150 + won + MysteryBoxManager::kRankUpBonus);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, ChestOrNone, ::testing::Bool());

}  // namespace
}  // namespace cabbie::testkit
