// The level pages: which levels are open, highlighted, locked and offered by video, the
// progress achievements and the tutorial hand, refreshed 5 s after the menu starts.
#include "tests/game/menu/MenuFixture.h"

#include <algorithm>
#include <functional>

#include "game/store/PlayerPrefManager.h"

namespace cabbie {
namespace {

using Menu = testkit::MenuTest;

struct PageCase {
    int levelDone;
};

class LevelPages : public testkit::MenuTest, public ::testing::WithParamInterface<PageCase> {
protected:
    // Holds references to the menu's own vectors, so a Page is usable only after BuildMenu and
    // while that menu lives.
    struct Page {
        std::vector<Ref<Image>>& levels;
        std::vector<Ref<GameObject>>& locks;
        std::vector<Ref<GameObject>>& badges;
    };
    std::vector<Page> Pages() {
        return {{menu->careerLevels, menu->careerLevelLock, menu->levelVideoIconCareer},
                {menu->jobLevels, menu->jobLevelLock, menu->levelVideoIconJob},
                {menu->stuntLevels, menu->stuntLevelLock, menu->levelVideoIconStunt}};
    }
};

TEST_P(LevelPages, OpenLevelsNextLevelLocksAndVideoBadgeOfEveryMode) {
    const int d = GetParam().levelDone;
    for (auto key : {PrefKeys::LevelDoneCareer, PrefKeys::LevelDoneJob, PrefKeys::LevelDoneStunt}) Prefs::SetInt(key, d);
    BuildMenu();
    Run(5.1);
    int page = 0;
    for (const Page& p : Pages()) {
        SCOPED_TRACE("page " + std::to_string(page++));
        for (int j = 0; j < kLevels; ++j) {
            // With 5 levels done, buttons 0 to 4 are normal, button 5 is highlighted, and those
            // from 6 on keep the empty sprite they began with.
            const Sprite* expected = j < d ? normal.get() : j == d ? highlighted.get() : nullptr;
            EXPECT_EQ(p.levels[j]->sprite.get(), expected) << "level button " << j;
        }
        for (int j = 0; j < kEntries; ++j) {
            // Overlays are counted differently from buttons: with 5 done, button 5 is highlighted
            // while overlay 5 is still shown, the first one left, and it carries the single video
            // badge. With 19 done the limit of 18 leaves no badge at all.
            EXPECT_EQ(Shown(p.locks[j]), j >= d) << "lock overlay " << j;
            EXPECT_EQ(Shown(p.badges[j]), j == d && d <= 18) << "video badge " << j;
        }
    }
    // There are hands for the first three levels, so just the case with 0 done shows one here; 5
    // and 19 match no hand.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Shown(menu->levelAnimArrow[j]), j == d) << "tutorial hand " << j;
}

// The values cover a fresh player, the middle of a page and the last level. googletest needs the
// generated names to be unique, which holds as long as no count is listed twice.
INSTANTIATE_TEST_SUITE_P(Progress, LevelPages, ::testing::Values(PageCase{0}, PageCase{5}, PageCase{19}),
                         [](const auto& info) { return "LevelDone" + std::to_string(info.param.levelDone); });

TEST_F(Menu, LevelPagesRefreshFiveSecondsAfterTheMenuStarts) {
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 3);
    BuildMenu();
    Run(4.9);
    // The menu has started but the pages still show their built state, with the stored 3 levels
    // not yet applied.
    EXPECT_TRUE(Shown(menu->careerLevelLock[0])) << "no refresh before 5 s";
    EXPECT_EQ(menu->careerLevels[3]->sprite, nullptr);
    Run(0.2);
    EXPECT_FALSE(Shown(menu->careerLevelLock[0]));
    EXPECT_EQ(menu->careerLevels[3]->sprite, highlighted);
}

TEST_F(Menu, TutorialHandStaysHiddenOnceThreeLevelsHaveStarted) {
    // No level is done, so the first hand would be shown if this count did not hold it back.
    // LevelLockManager is called directly to skip the 5 s wait.
    Prefs::SetInt(PrefKeys::HandTutorial, 3);
    BuildMenu();
    menu->LevelLockManager();
    for (const auto& hand : menu->levelAnimArrow) EXPECT_FALSE(Shown(hand));
}

TEST_F(Menu, AStoredLevelCounterPastTheLastLevelReadsAsTheLastLevel) {
    // Out-of-range counters are pulled to the nearest end: 25 is read as 19 and highlights the
    // last button, and -3 is read as 0 and highlights the first.
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 25);
    Prefs::SetInt(PrefKeys::LevelDoneJob, -3);
    BuildMenu();
    menu->LevelLockManager();
    EXPECT_EQ(menu->careerLevels[19]->sprite, highlighted);
    EXPECT_EQ(menu->careerLevels[18]->sprite, normal);
    EXPECT_EQ(menu->jobLevels[0]->sprite, highlighted);
    EXPECT_TRUE(Shown(menu->jobLevelLock[0]));
}

