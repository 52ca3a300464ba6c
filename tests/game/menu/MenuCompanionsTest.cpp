// The menu's companions: the mode announcement, the filling images, the controls choice and
// the progress display.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/menu/ControlsManagerMenu.h"
#include "game/menu/CustomAnimationManager.h"
#include "game/menu/ModesManager.h"
#include "game/rewards/ProgressManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/tween/TweenAnimation.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using Menu = testkit::MenuTest;

// --- Mode announcement ---

struct AnnounceCase {
    const char* name;
    int career, job;
    // These keys are stored as 1 before the build, which must hold the animation back even when
    // the counter matches.
    std::vector<PrefKeys::Key> alreadyPlayed;
    std::vector<PrefKeys::Key> plays;  // keys of the buttons whose animation plays
};

class ModeAnnouncement : public testkit::MenuTest, public ::testing::WithParamInterface<AnnounceCase> {
protected:
    ModesManager* modes = nullptr;
    // Pairs each preference key with its button's animation, so the test can look up what should
    // have happened to it.
    std::vector<std::pair<PrefKeys::Key, tween::TweenAnimation*>> buttons;

    void BuildModes() {
        // The menu comes first because the manager is given the menu's own garage and panels. The
        // manager sits on a hidden root until its references are set, and the one frame after
        // switching it on lets it act before the test looks.
        BuildMenu();
        GameObject& root = Hidden("ModesManager");
        ModesManager& m = root.AddComponent<ModesManager>();
        m.garage = menu->garage;
        m.menuPanel = menu->menuPanel;
        m.modePanel = menu->modePanel;
        m.blackPanelMode = Hidden("BlackPanel");
        GameObject& page = GameObject::Create("ModePage");
        const auto button = [&](const char* name, PrefKeys::Key key) {
            GameObject& b = GameObject::Create(name, &page.transform());
            auto& tween = b.AddComponent<tween::TweenAnimation>();
            tween.to = Vector3(1.2f);
            buttons.emplace_back(key, &tween);
            // Puts a plain sibling behind each button. Without it the last button would already be
            // in front, and the order check would pass with nothing moved.
            GameObject::Create(std::string(name) + "Neighbour", &page.transform());
            return Ref<tween::TweenAnimation>(tween);
        };
        m.jobMode = button("Job", PrefKeys::JobModeUnLock);
        m.freeMode = button("Free", PrefKeys::FreeModeUnLock);
        m.openWMode = button("OpenWorld", PrefKeys::OpenModeUnLock);
        m.stuntMode = button("Stunt", PrefKeys::StuntModeUnLock);
        modes = &m;
        root.SetActive(true);
        world.Frame(kFrame);
    }
};

TEST_P(ModeAnnouncement, PlaysOnceForTheModeReachedOnTheWayBackFromALevel) {
    const AnnounceCase& c = GetParam();
    // This flag asks for the mode page on the way back from a level. It is used up by one start,
    // which is why the test later expects 0.
    Prefs::SetInt(PrefKeys::ModesPanelOn, 1);
    Prefs::SetInt(PrefKeys::LevelDoneCareer, c.career);
    Prefs::SetInt(PrefKeys::LevelDoneJob, c.job);
    for (auto key : c.alreadyPlayed) Prefs::SetInt(key, 1);
    BuildModes();

    EXPECT_TRUE(Shown(menu->garage)) << "the mode page sits in the garage the menu hid at start";
    EXPECT_FALSE(Shown(menu->menuPanel));
    EXPECT_TRUE(Shown(menu->modePanel));
    EXPECT_TRUE(Shown(modes->blackPanelMode));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ModesPanelOn), 0);
    for (auto [key, tween] : buttons) {
        const bool plays = std::find(c.plays.begin(), c.plays.end(), key) != c.plays.end();
        const bool played = std::find(c.alreadyPlayed.begin(), c.alreadyPlayed.end(), key) != c.alreadyPlayed.end();
        EXPECT_EQ(tween->isPlaying(), plays) << key;
        // The key ends at 1 whether the animation played now or earlier, and stays 0 for modes
        // that were not reached, so those can still be announced later.
        EXPECT_EQ(Prefs::GetInt(key), plays || played ? 1 : 0) << key;
        if (plays) {
            // Announced buttons are drawn after (in front of) every other button of the page.
            const int front = static_cast<int>(tween->transform().parent()->children().size() - c.plays.size());
            // The page has 8 children, four buttons and four neighbours. One announced button must
            // therefore sit at index 7, and two announced together must take 6 and 7 in either
            // order.
            EXPECT_GE(tween->transform().GetSiblingIndex(), front) << key << " is brought to the front";
        }
    }
}

