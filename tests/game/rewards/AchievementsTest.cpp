/*
 * Exercises the achievements screen end to end: goal states go into the preferences, claims go
 * through the manager, and the tests read back the stored cash, the cover, the highlight and the
 * number on the balance label. A goal's key holds 1 while its reward waits and 2 once it is
 * claimed; other values count as open. The payment is stored at the tap, and the count-up that
 * follows only moves the label towards that balance. Starting states belong before Open(), which
 * copies the cash into the label and wakes the manager. The last test checks the separate ticking
 * count in the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/rewards/AchievementList.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/CoinAddingAnimMenu.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie {
namespace {

namespace K = PrefKeys;

// The achievements screen with three entries, over the menu's balance label.
class Achievements : public ::testing::Test {
protected:
    testkit::TestWorld world;
    AchievementManager* manager = nullptr;
    Text* balance = nullptr;
    Ref<GameObject> screen;
    // Tests address these by index: 0 pays 100, 1 pays 150 and 2 pays 2, the smallest reward the
    // goal list may hold.
    const std::vector<std::pair<std::string, int>> entries{
        {std::string(K::Career2Cleared), 100}, {std::string(K::Job3Cleared), 150}, {std::string(K::Test2Cleared), 2}};

    // Parts start hidden unless asked otherwise, so one found active later was switched on by the
    // manager.
    static GameObject& Part(const std::string& name, bool shown = false) {
        GameObject& g = GameObject::Create(name);
        g.SetActive(shown);
        return g;
    }
    void Open() {
        balance = &GameObject::Create("Cash").AddComponent<Text>();
        balance->text = std::to_string(PlayerPrefManager::GetCash());
        // The root stays inactive until every list and reference below is filled, so the manager
        // starts with its wiring complete.
        GameObject& root = Part("Achievements");
        screen = root;
        manager = &root.AddComponent<AchievementManager>();
        // The lists run in parallel: one index names the same goal in all of them, and
        // ClaimAchievemnet takes that index.
        for (const auto& [key, reward] : entries) {
            manager->playerPrefName.push_back(key);
            manager->rewardValue.push_back(reward);
            manager->claimButton.emplace_back(Part(key + "Claim"));
            manager->claimFade.emplace_back(Part(key + "Fade"));
            manager->claimedButton.emplace_back(Part(key + "Claimed"));
            manager->coinsAnimation.emplace_back(Part(key + "Coins"));
        }
        manager->coinsText = *balance;
        manager->highLightVector = Part("Highlight");
        manager->BlackScreen = Part("BlackScreen");
        root.SetActive(true);
        world.Frame();
    }
    // Reads the number kept with the label instead of parsing its text, which can hold grouping
    // such as "1,000".
    int Shown() const { return static_cast<int>(startup::NumberShown(balance)); }
    static bool On(const Ref<GameObject>& g) { return g && g->activeSelf(); }
};

TEST(AchievementList, HoldsEveryGoalOnceAndEachPaysAtLeastTwoCoins) {
    const std::set<std::string_view> goals{K::Career2Cleared, K::Career5Cleared, K::ClearCareerMode, K::Job3Cleared,
                                           K::Job8Cleared, K::ClearJobMode, K::Stunt5Cleared, K::ClearStuntMode,
                                           K::ThreeLevelsWithOutHit, K::ThreeRidesInFreeMode, K::DrivenFor50Miles,
                                           K::DrivenFor100Miles, K::Test2Cleared, K::Test5Cleared,
                                           K::UnlockAllCarsAchievement, K::UnlockAtlesCab, K::UnlockRoadStarCab};
    std::set<std::string_view> listed;
    for (const AchievementListEntry& e : kAchievementList) {
        // The set would swallow a repeated key unnoticed, so the result of the insert is what
        // reveals a duplicate.
        EXPECT_TRUE(listed.insert(e.key).second) << e.key << " twice";
        EXPECT_GE(e.reward, 2) << e.key;
    }
    EXPECT_EQ(listed, goals);
}

TEST_F(Achievements, TheListShowsEachStateAndLightsTheHighlightForAWaitingReward) {
    Prefs::SetInt(K::Career2Cleared, 2);
    Prefs::SetInt(K::Job3Cleared, 1);
    Prefs::SetInt(K::Test2Cleared, 7);  // outside 0..2: open
    Open();
    // The three lines follow the stored values 2, 1 and 7, and each also checks that the two other
    // looks of that entry are hidden.
    EXPECT_TRUE(On(manager->claimedButton[0]) && !On(manager->claimButton[0]) && !On(manager->claimFade[0]));
    EXPECT_TRUE(On(manager->claimButton[1]) && !On(manager->claimedButton[1]) && !On(manager->claimFade[1]));
    EXPECT_TRUE(On(manager->claimFade[2]) && !On(manager->claimButton[2]) && !On(manager->claimedButton[2]));
    // One waiting reward among the three is enough to raise the flag.
    EXPECT_EQ(Prefs::GetInt(K::RewardAvailabe), 1);
    EXPECT_TRUE(On(manager->highLightVector));
}

TEST_F(Achievements, AClaimPaysOnceHoweverFastItIsTapped) {
    PlayerPrefManager::SetCash(40);
    Prefs::SetInt(K::Job3Cleared, 1);
    Prefs::SetInt(K::Test2Cleared, 1);
    Open();
    for (int tap = 0; tap < 3; ++tap) manager->ClaimAchievemnet(1);  // one frame, three taps
    // 40 + 150 = 190 at once, before any counting frame has run; a second payment would give 340.
    EXPECT_EQ(PlayerPrefManager::GetCash(), 190);
    // The move from 1 to 2 is what turns the later taps away.
    EXPECT_EQ(Prefs::GetInt(K::Job3Cleared), 2);
    EXPECT_EQ(Prefs::GetInt(K::RewardAvailabe), 0) << "the highlight goes out after a claim";
    EXPECT_FALSE(On(manager->highLightVector));
    EXPECT_TRUE(On(manager->BlackScreen));
    world.Frame();
    manager->ClaimAchievemnet(1);  // a tap on the next frame, mid-count
    manager->ClaimAchievemnet(0);  // an open goal pays nothing
    // -1 and 3 lie just outside the valid indexes 0 to 2 and must be ignored.
    manager->ClaimAchievemnet(-1);
    manager->ClaimAchievemnet(3);
    world.Run(3.0);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 190);
    EXPECT_EQ(Shown(), 190);
    EXPECT_FALSE(On(manager->BlackScreen));
    EXPECT_FALSE(On(manager->coinsAnimation[1]));
    // A second goal claimed later adds only its own coins.
    manager->ClaimAchievemnet(2);
    manager->ClaimAchievemnet(2);
    world.Run(3.0);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 192);
    EXPECT_EQ(Shown(), 192);
}

// The count takes about two seconds, climbs without passing the new balance and ends on it,
// at any frame rate, also for the smallest reward (2 coins: one coin a second).
TEST_F(Achievements, TheCountUpFinishesOnTheBalanceAtAnyFrameRate) {
    // Spread over two seconds, 150 coins are 75 a second: about 0.31 coin in the shortest frame
    // and 37.5 in the longest. Whole coins per frame would stall at one end or run past the
    // balance at the other.
    for (const double frame : {1.0 / 240.0, 1.0 / 60.0, 1.0 / 20.0, 0.5}) {
        for (int entry : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " s, entry " << entry);
            // SetRemCash replaces the balance, where SetCash adds to it, so each of the eight
            // passes starts from 1000 again.
            PlayerPrefManager::SetRemCash(1000);
            Prefs::SetInt(entries[static_cast<std::size_t>(entry)].first, 1);
            Open();
            const int target = 1000 + entries[static_cast<std::size_t>(entry)].second;
            manager->ClaimAchievemnet(entry);
            int last = Shown();
            double seconds = 0.0;
            // The ten-second cap turns a count that never ends into a failed expectation instead
            // of a hang.
            while (manager->counting() && seconds < 10.0) {
                world.Frame(frame);
                seconds += frame;
                EXPECT_GE(Shown(), last);
                EXPECT_LE(Shown(), target);
                last = Shown();
            }
            EXPECT_FALSE(manager->counting());
            // With half-second frames this allows a finish at 3.0 s, two frames past the nominal
            // two seconds.
            EXPECT_LT(seconds, 3.1);
            EXPECT_EQ(Shown(), target);
            EXPECT_FALSE(On(manager->BlackScreen));
            // The old screen has to go before the next pass opens another on the same preferences.
            Destroy(*screen);
            world.Frame();
        }
    }
}

TEST_F(Achievements, LeavingMidCountShowsTheBalanceAndTakesTheCoverAway) {
    PlayerPrefManager::SetCash(500);
    Prefs::SetInt(K::Career2Cleared, 1);
    Prefs::SetInt(K::Job3Cleared, 1);
    Open();
    manager->ClaimAchievemnet(0);
    world.Run(0.5);
    ASSERT_TRUE(manager->counting());
    // A quarter of the way through, the label is still short of 600 although the stored cash is
    // already there.
    EXPECT_LT(Shown(), 600);
    manager->LeaveScreen();
    EXPECT_EQ(Shown(), 600);
    EXPECT_FALSE(On(manager->BlackScreen));
    EXPECT_FALSE(On(manager->coinsAnimation[0]));
    // Closed with the menu itself (the component disabled) mid-count: the same.
    manager->ClaimAchievemnet(1);
    world.Run(0.5);
    // The second claim brings the balance to 600 + 150 = 750, and hiding the screen must show it
    // without LeaveScreen being called.
    screen->SetActive(false);
    EXPECT_EQ(Shown(), 750);
    EXPECT_FALSE(On(manager->BlackScreen));
    world.Run(3.0);
    EXPECT_EQ(Shown(), 750) << "nothing counts on after the screen went";
}

TEST_F(Achievements, OwningTheAtlasCabOrTheRoadStarReachesTheirGoalWithin300Frames) {
    Open();
    EXPECT_FALSE(On(manager->highLightVector));
    Prefs::SetInt(K::Unlock(4), 1);
    // Ownership is looked at only now and then, at most 300 frames apart, so 301 frames contain a
    // look wherever the interval stood.
    world.Frames(301);
    EXPECT_EQ(Prefs::GetInt(K::UnlockAtlesCab), 1);
    EXPECT_EQ(Prefs::GetInt(K::UnlockRoadStarCab), 0);
    EXPECT_TRUE(On(manager->highLightVector));
    // The cab is still owned at the next look. Writing 1 over this 2 would let the same reward be
    // claimed again.
    Prefs::SetInt(K::UnlockAtlesCab, 2);
    Prefs::SetInt(K::Unlock(8), 1);
    world.Frames(301);
    EXPECT_EQ(Prefs::GetInt(K::UnlockAtlesCab), 2) << "a claimed goal stays claimed";
    EXPECT_EQ(Prefs::GetInt(K::UnlockRoadStarCab), 1);
}

// The menu balance's tick: one coin a step for two seconds, never past the balance, then the
// balance as stored, whatever the frame rate.
TEST(CoinAddingAnimMenuTest, TicksForTwoSecondsThenShowsTheStoredBalance) {
    for (const double frame : {1.0 / 240.0, 1.0 / 30.0}) {
        SCOPED_TRACE(frame);
        testkit::TestWorld world;
        PlayerPrefManager::SetRemCash(1100);
        Text& label = GameObject::Create("Cash").AddComponent<Text>();
        // The label starts 100 coins behind the stored 1100, as it is right after a payment.
        startup::LocalizedNumber::Bind(label, 1000);  // the balance the menu showed
        GameObject& sound = GameObject::Create("Sound");
        sound.SetActive(false);
        auto& count = GameObject::Create("Count").AddComponent<CoinAddingAnimMenu>();
        count.setEnabled(false);
        count.txt = label;
        count.CoindAddingSoundd = sound;
        world.Frame(frame);
        EXPECT_EQ(label.text, "1,000") << "asleep until a payment enables it";
        count.setEnabled(true);
        EXPECT_TRUE(sound.activeSelf());
        int last = 1000;
        // Stops just short of two seconds, so the readings are taken while the ticking still runs;
        // the 0.3 s below carry it past the end.
        for (double t = 0.0; t < 1.9; t += frame) {
            world.Frame(frame);
            const int shown = static_cast<int>(startup::NumberShown(Ref<Text>(label)));
            EXPECT_GE(shown, last);
            EXPECT_LE(shown, 1100);
            last = shown;
        }
        // Only some progress is asked for here, because the last step may jump from the ticked
        // number to the stored balance.
        EXPECT_GT(last, 1000);
        world.Run(0.3, frame);
        EXPECT_FALSE(count.enabled());
        EXPECT_FALSE(sound.activeSelf());
        EXPECT_EQ(label.text, "1,100");
    }
}

}  // namespace
}  // namespace cabbie