// --- Achievements ---

struct AchievementCase {
    const char* name;
    int career, job, stunt;
    // Keys missing from this list are expected to stay 0, so a case also fails when an achievement
    // comes too early.
    std::vector<PrefKeys::Key> earned;
};

class ProgressAchievements : public testkit::MenuTest, public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(ProgressAchievements, AreEarnedFromTheLevelCounters) {
    const AchievementCase& c = GetParam();
    Prefs::SetInt(PrefKeys::LevelDoneCareer, c.career);
    Prefs::SetInt(PrefKeys::LevelDoneJob, c.job);
    Prefs::SetInt(PrefKeys::LevelDoneStunt, c.stunt);
    BuildMenu();
    menu->LevelLockManager();
    for (PrefKeys::Key key : {PrefKeys::Career2Cleared, PrefKeys::Career5Cleared, PrefKeys::ClearCareerMode,
                              PrefKeys::Job3Cleared, PrefKeys::Job8Cleared, PrefKeys::ClearJobMode,
                              PrefKeys::Stunt5Cleared, PrefKeys::ClearStuntMode}) {
        const bool expected = std::find(c.earned.begin(), c.earned.end(), key) != c.earned.end();
        EXPECT_EQ(Prefs::GetInt(key), expected ? 1 : 0) << key;
    }
    // The reward flag goes up when at least one achievement is newly earned, and stays 0
    // otherwise.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardAvailabe), c.earned.empty() ? 0 : 1);
}

// The steps are 2 and 5 for Career, 3 and 8 for Job and 5 for Stunt, with 1, 2 and 4 one short of
// the first of each. Clearing a mode takes 18: the fourth case has 17 Stunt levels and does not
// earn it yet.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ProgressAchievements,
    ::testing::Values(
        AchievementCase{"Fresh", 0, 0, 0, {}},
        AchievementCase{"JustBelowEach", 1, 2, 4, {}},
        AchievementCase{"FirstOfEach", 2, 3, 5, {PrefKeys::Career2Cleared, PrefKeys::Job3Cleared, PrefKeys::Stunt5Cleared}},
        AchievementCase{"Career5Job8", 5, 8, 17,
                        {PrefKeys::Career2Cleared, PrefKeys::Career5Cleared, PrefKeys::Job3Cleared, PrefKeys::Job8Cleared,
                         PrefKeys::Stunt5Cleared}},
        AchievementCase{"AllModesCleared", 18, 18, 18,
                        {PrefKeys::Career2Cleared, PrefKeys::Career5Cleared, PrefKeys::ClearCareerMode,
                         PrefKeys::Job3Cleared, PrefKeys::Job8Cleared, PrefKeys::ClearJobMode, PrefKeys::Stunt5Cleared,
                         PrefKeys::ClearStuntMode}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu, AClaimedAchievementIsNotEarnedAgain) {
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 3);
    // 3 levels are enough for this achievement, but its 2 marks it as claimed; setting it back to
    // 1 would let it be claimed again, and the reward flag must not be raised for it.
    Prefs::SetInt(PrefKeys::Career2Cleared, 2);
    BuildMenu();
    menu->LevelLockManager();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Career2Cleared), 2);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardAvailabe), 0);
}

// --- Video offer for the next level ---

