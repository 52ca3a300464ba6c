// What the box screen shows and restores around an opening in each scene.
#include "tests/game/rewards/BoxScreenFixture.h"

namespace cabbie::testkit {
namespace {

// With no boxes to open, the check must leave the menu panel and camera as they were, since no box
// screen would follow to bring them back.
TEST_F(BoxScreenTest, TheMenuIgnoresACheckWithoutBoxes) {
    Load(kMenuScene);
    boxes->CheckMysteryBox();
    EXPECT_TRUE(Shown(boxes->mainMenuPanel));
    EXPECT_TRUE(Shown(boxes->menuCamera));
    EXPECT_FALSE(Shown(boxes->mysteryBoxCamera));
    EXPECT_FALSE(Shown(boxes->rewardBoxPanel));
}

class MenuReturn : public BoxScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuReturn, TheMenuComesBackAndAsksForACountryUntilOneIsSet) {
    const int countrySet = GetParam();
    Prefs::SetInt(PrefKeys::CountrySet, countrySet);
    OpenBoxes(kMenuScene, 2);
    EXPECT_FALSE(Shown(boxes->mainMenuPanel));
    EXPECT_TRUE(Shown(boxes->rewardBoxPanel));
    EXPECT_TRUE(Shown(boxes->rewardBoxBg));
    // These references are taken while the manager still exists. It is destroyed when the screen
    // closes, so its fields cannot be read through it afterwards.
    Ref<GameObject> menuPanel = boxes->mainMenuPanel, menuCamera = boxes->menuCamera, boxCamera = boxes->mysteryBoxCamera,
                    country = boxes->countrySelectionPanel, art = boxes->mysteryBoxAllThings, panel = boxes->rewardBoxPanel,
                    chest = boxes->woodenChest->gameObject();
    Ref<MysteryBoxManager> manager = *boxes;
    // 3.9 s and then 0.2 s more fall on either side of the four seconds the screen stays.
    Run(3.9);
    EXPECT_TRUE(Shown(panel)) << "the screen stays four seconds";
    Run(0.2);
    EXPECT_TRUE(Shown(menuPanel));
    EXPECT_TRUE(Shown(menuCamera));
    EXPECT_FALSE(Shown(boxCamera));
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(Shown(chest));
    EXPECT_EQ(Shown(country), countrySet == 0);
    // Destruction shows one frame after the panels have switched, and a reference to a destroyed
    // object then tests false.
    world.Frame(kFrame);
    EXPECT_FALSE(art) << "the box screen's art is destroyed";
    EXPECT_FALSE(manager) << "the menu's manager is done for this visit";
}

INSTANTIATE_TEST_SUITE_P(CountryChosenOrNot, MenuReturn, ::testing::Values(0, 1));

// Each pair holds the stored hint count and whether the hand should show: 0 and 1 show it, 2 does
// not.
class TapHint : public BoxScreenTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(TapHint, TheTapHandShowsWhileTheHintCountIsAtMostOne) {
    Prefs::SetInt(PrefKeys::MysteryBoxHand, GetParam().first);
    Load(kGameplayScene);
    EXPECT_EQ(Shown(boxes->tapToOpenHand), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Counts, TapHint,
                         ::testing::Values(std::pair{0, true}, std::pair{1, true}, std::pair{2, false}));

TEST_F(BoxScreenTest, TheGameplayScreenTakesTheLevelLabelsAndGivesTheCameraBack) {
    OwnCars(0);
    // The counter is still 0, below this threshold, so no rank-up panel comes before the
    // level-complete panel checked at the end.
    Prefs::SetInt(PrefKeys::RankThreshold, 2);  // as the first level start leaves it
    Load(kGameplayScene);
    // Comparing pointers proves that both sides hold the same label object, not merely equal text.
    EXPECT_EQ(boxes->coinsTextGamePlay.get(), gm->payout().coinsText.get());
    EXPECT_EQ(boxes->totalCoinsTextGamePlay.get(), gm->payout().totalCashText.get());
    EXPECT_EQ(boxes->totalCoinsEffect.get(), gm->payout().totalCoinsEffect.get());
    Prefs::SetInt(PrefKeys::RewardBoxes, 1);
    boxes->CheckMysteryBox();
    boxes->GetRewardFromBox();
    EXPECT_FALSE(Shown(boxes->gamePlayCamera));
    // Just past the four seconds the box screen stays up, so the camera and the result panel are
    // back.
    Run(4.1);
    EXPECT_TRUE(Shown(boxes->gamePlayCamera));
    EXPECT_FALSE(Shown(boxes->rewardBoxPanel));
    EXPECT_TRUE(Shown(gm->resultPanels().levelCompletePanel));
}

}  // namespace
}  // namespace cabbie::testkit
