// The end of a level in the gameplay scene: the rank check, the rank-up bonus and the payout
// of the level's coins, with and without boxes before them.
#include <algorithm>

#include "tests/game/rewards/BoxScreenFixture.h"

namespace cabbie::testkit {
namespace {

// Complete stores the counters, loads a new gameplay scene and runs the check. LevelEnded then
// hands over the level's reward and the coins collected on the way, so it has to come after
// Complete.
class LevelEnd : public BoxScreenTest {
protected:
    // One completed non-stunt level as the level loop leaves the store: the threshold is set
    // at the first level start, the counter grows at the completion; then the box screen runs.
    void Complete(int boxCount = 0) {
        // Written only while it is still 0, so a threshold raised by an earlier rank-up survives
        // the next completion.
        if (Prefs::GetInt(PrefKeys::RankThreshold) == 0) Prefs::SetInt(PrefKeys::RankThreshold, 2);
        Prefs::SetInt(PrefKeys::RankCounter, Prefs::GetInt(PrefKeys::RankCounter) + 1);
        Load(kGameplayScene);
        Prefs::SetInt(PrefKeys::RewardBoxes, boxCount);
        boxes->CheckMysteryBox();
    }
};

TEST_F(LevelEnd, RanksComeAfterTwoThenThreeThenFourCompletions) {
    // The counter restarts at each rank-up and the threshold grows by one: 2 completions, then 3
    // more, then 4 more, which puts the rank-ups at completions 2, 5 and 9.
    const std::vector<bool> rankUpAt = {false, true, false, false, true, false, false, false, true, false};
    int rank = 0;
    for (std::size_t completion = 0; completion < rankUpAt.size(); ++completion) {
        // Read before Complete, so it is 0 on the first pass. That is why the check below takes
        // the larger of this value and 2.
        const int threshold = Prefs::GetInt(PrefKeys::RankThreshold);
        Complete();
        world.Frame(kFrame);
        EXPECT_EQ(Shown(gm->resultPanels().rankUpPanel), rankUpAt[completion]) << "completion " << completion + 1;
        if (!rankUpAt[completion]) {
            EXPECT_EQ(Prefs::GetInt(PrefKeys::RankThreshold), std::max(threshold, 2));
            continue;
        }
        EXPECT_EQ(boxes->rankText->text, std::to_string(rank)) << "the old rank first";
        Run(1.0);
        ++rank;
        EXPECT_EQ(boxes->rankText->text, std::to_string(rank)) << "then the new one";
        EXPECT_EQ(Prefs::GetInt(PrefKeys::Rank), rank);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::RankThreshold), threshold + 1);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::RankCounter), 0);
    }
}

TEST_F(LevelEnd, TheRankUpBonusAddsFiveHundredToTheCoinsPaid) {
    PlayerPrefManager::SetCash(2000);
    // Complete adds one more, which brings the counter to the threshold of 2.
    Prefs::SetInt(PrefKeys::RankCounter, 1);
    Prefs::SetInt(PrefKeys::Avatar, 2);
    Prefs::SetString(PrefKeys::NameOfPlayer, "Rosa");
    Complete();
    LevelEnded(300, 120);
    ASSERT_TRUE(Shown(gm->resultPanels().rankUpPanel));
    EXPECT_EQ(boxes->avatarImage->sprite, avatars[2]);
    EXPECT_EQ(boxes->playerNameText->text, "Rosa");
    // Checked before the collect tap: the whole 2920 is stored already, and what follows only
    // moves labels.
    EXPECT_EQ(PlayerPrefManager::GetCash(), 2000 + 300 + 120 + 500) << "the bonus is paid with the new rank";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Rank), 1);
    boxes->CollectCoinsRank();
    world.Frame(kFrame);
    EXPECT_TRUE(Shown(boxes->animatedCoinRank));
    // The label starts from the 120 collected coins and may climb to 120 + 500 = 620. The level's
    // reward of 300 never passes through it.
    int shown = Number(gm->payout().coinsText), previous = shown;
    bool rising = true;
    // The frame limit ends the loop even if the animation never hides.
    for (int frame = 0; frame < 200 && Shown(boxes->animatedCoinRank); ++frame) {
        world.Frame(kFrame);
        shown = Number(gm->payout().coinsText);
        rising = rising && shown >= previous && shown <= 620;
        previous = shown;
    }
    EXPECT_TRUE(rising) << "the bonus counts up from the coins collected to 500 more";
    EXPECT_FALSE(Shown(gm->resultPanels().rankUpPanel));
    Run(4.0);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 2000 + 300 + 120 + 500);
    EXPECT_EQ(gm->payout().coinsText->text, "0");
    // 300 + 120 + 500 = 920: this label totals the level's own earnings and leaves out the 2000
    // held before.
    EXPECT_EQ(gm->payout().totalCashText->text, "920");
}