struct OfferCase {
    const char* name;
    int levelDone, index;
    bool lowerDevice, offered;
};

class VideoOffer : public testkit::MenuTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(VideoOffer, OpensOnlyForTheNextLevel) {
    const OfferCase& c = GetParam();
    for (auto key : {PrefKeys::LevelDoneCareer, PrefKeys::LevelDoneJob, PrefKeys::LevelDoneStunt}) Prefs::SetInt(key, c.levelDone);
    Prefs::SetInt(PrefKeys::LowerDvc, c.lowerDevice ? 1 : 0);
    BuildMenu();
    // The three modes have separate methods with the same rule, so wrapping them lets one case run
    // against them all.
    const std::function<void(MainMenuManager&, int)> offers[] = {
        [](MainMenuManager& m, int i) { m.ShowVideoAdPanelForLevelUnlockCareer(i); },
        [](MainMenuManager& m, int i) { m.ShowVideoAdPanelForLevelUnlockJob(i); },
        [](MainMenuManager& m, int i) { m.ShowVideoAdPanelForLevelUnlockStunt(i); }};
    for (const auto& offer : offers) {
        // Closed before each offer, so a panel opened for one mode cannot pass the check for the
        // next.
        menu->levelVideoAdPanel->SetActive(false);
        offer(*menu, c.index);
        EXPECT_EQ(Shown(menu->levelVideoAdPanel), c.offered);
    }
}

// An offer needs the tapped index to equal the stored count, so with 5 done neither 4 nor 6 opens
// the panel. At 19 the offer still opens, although the level page shows no badge for that count. A
// low-memory device gets no offer even for the right index.
INSTANTIATE_TEST_SUITE_P(Offers, VideoOffer,
                         ::testing::Values(OfferCase{"NextLevel", 5, 5, false, true},
                                           OfferCase{"OpenLevel", 5, 4, false, false},
                                           OfferCase{"FartherLockedLevel", 5, 6, false, false},
                                           OfferCase{"LastLevel", 19, 19, false, true},
                                           OfferCase{"LowMemoryDevice", 5, 5, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu, WatchingTheLevelVideoNeedsTheInternetAndAnAdvertManager) {
    BuildMenu();
    menu->levelVideoAdPanel->SetActive(true);
    // The connection is checked before the advert manager: there is no manager yet either, but
    // offline the player is told about the internet alone.
    online = false;
    menu->WatchVideoToUnlockLevel();
    EXPECT_FALSE(Shown(menu->levelVideoAdPanel));
    EXPECT_TRUE(Shown(menu->internetNotAvailable));
    EXPECT_FALSE(Shown(menu->videoNotAvailablePanel));

    online = true;
    menu->WatchVideoToUnlockLevel();
    EXPECT_TRUE(Shown(menu->videoNotAvailablePanel)) << "no advert manager in this build";

    testkit::RecordingAdverts adverts;
    MenuAdverts::Register(&adverts);
    menu->videoNotAvailablePanel->SetActive(false);
    menu->WatchVideoToUnlockLevel();
    menu->WatchVideoToUnlockCarPaint();
    // One count of each kind shows that the two calls ask for different videos and are not mixed
    // up.
    EXPECT_EQ(adverts.levelVideos, 1);
    EXPECT_EQ(adverts.paintVideos, 1);
    EXPECT_FALSE(Shown(menu->videoNotAvailablePanel));
}

TEST_F(Menu, TheGenericVideoPanelTellsALowMemoryDeviceThereIsNoVideo) {
    BuildMenu();
    // Stored after the menu was built, so the panel has to read the flag at the time of the call
    // and not keep a value from start-up.
    Prefs::SetInt(PrefKeys::LowerDvc, 1);
    menu->ShowVideoLevelPanel();
    EXPECT_TRUE(Shown(menu->videoNotAvailablePanel));
    EXPECT_FALSE(Shown(menu->levelVideoAdPanel));
    Prefs::SetInt(PrefKeys::LowerDvc, 0);
    menu->ShowVideoLevelPanel();
    EXPECT_TRUE(Shown(menu->levelVideoAdPanel));
}

}  // namespace
}  // namespace cabbie