// The counters are compared for equality: Career 4, 9 and 14 announce Job, Free and Open World,
// and Job 4 announces Stunt. Career 5 announces nothing although it is past 4. The two counters
// are judged separately, so Career 4 with Job 4 plays two animations, and a mode already played
// does not hold back the other.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ModeAnnouncement,
    ::testing::Values(AnnounceCase{"JobAtCareer4", 4, 0, {}, {PrefKeys::JobModeUnLock}},
                      AnnounceCase{"FreeAtCareer9", 9, 0, {}, {PrefKeys::FreeModeUnLock}},
                      AnnounceCase{"OpenWorldAtCareer14", 14, 0, {}, {PrefKeys::OpenModeUnLock}},
                      AnnounceCase{"NothingAtCareer5", 5, 0, {}, {}},
                      AnnounceCase{"StuntAtJob4", 5, 4, {}, {PrefKeys::StuntModeUnLock}},
                      AnnounceCase{"JobAndStuntTogether", 4, 4, {}, {PrefKeys::JobModeUnLock, PrefKeys::StuntModeUnLock}},
                      AnnounceCase{"JobAlreadyPlayed", 4, 4, {PrefKeys::JobModeUnLock}, {PrefKeys::StuntModeUnLock}},
                      AnnounceCase{"StuntAlreadyPlayed", 9, 4, {PrefKeys::StuntModeUnLock}, {PrefKeys::FreeModeUnLock}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu, WithoutTheNewModePanelTheMenuOpensAsUsual) {
    // Career 4 would announce the Job mode, but the flag for the mode page is not set. The key
    // must stay 0 so that the announcement is not used up unseen. The black panel and the mode
    // buttons are left unassigned, so this path has to work without them.
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 4);
    BuildMenu();
    GameObject& root = Hidden("ModesManager");
    ModesManager& m = root.AddComponent<ModesManager>();
    m.garage = menu->garage;
    m.menuPanel = menu->menuPanel;
    m.modePanel = menu->modePanel;
    root.SetActive(true);
    world.Frame(kFrame);
    EXPECT_FALSE(Shown(menu->garage));
    EXPECT_TRUE(Shown(menu->menuPanel));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::JobModeUnLock), 0);
}

// --- Filling images ---

class FillingImages : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;
    testkit::TestWorld world;
    GameObject* row = nullptr;
    CustomAnimationManager* fill = nullptr;

    void SetUp() override {
        row = &GameObject::Create("Row");
        row->SetActive(false);
        fill = &row->AddComponent<CustomAnimationManager>();
        // Seconds one image takes to fill.
        fill->waitTime = 1.0f;
        for (int i = 0; i < 3; ++i) {
            auto& image = GameObject::Create("Fill" + std::to_string(i), &row->transform()).AddComponent<Image>();
            // Starts the images empty, with the covers below left active, which is also the state
            // that hiding the row has to bring back.
            image.setFillAmount(0.0f);
            fill->fillingImage.emplace_back(image);
            fill->fakeImage.emplace_back(GameObject::Create("Cover" + std::to_string(i), &row->transform()));
        }
    }
    float Fill(int i) const { return fill->fillingImage[i]->fillAmount(); }
    bool Covered(int i) const { return fill->fakeImage[i]->activeSelf(); }
};

