/*
 * Tests the daily reward on a clock that stands where each test puts it, from the stored date
 * through the panel to the prize and the chest. The store holds the time two days after the panel
 * was last shown, and the panel opens once less than one day of that is left. A claim pays coins,
 * a car or boxes and moves to the next of ten days, while a cancel keeps the day. Boxes go on to
 * the box screen, so OpenMenu() loads that scene first and then hands its manager to the daily
 * check. The closing tests cover the stored time format by itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/WallClock.h"
#include "game/rewards/DailyRewardCheck.h"
#include "game/rewards/StoredTime.h"
#include "tests/game/rewards/BoxScreenFixture.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie::testkit {
namespace {

constexpr UtcSeconds kT0 = 1803902400;  // 2027-03-01T12:00:00Z
constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

// The menu with its box screen and the daily reward panel, on a clock the test sets.
class DailyRewardTest : public BoxScreenTest {
protected:
    DailyRewardCheck* daily = nullptr;
    Ref<GameObject> panel;

    // The clock stands still before any menu is built, so expected times can be exact to the
    // second.
    DailyRewardTest() { WallClock::Current().StandAt(kT0); }

    // Opens the menu: the daily reward runs its start-up check on the first frame.
    void OpenMenu() {
        // Load comes first because it creates the box manager that the daily check is given below.
        Load(kMenuScene);
        GameObject& root = GameObject::Create("DailyReward");
        root.SetActive(false);
        daily = &root.AddComponent<DailyRewardCheck>();
        daily->mysteryBoxInstance = *boxes;
        GameObject& p = GameObject::Create("DailyRewradPanel");
        p.SetActive(false);
        panel = p;
        daily->DailyRewradPanel = p;
        daily->cashText = GameObject::Create("Cash").AddComponent<Text>();
        for (int d = 0; d < DailyRewardCheck::kDays; ++d) {
            daily->glowEffect.emplace_back(Hidden("Glow" + std::to_string(d)));
            daily->dayText.emplace_back(GameObject::Create("Day" + std::to_string(d)).AddComponent<Text>());
        }
        // Switched on only once the panel, label and lists are in place, since the start-up check
        // uses them on the next frame.
        root.SetActive(true);
        world.Frame(kFrame);
    }
    bool PanelShown() const { return panel && panel->activeSelf(); }
    static GameObject& Hidden(const std::string& name) {
        GameObject& g = GameObject::Create(name);
        g.SetActive(false);
        return g;
    }
    // As a menu visit `shownAgo` seconds before the clock's time left the store.
    static void LastShown(std::int64_t shownAgo) {
        // Marks the first visit as done; otherwise the panel would open whatever date is stored.
        Prefs::SetInt(PrefKeys::FTime, 1);
        // Shown 24:00:01 ago, this stores a time 86,399 s ahead, under a day, so the offer is due.
        // Shown exactly 24 hours ago it is 86,400 s ahead, and the panel stays shut.
        storedtime::Write(PrefKeys::PlayerDate, kT0 - shownAgo + 2 * kDay);
    }
};

TEST_F(DailyRewardTest, OpensOnceMoreThanADayHasPassed) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> shownAgo;  // none: the stored time cannot be read
        bool opens;
    };
    const Case cases[] = {
        {"just shown", 0, false},
        {"23:59:59 ago", kDay - 1, false},
        {"24:00:00 ago", kDay, false},
        {"24:00:01 ago", kDay + 1, true},
        {"30 days ago", 30 * kDay, true},
        {"3 days ahead (clock moved back)", -3 * kDay, false},
        {"unreadable", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.shownAgo) {
            LastShown(*c.shownAgo);
        } else {
            Prefs::SetInt(PrefKeys::FTime, 1);
            // A readable date for a person, but not in the stored format, so it decodes to nothing
            // and the panel opens.
            Prefs::SetString(PrefKeys::PlayerDate, "Mon 1 Mar 2027 12:00:00 PM");
        }
        OpenMenu();
        EXPECT_EQ(PanelShown(), c.opens);
        // Whatever was stored, the next offer is due again within two days of now.
        const auto next = storedtime::Decode(Prefs::GetString(PrefKeys::PlayerDate));
        ASSERT_TRUE(next.has_value());
        // These bounds matter most for the moved clock, whose stored time starts five days ahead
        // and has to be pulled back.
        EXPECT_GE(*next - kT0, 0);
        EXPECT_LE(*next - kT0, 2 * kDay);
        if (c.opens) {
            // An opening restarts the wait from now, not from the old stored time.
            EXPECT_EQ(*next, kT0 + 2 * kDay);
        }
    }
}

TEST_F(DailyRewardTest, ABackwardClockLocksTheOfferAwayAtMostTwoDays) {
    // Stores a time five days ahead. The visit cuts it to two, so a day and a second later less
    // than one day is left and the panel opens.
    LastShown(-3 * kDay);
    OpenMenu();
    ASSERT_FALSE(PanelShown());
    WallClock::Current().StandAt(kT0 + kDay + 1);
    // Runs the check again on the open menu, without a reload.
    daily->dayCheck();
    EXPECT_TRUE(PanelShown());
}

TEST_F(DailyRewardTest, TheFirstVisitOpensThePanelOnceOnDayOne) {
    OpenMenu();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::FTime), 1);
    EXPECT_TRUE(daily->glowEffect[0]->activeSelf());
    EXPECT_FALSE(daily->glowEffect[1]->activeSelf());
    daily->DailyReward_Cancel_Btn_Click();
    // Exactly one day after the first visit is still too early; the next visit, one second later,
    // is the first that is due.
    WallClock::Current().StandAt(kT0 + kDay);
    OpenMenu();
    EXPECT_FALSE(PanelShown());
    WallClock::Current().StandAt(kT0 + kDay + 1);
    OpenMenu();
    EXPECT_TRUE(PanelShown());
}

TEST_F(DailyRewardTest, EachDayPaysItsRewardAndTheCycleWraps) {
    // What one day pays; car is 0 on days without one.
    struct Prize {
        int coins, boxes, car;
    };
    // Days 1 to 10 with cars 3 and 6 locked, then with both owned.
    const Prize locked[10] = {{0, 1, 0},   {0, 0, 3}, {0, 2, 0}, {400, 0, 0},  {0, 1, 0},
                              {700, 0, 0}, {0, 0, 6}, {1000, 0, 0}, {0, 2, 0}, {1500, 0, 0}};
    // Differs from the other table on two days: car 3 becomes 200 coins and car 6 becomes one box.
    const Prize owned[10] = {{0, 1, 0},   {200, 0, 0}, {0, 2, 0}, {400, 0, 0},  {0, 1, 0},
                             {700, 0, 0}, {0, 1, 0},   {1000, 0, 0}, {0, 2, 0}, {1500, 0, 0}};
    for (bool carsOwned : {false, true}) {
        for (int day = 0; day < 10; ++day) {
            SCOPED_TRACE((carsOwned ? "cars owned, day " : "cars locked, day ") + std::to_string(day + 1));
            // Clearing FTime makes every pass a first visit, so the panel opens. Waiting boxes are
            // cleared too, or the previous day's chest would come back and be counted here.
            for (auto key : {PrefKeys::UnlockCar, PrefKeys::ShowUnlockCarMsg, PrefKeys::DailyBoxesWaiting, PrefKeys::FTime})
                Prefs::SetInt(key, 0);
            WallClock::Current().StandAt(kT0);
            Prefs::SetInt(PrefKeys::Unlock(3), carsOwned ? 1 : 0);
            Prefs::SetInt(PrefKeys::Unlock(6), carsOwned ? 1 : 0);
            // The stored day counts from 0, so 0 is day one and 9 is day ten.
            Prefs::SetInt(PrefKeys::DailyReward, day);
            Prefs::SetInt(PrefKeys::Cash, 50);
            OpenMenu();
            ASSERT_TRUE(PanelShown());
            const Prize& p = (carsOwned ? owned : locked)[day];
            daily->DailyReward_Claim_Btn_Click();
            EXPECT_FALSE(PanelShown());
            EXPECT_EQ(Prefs::GetInt(PrefKeys::Cash), 50 + p.coins);
            EXPECT_EQ(startup::NumberShown(daily->cashText), 50 + p.coins);
            // Boxes are noted twice: RewardBoxes feeds the chest and is cleared when the scene
            // loads, while DailyBoxesWaiting lasts until the chest is opened.
            EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardBoxes), p.boxes);
            EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyBoxesWaiting), p.boxes);
            EXPECT_EQ(Shown(boxes->rewardBoxPanel), p.boxes > 0) << "the chest comes up for the boxes";
            if (p.car != 0) {
                EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(p.car)), 1);
                EXPECT_EQ(Prefs::GetInt(PrefKeys::UnlockCar), 1);
            } else {
                EXPECT_EQ(Prefs::GetInt(PrefKeys::UnlockCar), 0);
                EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(3)), carsOwned ? 1 : 0);
                EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(6)), carsOwned ? 1 : 0);
            }
            // Only coin days raise this flag; a car or a box leaves it at 0.
            EXPECT_EQ(Prefs::GetInt(PrefKeys::ShowUnlockCarMsg), p.coins > 0 ? 1 : 0);
            // After day ten, (9 + 1) % 10 = 0 starts the cycle over.
            EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyReward), (day + 1) % 10);
        }
    }
}

TEST_F(DailyRewardTest, CancelKeepsTheDayButTheOfferWaitsAnotherDay) {
    // Index 4 is day five, worth one box, so a late claim that got through would show up in
    // RewardBoxes.
    Prefs::SetInt(PrefKeys::DailyReward, 4);
    OpenMenu();
    daily->DailyReward_Cancel_Btn_Click();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyReward), 4);
    daily->DailyReward_Claim_Btn_Click();  // a tap that lands after the panel closed
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyReward), 4);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardBoxes), 0);
}

TEST_F(DailyRewardTest, ADoubleTapPaysOnce) {
    // On the last day a second payment would show either as more than 1500 coins or as a stored
    // day past 0.
    Prefs::SetInt(PrefKeys::DailyReward, 9);
    OpenMenu();
    daily->DailyReward_Claim_Btn_Click();
    daily->DailyReward_Claim_Btn_Click();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Cash), 1500);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyReward), 0);
}

TEST_F(DailyRewardTest, BoxesWaitOnTheChestUntilItIsOpenedEvenAcrossARestart) {
    Prefs::SetInt(PrefKeys::DailyReward, 2);  // two boxes
    OpenMenu();
    daily->DailyReward_Claim_Btn_Click();
    ASSERT_TRUE(Shown(boxes->rewardBoxPanel));
    // The game closes before the chest is tapped; next time the menu opens the chest is back.
    WallClock::Current().StandAt(kT0 + kHour);
    OpenMenu();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Shown(boxes->rewardBoxPanel));
    EXPECT_EQ(boxes->rewardBoxCounter, 2);
    boxes->GetRewardFromBox();
    // Long enough for the box screen to close, 4 s after the tap.
    Run(4.5);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyBoxesWaiting), 0);
    EXPECT_GE(Prefs::GetInt(PrefKeys::Cash), 0);
    // Another visit proves that opened boxes are not offered again.
    OpenMenu();
    EXPECT_FALSE(Shown(boxes->rewardBoxPanel));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardBoxes), 0);
}

// One chest opens at most ten boxes: boxes of daily rewards left unopened over many visits
// beyond that wait for the next chest instead of going with the first.
TEST_F(DailyRewardTest, BoxesBeyondOneChestWaitForTheNext) {
    // 13 boxes wait: the first chest takes ten and leaves three for the second.
    Prefs::SetInt(PrefKeys::DailyBoxesWaiting, MysteryBoxManager::kMaxBoxes + 3);
    OpenMenu();
    ASSERT_TRUE(Shown(boxes->rewardBoxPanel));
    EXPECT_EQ(boxes->rewardBoxCounter, MysteryBoxManager::kMaxBoxes);
    boxes->GetRewardFromBox();
    Run(4.5);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyBoxesWaiting), 3);
    WallClock::Current().StandAt(kT0 + kHour);
    OpenMenu();
    EXPECT_TRUE(Shown(boxes->rewardBoxPanel));
    EXPECT_EQ(boxes->rewardBoxCounter, 3);
    boxes->GetRewardFromBox();
    Run(4.5);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyBoxesWaiting), 0);
}

TEST_F(DailyRewardTest, LowTierDevicesGetNoDailyReward) {
    Prefs::SetInt(PrefKeys::LowerDvc, 1);
    OpenMenu();
    EXPECT_FALSE(PanelShown());
    // Not even the date is written, so the check ends before it touches the store.
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::PlayerDate));
}

TEST(StoredTime, ReadsBackTheSameInstant) {
    TestWorld world;
    // Covers zero, a time before 1970 and one beyond the signed 32-bit range.
    for (UtcSeconds t : {UtcSeconds{0}, kT0, UtcSeconds{-86400}, UtcSeconds{4102444800}}) {
        storedtime::Write(PrefKeys::SavedDate, t);
        // The fallback 5 is none of the tested times, so a failed read cannot pass for a good one.
        EXPECT_EQ(storedtime::Read(PrefKeys::SavedDate, 5), t);
    }
    EXPECT_FALSE(storedtime::Decode("12:00").has_value());
    EXPECT_FALSE(storedtime::Decode("").has_value());
    // The whole string has to be a number; one trailing space is enough to refuse it.
    EXPECT_FALSE(storedtime::Decode("1803902400 ").has_value());
}

TEST(StoredTime, AnAbsentOrUnreadableTimeReadsAsNowAndIsRewritten) {
    TestWorld world;
    EXPECT_EQ(storedtime::Read(PrefKeys::SavedDate, kT0), kT0);
    // Reading a missing key returns the fallback but does not create the key; only the unreadable
    // value below is overwritten.
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::SavedDate));
    Prefs::SetString(PrefKeys::SavedDate, "1/3/2027 12:00:00");
    EXPECT_EQ(storedtime::Read(PrefKeys::SavedDate, kT0), kT0);
    EXPECT_EQ(Prefs::GetString(PrefKeys::SavedDate), storedtime::Encode(kT0));
}

TEST(StoredTime, RemainingStaysWithinZeroAndTheInterval) {
    TestWorld world;
    struct Case {
        std::int64_t ahead, expected;
    };
    // The interval is one hour: a deadline 5 s past gives 0, and one ten days ahead is cut to
    // 3600.
    const Case cases[] = {{0, 0}, {59 * 60, 59 * 60}, {60 * 60, 60 * 60}, {-5, 0}, {10 * kDay, 60 * 60}};
    for (const Case& c : cases) {
        storedtime::Write(PrefKeys::SavedDate, kT0 + c.ahead);
        EXPECT_EQ(storedtime::Remaining(PrefKeys::SavedDate, kT0, 60 * 60), c.expected) << c.ahead;
    }
    // A deadline too far ahead was brought back and stays back.
    EXPECT_EQ(storedtime::Read(PrefKeys::SavedDate, 0), kT0 + 60 * 60);
}

}  // namespace
}  // namespace cabbie::testkit