TEST_F(LevelEnd, WithoutBoxesTheLevelPaysAtOnceAndCountsDown) {
    PlayerPrefManager::SetCash(700);
    Complete();
    LevelEnded(300, 1000);
    EXPECT_FALSE(Shown(boxes->rewardBoxPanel));
    EXPECT_FALSE(MysteryBoxManager::isMysteryBox);
    EXPECT_FALSE(Shown(gm->resultPanels().rankUpPanel));
    EXPECT_TRUE(Shown(gm->resultPanels().levelCompletePanel));
    EXPECT_TRUE(Shown(gm->CanvasUI));
    EXPECT_FALSE(Shown(gm->Canvas_controls));
    // Long enough for the payout to start and short enough to catch the label between 1000 and 0,
    // while the balance already holds the full 1300.
    Run(0.3);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 700 + 1300) << "paid in one go, not as it counts";
    EXPECT_TRUE(Shown(boxes->animatedCoinsFinalSet));
    int previous = Number(gm->payout().coinsText);
    EXPECT_GT(previous, 0);
    EXPECT_LT(previous, 1000);
    for (int frame = 0; frame < 300 && gm->payout().coinsText->text != "0"; ++frame) {
        world.Frame(kFrame);
        ASSERT_LE(Number(gm->payout().coinsText), previous);
        previous = Number(gm->payout().coinsText);
    }
    EXPECT_EQ(gm->payout().coinsText->text, "0");
    // The total and its effect are checked one frame after the coin label reaches 0.
    world.Frame(kFrame);
    EXPECT_EQ(gm->payout().totalCashText->text, "1,300");
    EXPECT_EQ(gm->payout().totalCoinsEffect->text, "1,300");
    EXPECT_TRUE(Shown(gm->payout().totalCoinsEffect->gameObject()));
    EXPECT_FALSE(Shown(boxes->animatedCoinsFinalSet));
    Run(3.0);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 2000);
}

TEST_F(LevelEnd, ManyBoxCoinsArePaidOnceTheirCountUpHasEnded) {
    // With no cars owned, card drops turn into coins, which helps ten boxes win more than the 1100
    // asked for below.
    OwnCars(0);
    PlayerPrefManager::SetCash(50);
    // The counter only reaches 1 here, under the threshold of 2, so no rank-up bonus mixes with
    // the box coins.
    Complete(10);
    LevelEnded(400, 150);
    EXPECT_TRUE(MysteryBoxManager::isMysteryBox);
    EXPECT_TRUE(Shown(boxes->rewardBoxPanel));
    boxes->GetRewardFromBox();
    const int won = boxes->totalCoinsReward;
    ASSERT_GT(won, 1100) << "the box count-up must outlast the box screen";
    // The label rises with the box coins and then falls to 0 as the level is paid, so its peak is
    // what shows that each coin was counted once.
    int highest = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        world.Frame(kFrame);
        highest = std::max(highest, Number(gm->payout().coinsText));
    }
    EXPECT_TRUE(Shown(boxes->gamePlayCamera));
    EXPECT_EQ(highest, 150 + won) << "the collected coins are counted once";
    EXPECT_EQ(PlayerPrefManager::GetCash(), 50 + 400 + 150 + won);
    EXPECT_EQ(gm->payout().coinsText->text, "0");
    EXPECT_EQ(Number(gm->payout().totalCashText), 400 + 150 + won);
    EXPECT_TRUE(MysteryBoxManager::isMysteryBox) << "until the next scene load";
    Load(kGameplayScene);
    EXPECT_FALSE(MysteryBoxManager::isMysteryBox);
}

// The rank-up panel comes 4 s after the tap, while many box coins are still counting up into
// the same label: a quick tap on collect must not lose the bonus or part of the box coins.
TEST_F(LevelEnd, ARankUpCollectedWhileBoxCoinsCountKeepsEveryCoin) {
    OwnCars(0);
    PlayerPrefManager::SetCash(50);
    // Together with the completion this reaches the threshold, so the rank-up panel follows the
    // boxes.
    Prefs::SetInt(PrefKeys::RankCounter, 1);
    Complete(10);
    LevelEnded(400, 150);
    boxes->GetRewardFromBox();
    const int won = boxes->totalCoinsReward;
    ASSERT_GT(won, 1100);
    int frame = 0;
    for (; frame < 1000 && !Shown(gm->resultPanels().rankUpPanel); ++frame) world.Frame(kFrame);
    ASSERT_TRUE(Shown(gm->resultPanels().rankUpPanel));
    // Confirms the overlap this test depends on: the label has not yet reached its box total when
    // collect is tapped.
    EXPECT_LT(Number(gm->payout().coinsText), 150 + won) << "the box coins are still counting";
    boxes->CollectCoinsRank();
    int highest = 0;
    for (frame = 0; frame < 1000; ++frame) {
        world.Frame(kFrame);
        highest = std::max(highest, Number(gm->payout().coinsText));
    }
    // The peak is the collected coins, the box coins and the bonus together. It would be lower if
    // either count replaced the other instead of adding to it.
    EXPECT_EQ(highest, 150 + won + 500);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 50 + 400 + 150 + won + 500);
    EXPECT_EQ(Number(gm->payout().totalCashText), 400 + 150 + won + 500);
}