TEST_F(FillingImages, FillOneAfterAnotherAndTheLastStaysCurrent) {
    row->SetActive(true);
    EXPECT_EQ(fill->arrayLength, 3);
    EXPECT_EQ(fill->cooldown.get(), fill->fillingImage[0].get());
    // The row's timeline is a wait to 1.3 s, then one second per image, ending near 2.3, 3.3 and
    // 4.3 s. The checks stand at 1.25, 1.8, 2.35 and 4.85 s, clear of the moments where one image
    // hands over to the next.
    world.Run(1.25, kFrame);
    EXPECT_EQ(Fill(0), 0.0f) << "filling waits 1.3 s after the row is shown";
    world.Run(0.55, kFrame);  // 0.5 s into the first image's 1-second fill
    // One 0.05 s frame moves the fill by 0.05, so the tolerance allows for being a frame early or
    // late.
    EXPECT_NEAR(Fill(0), 0.5f, 0.06f);
    EXPECT_TRUE(Covered(0));
    world.Run(0.55, kFrame);
    EXPECT_EQ(Fill(0), 1.0f);
    EXPECT_FALSE(Covered(0));
    EXPECT_TRUE(Covered(1));
    EXPECT_EQ(fill->counter, 1);
    EXPECT_EQ(fill->cooldown.get(), fill->fillingImage[1].get());
    world.Run(2.5, kFrame);
    EXPECT_EQ(Fill(1), 1.0f);
    EXPECT_EQ(Fill(2), 1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Covered(i)) << i;
    // The counter stops at index 2 and does not step on to 3, which would point past the last
    // image.
    EXPECT_EQ(fill->counter, 2);
    EXPECT_EQ(fill->cooldown.get(), fill->fillingImage[2].get()) << "the last image stays current once full";
}

TEST_F(FillingImages, HidingTheRowEmptiesEveryImageAndCoversItAgain) {
    row->SetActive(true);
    // After 3 s the first image is full and the second is partly filled, so the reset is tested on
    // full, partial and empty images alike.
    world.Run(3.0, kFrame);
    ASSERT_FALSE(Covered(0));
    // The reset has to happen during the switch-off itself, since no frame runs before the checks.
    row->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Fill(i), 0.0f) << i;
        EXPECT_TRUE(Covered(i)) << i;
    }
    row->SetActive(true);
    EXPECT_EQ(fill->counter, 0);
    EXPECT_EQ(fill->cooldown.get(), fill->fillingImage[0].get());
    // Showing the row again starts with the waiting time, so no image is filling yet even though
    // the row was hidden in the middle of a fill.
    EXPECT_FALSE(fill->coolingDown);
}

// --- Controls choice ---

struct ControlsCase {
    int deviceClass;  // "CntrlDB"
    // Whether the keyboard button can be pressed once the page is up.
    bool keyboardPressable;
    int controlSet, scheme;  // stored "ControlSet" and "Controls" after the page is created
};

class ControlsChoice : public ::testing::TestWithParam<ControlsCase> {
protected:
    testkit::TestWorld world;
    std::shared_ptr<const Sprite> highlighter = std::make_shared<Sprite>(Sprite{"on", nullptr, {}});
    std::shared_ptr<const Sprite> normal = std::make_shared<Sprite>(Sprite{"off", nullptr, {}});

    // The sprites and buttons are assigned while the page is hidden, because the page marks the
    // current scheme when it is switched on. Preferences meant to affect that have to be stored
    // before this call.
    ControlsManagerMenu& BuildPage() {
        GameObject& page = GameObject::Create("Settings");
        page.SetActive(false);
        auto& c = page.AddComponent<ControlsManagerMenu>();
        c.highlighter = highlighter;
        c.normal = normal;
        for (int i = 0; i < 5; ++i) {
            GameObject& b = GameObject::Create("Scheme" + std::to_string(i), &page.transform());
            b.AddComponent<Button>();
            c.controlButtons.emplace_back(b.AddComponent<Image>());
            // A button's position is its scheme number, so the keyboard is scheme 4.
            if (i == 4) c.Keyboard = b;
        }
        page.SetActive(true);
        return c;
    }
};

TEST_P(ControlsChoice, TheKeyboardSchemeIsOfferedOnlyOnADesktopWithAKeyboard) {
    const ControlsCase& c = GetParam();
    Prefs::SetInt(PrefKeys::CntrlDB, c.deviceClass);
    // A stored scheme other than the keyboard shows whether the page overrides it: device class 1
    // replaces 2 with 4 and stores ControlSet 1, while classes 0 and 2 leave the 2 alone.
    PlayerPrefManager::SetControls(2);
    ControlsManagerMenu& page = BuildPage();
    EXPECT_EQ(page.Keyboard->GetComponent<Button>()->interactable(), c.keyboardPressable);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ControlSet), c.controlSet);
    EXPECT_EQ(PlayerPrefManager::GetControls(), c.scheme);
    EXPECT_EQ(page.control, c.scheme);
    // Checking all five also catches a second button left highlighted from the former scheme.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page.controlButtons[i]->sprite, i == c.scheme ? highlighter : normal) << i;
}

