/*
 * Drives the free-coins menu on a wall clock that stands still: an hourly gift of 100 coins, and a
 * pair of rewarded videos that come round again after two hours. The fixture builds the menu from
 * bare objects, and a small handler takes the place of the advert manager. Tests tap by calling
 * the UI's methods, run a frame so the panels follow, then compare the stored keys, the balance
 * and the buttons. Time passes for the countdowns only when a test moves the clock. The last test
 * checks how seconds split into hours, minutes and seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/store/Prefs.h"
#include "game/rewards/FreeCoinsScript.h"
#include "game/rewards/FreeCoinsUI.h"
#include "game/rewards/StoredTime.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

constexpr UtcSeconds kT0 = 1803902400;  // 2027-03-01T12:00:00Z
constexpr std::int64_t kMinute = 60;

class FreeCoinsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    FreeCoinsScript* script = nullptr;
    FreeCoinsUI* ui = nullptr;
    int videoRequests = 0;

    // The clock must stand at kT0 before OpenMenu, because the times saved and compared from then
    // on are measured from it.
    FreeCoinsTest() { WallClock::Current().StandAt(kT0); }

    static GameObject& Part(const char* name) { return GameObject::Create(name); }

    void OpenMenu() {
        GameObject& root = GameObject::Create("FreeCoins");
        // The root stays inactive until the references below are set, so nothing that runs on
        // activation meets an unset one.
        root.SetActive(false);
        script = &root.AddComponent<FreeCoinsScript>();
        ui = &root.AddComponent<FreeCoinsUI>();
        ui->FreeCoinsssScript = *script;
        ui->CollectFreeCoinBtn = Part("Collect");
        ui->CollectFreeCoinWaitingBtn = Part("CollectWaiting");
        ui->WatchVideoCoinBtn1 = Part("Watch1");
        ui->WatchVideoCoincollected1 = Part("Collected1");
        ui->WatchVideoCoinBtn2 = Part("Watch2");
        ui->WatchVideoCoinWaitingBtn2 = Part("Waiting2");
        ui->WatchVideoCoincollected2 = Part("Collected2");
        ui->rewardGrantedPanel = Part("Granted");
        ui->videoNotAvailable = Part("NotAvailable");
        ui->videoNotAvailable->SetActive(false);
        // The advert manager's reward step: 500 coins for the first video, 1000 for the second.
        ui->rewardedAdShowMenu = [this](int counter) {
            ++videoRequests;
            // SetCash adds to the balance: 500 and then 1000 leave 1500, as the video cycle test
            // expects.
            PlayerPrefManager::SetCash(counter == 0 ? 500 : 1000);
            // This marker tells the UI which video was watched. RewardGranted uses it up by
            // setting it back to 0.
            Prefs::SetInt(PrefKeys::RewardWacthedFreeCoins, counter == 0 ? 1 : 2);
        };
        root.SetActive(true);
        world.Frame();
    }
    // The offset counts from kT0, not from the previous call. The run of 1.1 s is long enough for
    // one look at the clock, which itself stays where it was put.
    void At(std::int64_t seconds) {
        WallClock::Current().StandAt(kT0 + seconds);
        world.Run(1.1);  // the countdowns look at the clock once a second
    }
    // An unset or destroyed reference counts as not shown.
    static bool On(const Ref<GameObject>& g) { return g && g->activeSelf(); }
};

TEST_F(FreeCoinsTest, AFreshPlayerCanCollectAtOnceAndThenEveryHour) {
    OpenMenu();
    EXPECT_TRUE(script->RewardBool);
    EXPECT_TRUE(On(ui->CollectFreeCoinBtn));
    ui->GetFreeCoinsRewards();
    ui->GetFreeCoinsRewards();  // a double tap
    EXPECT_EQ(PlayerPrefManager::GetCash(), 100);
    world.Frame();
    EXPECT_FALSE(On(ui->CollectFreeCoinBtn));
    EXPECT_TRUE(On(ui->CollectFreeCoinWaitingBtn));
    EXPECT_EQ(script->RemaningTime, 60 * kMinute);

    // 59 * 60 + 59 = 3599 s of the 3600 have passed, so one second is left and a tap pays nothing.
    At(59 * kMinute + 59);
    EXPECT_FALSE(script->RewardBool);
    EXPECT_EQ(script->RemaningTime, 1);
    ui->GetFreeCoinsRewards();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 100) << "one second early";
    At(60 * kMinute);
    EXPECT_TRUE(script->RewardBool);
    ui->GetFreeCoinsRewards();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 200);
}

TEST_F(FreeCoinsTest, AClockMovedBackWaitsAtMostAnHour) {
    // The stamp must be stored before the menu opens. Taken as it stands it would mean a wait of
    // more than five days, but the remaining time is held to 3600 s.
    storedtime::Write(PrefKeys::SavedDate, kT0 + 5 * 24 * 60 * kMinute);  // set while the clock was days ahead
    OpenMenu();
    EXPECT_EQ(script->RemaningTime, 60 * kMinute);
    At(60 * kMinute);
    EXPECT_TRUE(script->RewardBool);
}

TEST_F(FreeCoinsTest, TheVideoCycleRunsOneThenTwoAndResetsAfterTwoHours) {
    OpenMenu();
    ui->RewardedAdShow_1(0);
    world.Frame();
    EXPECT_TRUE(On(ui->rewardGrantedPanel));
    ui->RewardGranted();
    // The first call has already set the marker back to 0, so this one neither pays nor moves
    // Watchdb on to 2.
    ui->RewardGranted();  // a double tap on the acknowledgement
    EXPECT_EQ(PlayerPrefManager::GetCash(), 500);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Watchdb), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::FreeW1), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardWacthedFreeCoins), 0);
    world.Frame();
    EXPECT_FALSE(On(ui->rewardGrantedPanel));
    EXPECT_TRUE(On(ui->WatchVideoCoinBtn2));
    EXPECT_TRUE(On(ui->WatchVideoCoincollected1));

    ui->RewardedAdShow_1(1);
    // No frame runs between the video and the acknowledgement, so granting rests on the stored
    // marker and not on the panel being drawn.
    ui->RewardGranted();
    world.Frame();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 1500);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Watchdb), 2);
    EXPECT_TRUE(On(ui->WatchVideoCoincollected2));
    EXPECT_FALSE(On(ui->WatchVideoCoinBtn2));

    // Both videos were watched at kT0, so 7199 of the 7200 seconds have passed here.
    At(119 * kMinute + 59);
    EXPECT_FALSE(ui->VideoRewardBool);
    EXPECT_EQ(ui->RemaningTime, 1);
    EXPECT_TRUE(On(ui->WatchVideoCoincollected2));
    At(120 * kMinute);
    EXPECT_TRUE(ui->VideoRewardBool);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Watchdb), 0);
    EXPECT_TRUE(On(ui->WatchVideoCoinBtn1));
    EXPECT_TRUE(On(ui->WatchVideoCoinWaitingBtn2));
    EXPECT_FALSE(On(ui->WatchVideoCoincollected1));
}

TEST_F(FreeCoinsTest, WithNoAdvertManagerTheVideoIsNotAvailable) {
    OpenMenu();
    ui->rewardedAdShowMenu = nullptr;
    ui->RewardedAdShow_1(0);
    EXPECT_TRUE(On(ui->videoNotAvailable));
    // The value 3 marks a request that found no video. Acknowledging it clears the marker and pays
    // nothing.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardWacthedFreeCoins), 3);
    ui->RewardGranted();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardWacthedFreeCoins), 0);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
}

TEST(CountdownTest, PartsAreWholeHoursMinutesAndSeconds) {
    // 3903 s splits into 1 h, 5 min and 3 s. The second value, 3547 s, stays below an hour, so its
    // hours must be 0.
    const Countdown c = Countdown::Of(3600 + 5 * 60 + 3);
    EXPECT_EQ(c.hours, 1);
    EXPECT_EQ(c.minutes, 5);
    EXPECT_EQ(c.seconds, 3);
    const Countdown d = Countdown::Of(59 * 60 + 7);
    EXPECT_EQ(d.hours, 0);
    EXPECT_EQ(d.minutes, 59);
    EXPECT_EQ(d.seconds, 7);
}

}  // namespace
}  // namespace cabbie