// The collect button stays on screen while the bonus counts; a second tap is one bonus and
// one payout all the same.
TEST_F(LevelEnd, TappingCollectTwicePaysTheBonusAndTheLevelOnce) {
    PlayerPrefManager::SetCash(100);
    Prefs::SetInt(PrefKeys::RankCounter, 1);
    Complete();
    LevelEnded(250, 80);
    ASSERT_TRUE(Shown(gm->resultPanels().rankUpPanel));
    boxes->CollectCoinsRank();
    // The bonus takes about a second to count, so after 0.3 s the panel is still up and the second
    // tap lands in the middle of the count.
    Run(0.3);
    ASSERT_TRUE(Shown(gm->resultPanels().rankUpPanel));
    boxes->CollectCoinsRank();
    Run(6.0);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 100 + 250 + 80 + 500);
    EXPECT_EQ(Number(gm->payout().totalCashText), 250 + 80 + 500);
    EXPECT_EQ(gm->payout().coinsText->text, "0");
}

// The bonus counts at its rate whatever the frame rate: at 1000 frames a second a frame earns
// half a coin, which must be carried, not rounded up to a whole coin a frame.
TEST_F(LevelEnd, TheRankUpBonusCountsAtItsRateAtAHighFrameRate) {
    Prefs::SetInt(PrefKeys::RankCounter, 1);
    Complete();
    LevelEnded(250, 80);
    ASSERT_TRUE(Shown(gm->resultPanels().rankUpPanel));
    boxes->CollectCoinsRank();
    constexpr double kFastFrame = 0.001;
    world.Frame(kFastFrame);
    ASSERT_TRUE(Shown(boxes->animatedCoinRank));
    // Starts at 1 for the frame already run above, so the time computed from it covers the whole
    // count.
    int frames = 1;
    for (; frames < 5000 && Shown(boxes->animatedCoinRank); ++frames) world.Frame(kFastFrame);
    const double seconds = frames * kFastFrame;
    // Half a coin per millisecond is 500 a second, so a bonus of 500 takes 1 s, or about 1000
    // frames. Rounding each frame up to a whole coin would end it after about 500 frames, far
    // outside the 0.05 s allowed.
    const double expected = MysteryBoxManager::kRankUpBonus / MysteryBoxManager::kCountSpeed;
    EXPECT_NEAR(seconds, expected, 0.05) << "frames " << frames;
    EXPECT_EQ(Number(gm->payout().coinsText), 80 + MysteryBoxManager::kRankUpBonus);
}

TEST_F(LevelEnd, TheMenuBoxScreenLeavesTheLevelFlagDown) {
    // The flag belongs to boxes opened at the end of a level. Opening two in the menu must not
    // raise it.
    OpenBoxes(kMenuScene, 2);
    EXPECT_FALSE(MysteryBoxManager::isMysteryBox);
}

// One row: the stored level and hint flag before the completion, and whether the hand should then
// appear.
struct Hint {
    int level, handOnNext;
    bool shown;
};

class NextHint : public LevelEnd, public ::testing::WithParamInterface<Hint> {};

TEST_P(NextHint, TheHandPointsAtNextOnceAfterTheSecondLevel) {
    const Hint h = GetParam();
    Prefs::SetInt(PrefKeys::Level, h.level);
    Prefs::SetInt(PrefKeys::HandOnNext, h.handOnNext);
    Complete();
    Run(0.3);
    EXPECT_EQ(Shown(gm->resultPanels().handAnimatorOnNext), h.shown);
    // Showing the hand stores 1, which keeps it from coming back. When it is not shown, the flag
    // keeps its old value.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::HandOnNext), h.shown ? 1 : h.handOnNext);
    Complete();  // the level played again
    Run(0.3);
    // The second half of the condition limits this check to the row whose first completion showed
    // the hand.
    EXPECT_FALSE(Shown(gm->resultPanels().handAnimatorOnNext) && h.shown) << "shown a second time";
}

// Levels count from 0, so the second level is 1. It shows the hand only while the flag is 0, and
// levels 0 and 2 do not show it.
INSTANTIATE_TEST_SUITE_P(Levels, NextHint,
                         ::testing::Values(Hint{1, 0, true}, Hint{1, 1, false}, Hint{0, 0, false}, Hint{2, 0, false}));

}  // namespace
}  // namespace cabbie::testkit