INSTANTIATE_TEST_SUITE_P(DeviceClasses, ControlsChoice,
                         ::testing::Values(ControlsCase{0, false, 0, 2}, ControlsCase{1, true, 1, 4},
                                           ControlsCase{2, false, 0, 2}),
                         [](const auto& info) { return "CntrlDB" + std::to_string(info.param.deviceClass); });

// TEST_F runs supply no parameter, so tests of this kind on the fixture must not call GetParam.
TEST_F(ControlsChoice, AChosenSchemeIsStoredAndHighlighted) {
    ControlsManagerMenu& page = BuildPage();
    page.SelectControls(3);
    EXPECT_EQ(PlayerPrefManager::GetControls(), 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page.controlButtons[i]->sprite, i == 3 ? highlighter : normal) << i;
}

TEST_F(ControlsChoice, AStoredSchemeOutsideTheFiveReadsAsTheNearestOne) {
    // 7 is cut to 4, the highest scheme; used as it stands it would match none of the five
    // buttons, and no button would be highlighted.
    PlayerPrefManager::SetControls(7);
    ControlsManagerMenu& page = BuildPage();
    EXPECT_EQ(page.control, 4);
    EXPECT_EQ(page.controlButtons[4]->sprite, highlighter);
}

// --- Progress display ---

struct ProgressCase {
    int career, job, stunt;
    std::optional<std::string> percent;  // none: the overall text is left as it was
};

class ProgressDisplay : public ::testing::TestWithParam<ProgressCase> {
protected:
    static constexpr double kFrame = 0.05;
    testkit::TestWorld world;
    ProgressManager* progress = nullptr;

    // The overall percentage and rank are filled in during this call, so the counters have to be
    // stored before it. The mode bars follow later and need time to pass.
    void Build() {
        GameObject& root = GameObject::Create("Progress");
        root.SetActive(false);
        auto& p = root.AddComponent<ProgressManager>();
        const auto label = [&](const char* name) { return Ref<Text>(GameObject::Create(name, &root.transform()).AddComponent<Text>()); };
        // Bars start at 0, so a bar the manager leaves alone can be told from one it has filled.
        const auto bar = [&](const char* name) {
            auto& image = GameObject::Create(name, &root.transform()).AddComponent<Image>();
            image.setFillAmount(0.0f);
            return Ref<Image>(image);
        };
        p.rankText = label("Rank");
        p.progressText = label("Percent");
        p.progressBar = bar("Bar");
        p.progressBarCareer = bar("CareerBar");
        p.progressBarJob = bar("JobBar");
        p.progressBarStunt = bar("StuntBar");
        p.careerlevelCounter = label("CareerCount");
        p.joblevelCounter = label("JobCount");
        p.stuntLevelCounter = label("StuntCount");
        p.avatarMenu = GameObject::Create("Avatar", &root.transform()).AddComponent<Image>();
        p.avatarDialogue = GameObject::Create("DialogueAvatar", &root.transform()).AddComponent<Image>();
        p.progressBarDialogue = bar("DialogueBar");
        p.progressTextDialogue = label("DialoguePercent");
        p.rankDialogue = label("DialogueRank");
        progress = &p;
        root.SetActive(true);
    }
};

TEST_P(ProgressDisplay, OverallPercentOverTheSixtyLevels) {
    const ProgressCase& c = GetParam();
    Prefs::SetInt(PrefKeys::LevelDoneCareer, c.career);
    Prefs::SetInt(PrefKeys::LevelDoneJob, c.job);
    Prefs::SetInt(PrefKeys::LevelDoneStunt, c.stunt);
    Prefs::SetInt(PrefKeys::Rank, 3);
    Build();
    EXPECT_EQ(progress->rankText->text, "3");
    // The label was created empty, so an empty text means that the manager did not write to it.
    EXPECT_EQ(progress->progressText->text, c.percent.value_or(""));
    // Each mode has one more level open than its counter says, which adds 3 over the three modes.
    // Counters 9, 5 and 0 give 17 open levels of 60, or 28.3 %, shown as "28". The text drops the
    // fraction and does not round: 4 of 60 is 6.67 % and shows "6". The bar keeps the exact
    // fraction.
    const int open = c.career + c.job + c.stunt + 3;
    EXPECT_NEAR(progress->progressBar->fillAmount(), c.percent ? open / 60.0f : 0.0f, 1e-6f);
}

// With nothing done, 3 levels are open, which would be 5 %, but the display is left untouched. One
// level done in Career or in Stunt gives the same 6, so the modes weigh the same, and 19 in each
// mode makes 60 of 60.
INSTANTIATE_TEST_SUITE_P(Counters, ProgressDisplay,
                         ::testing::Values(ProgressCase{0, 0, 0, std::nullopt}, ProgressCase{1, 0, 0, "6"},
                                           ProgressCase{0, 0, 1, "6"}, ProgressCase{9, 5, 0, "28"},
                                           ProgressCase{9, 9, 9, "50"}, ProgressCase{19, 19, 19, "100"}),
                         [](const auto& info) {
                             const ProgressCase& c = info.param;
                             return "Career" + std::to_string(c.career) + "Job" + std::to_string(c.job) + "Stunt" +
                                    std::to_string(c.stunt);
                         });

TEST_F(ProgressDisplay, ModeBarsFillFiveSecondsLaterForModesWithProgress) {
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 9);
    Prefs::SetInt(PrefKeys::LevelDoneJob, 5);
    Build();
    // The overall figure is already set by now, but the bars and counts of the single modes must
    // still be blank just before 5 s.
    world.Run(4.9, kFrame);
    EXPECT_EQ(progress->progressBarCareer->fillAmount(), 0.0f);
    EXPECT_EQ(progress->careerlevelCounter->text, "");
    world.Run(0.2, kFrame);
    // A mode's bar is its open levels out of 20: Career has 9 + 1, which is 10 / 20, and Job has 5
    // + 1, which is 6 / 20. The labels show the open levels, so they read 10 and 6.
    EXPECT_FLOAT_EQ(progress->progressBarCareer->fillAmount(), 0.5f);
    EXPECT_EQ(progress->careerlevelCounter->text, "10");
    EXPECT_FLOAT_EQ(progress->progressBarJob->fillAmount(), 0.3f);
    EXPECT_EQ(progress->joblevelCounter->text, "6");
    EXPECT_EQ(progress->progressBarStunt->fillAmount(), 0.0f) << "one open level is no progress";
    EXPECT_EQ(progress->stuntLevelCounter->text, "");
}

TEST_F(ProgressDisplay, TheDialogueCopiesAvatarAndRankAndFillsOverOneSecond) {
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 9);
    Prefs::SetInt(PrefKeys::LevelDoneJob, 9);
    Prefs::SetInt(PrefKeys::LevelDoneStunt, 9);
    Prefs::SetInt(PrefKeys::Rank, 2);
    Build();
    auto avatar = std::make_shared<Sprite>(Sprite{"avatar", nullptr, {}});
    // Assigned after the build, so the dialogue has to copy the avatar when CheckProgress is
    // called and not at start-up.
    progress->avatarMenu->sprite = avatar;
    progress->CheckProgress();
    EXPECT_EQ(progress->avatarDialogue->sprite, avatar);
    EXPECT_EQ(progress->rankDialogue->text, "2");
    world.Run(0.5, kFrame);
    // The fill rises evenly from 0 to 0.5 within one second, so a 0.05 s frame is worth 0.025 and
    // the tolerance covers one frame.
    EXPECT_NEAR(progress->progressBarDialogue->fillAmount(), 0.25f, 0.03f) << "half way to 50 %";
    world.Run(0.6, kFrame);
    // At 1.1 s the fill is over and must rest at its target without running past it.
    EXPECT_FLOAT_EQ(progress->progressBarDialogue->fillAmount(), 0.5f);
    EXPECT_EQ(progress->progressTextDialogue->text, "50");
}

TEST_F(ProgressDisplay, AStoredCounterPastTheLastLevelCountsAsTheLastLevel) {
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 25);
    Build();
    // careerCounter holds the open levels: 25 is cut to 19 and one is added, giving 20. Without
    // the cut the overall figure would be 28 of 60 instead of 22.
    EXPECT_EQ(progress->careerCounter, 20);
    EXPECT_EQ(progress->progressText->text, "36");  // 20 + 1 + 1 of 60
}

}  // namespace
}  // namespace cabbie
