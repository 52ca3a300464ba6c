// Whole flows as a player makes them, headless, through the menu's own buttons (pressed by
// object path): from the menu into a Career level, the autopilot driving it, the payout, Next,
// the following level, Menu, and back in the menu with the progress and the coins shown; and
// a rich player buying the Royal Limousine in the garage and driving it. Every wait is bounded
// in game time, so the flows hold at any speed of the build.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/art/CarModels.h"
#include "content/autopilot/LevelAutopilot.h"
#include "content/levels/MainScene.h"
#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/level/GameManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie::menu {
namespace {

constexpr double kFrame = 0.02;            // s, one physics step a frame
constexpr double kLevelLimit = 900.0;      // s of game time a short Career level may take
constexpr double kSceneLimit = 30.0;       // s of game time for a menu step or a scene load

class MenuScenario : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameScenes(world.engine().Scenes());
        levels::RegisterLevelScenes(world.engine().Scenes(), {true});
    }

    // The first visit offers the daily reward over the menu; the player puts it off.
    void OpenMenu() {
        SceneManager::LoadScene(kMenuSceneIndex);
        world.Frames(2, kFrame);
        Press("MenuCanvas/DailyRewradPanel/Card/LaterButton");
    }

    // Runs frames until `done` holds or `limit` seconds of game time have passed.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        const double end = Time::time() + limit;
        while (!done()) {
            if (Time::time() > end) return false;
            world.Frame(kFrame);
        }
        return true;
    }
    void RunFor(double seconds) {
        const double end = Time::time() + seconds;
        while (Time::time() < end) world.Frame(kFrame);
    }

    // Presses the button at `path` once it is on screen and pressable.
    void Press(const std::string& path) {
        UiModule& ui = world.engine().EnsureModule<UiModule>();
        ASSERT_TRUE(RunUntil([&] { return ui.Click(path); }, kSceneLimit)) << "could not press " << path;
    }

    static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    static MainMenuManager* Menu() { return FindObjectOfType<MainMenuManager>(); }
    bool InScene(const char* name) const { return SceneManager::GetActiveScene().name() == name; }

    // From the main page: garage, take the car on display, Career, a level, clear weather.
    void StartCareerLevel(int level) {
        Press("MenuCanvas/GaragePage/SelectButton");
        Press("MenuCanvas/ModePanel/Modes/Mode0");
        Press("MenuCanvas/CareerLevelsPanel/Levels/Level" + std::to_string(level));
        Press("MenuCanvas/EnvironmentPanel/Clear");
        ASSERT_TRUE(RunUntil([&] { return GameManager::Instance && GameManager::Instance->PlayerCar; }, kSceneLimit))
            << "no level loaded with its taxi";
        EXPECT_EQ(PlayerPrefManager::GetLevel(), level);
        EXPECT_EQ(PlayerPrefManager::GetMode(), 0);
    }

    // Lets the autopilot drive, opens the boxes, waits for the payout and checks it reached
    // the balance; returns the level's payout.
    int FinishLevel() {
        const int before = PlayerPrefManager::GetCash();
        bool done = RunUntil(
            [&] {
                GameManager* gm = GameManager::Instance.get();
                return gm && Shown(gm->resultPanels().levelCompletePanel) && PlayerPrefManager::GetCash() > before &&
                       gm->payout().coinsText && gm->payout().coinsText->text == "0";
            },
            kLevelLimit);
        EXPECT_TRUE(done) << "the level did not end with a paid result";
        if (!done) return 0;
        RunFor(3.0);  // the payout's closing steps and the offers that follow it
        GameManager& gm = *GameManager::Instance;
        const int total = std::stoi(gm.payout().totalCashText->text);
        EXPECT_GT(total, 0);
        EXPECT_EQ(PlayerPrefManager::GetCash(), before + total) << "the result screen's total is what was paid";
        if (Shown(gm.resultPanels().drivingTestPassedPanel)) Press("CanvasUI/DrivingTestPassedPanel/Card/LaterButton");
        return total;
    }

    testkit::TestWorld world;
};

TEST_F(MenuScenario, AFreshPlayerPlaysTwoCareerLevelsFromTheMenuAndComesBack) {
    OpenMenu();
    ASSERT_TRUE(InScene(kMenuScene));
    Press("MenuCanvas/MenuPanel/PlayButton");
    StartCareerLevel(0);
    ASSERT_TRUE(InScene(levels::kMainScene));
    EXPECT_EQ(GameManager::Instance->PlayerCar->name(), art::GarageCarShape(0).name) << "the free Metro Classic";
    const int first = FinishLevel();
    ASSERT_GT(first, 0);
    EXPECT_EQ(PlayerPrefManager::GetLevelDoneCareer(), 1);

    Press("CanvasUI/LevelCompletePanel/Card/NextButton");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance && PlayerPrefManager::GetLevel() == 1 &&
                                      !GameManager::Instance->levelEnded(); },
                         kSceneLimit))
        << "Next did not load level 1";
    const int second = FinishLevel();
    ASSERT_GT(second, 0);
    EXPECT_EQ(PlayerPrefManager::GetLevelDoneCareer(), 2);

    Press("CanvasUI/LevelCompletePanel/Card/MenuButton");
    ASSERT_TRUE(RunUntil([&] { return InScene(kMenuScene) && Menu() != nullptr; }, kSceneLimit)) << "Menu did not return";
    RunFor(5.5);  // the level pages refresh 5 s after the menu starts
    MainMenuManager& menu = *Menu();
    EXPECT_EQ(menu.careerLevels[2]->sprite, menu.highlightedLevel) << "level 3 is the next to play";
    EXPECT_EQ(menu.careerLevels[0]->sprite, menu.normalLevel);
    EXPECT_EQ(menu.careerLevels[1]->sprite, menu.normalLevel);
    EXPECT_FALSE(menu.careerLevelLock[1]->activeSelf()) << "level 2's lock is gone";
    EXPECT_TRUE(menu.careerLevelLock[2]->activeSelf()) << "level 4 is still locked";
    EXPECT_EQ(PlayerPrefManager::GetCash(), first + second);
    EXPECT_EQ(startup::NumberShown(menu.cashText), first + second) << "the menu shows the balance";
    EXPECT_FALSE(GameManager::IntestrialShowAdBool) << "the menu took the advert request of the level's Menu button";
}

TEST_F(MenuScenario, ARichPlayerBuysTheRoyalLimousineAndDrivesIt) {
    PlayerPrefManager::SetCash(45000);
    OpenMenu();
    Press("MenuCanvas/MenuPanel/GarageButton");
    for (int car = 1; car <= 9; ++car) Press("MenuCanvas/GaragePage/NextMainButton");
    MainMenuManager& menu = *Menu();
    ASSERT_EQ(menu.carCounter, 9);
    Press("MenuCanvas/GaragePage/BuyTag9/BuyButton");
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0) << "45000 buys car 9 exactly";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(9)), 1);
    EXPECT_EQ(menu.cashText->text, "0");
    StartCareerLevel(0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Car), 9);
    ASSERT_TRUE(GameManager::Instance->PlayerCar);
    EXPECT_EQ(GameManager::Instance->PlayerCar->name(), art::GarageCarShape(9).name) << "the taxi spawned is car 9";
    EXPECT_GT(FinishLevel(), 0) << "the limousine finishes the level";
}

// The menu's coin label after a Career level, left the two ways a player leaves one: the
// pause panel's Menu button partway (the coins picked up so far are only paid at the final
// drop) and the result panel's Menu button after the payout. The label shows the balance the
// moment the menu is up and still after its pages have refreshed, never 0.
struct Leaving {
    const char* name;
    bool finish;  // drive to the payout first; else leave by the pause panel once coins are picked up
    const char* menuButton;
};

class MenuCoinsAfterALevel : public MenuScenario, public ::testing::WithParamInterface<Leaving> {};

TEST_P(MenuCoinsAfterALevel, ShowsTheBalanceAtOnceAndAfterTheCountUp) {
    constexpr int kBalance = 500;
    PlayerPrefManager::SetCash(kBalance);
    OpenMenu();
    Press("MenuCanvas/MenuPanel/PlayButton");
    StartCareerLevel(0);
    int paid = 0;
    if (GetParam().finish) {
        paid = FinishLevel();
        ASSERT_GT(paid, 0);
    } else {
        ASSERT_TRUE(RunUntil(
            [] {
                GameManager* gm = GameManager::Instance.get();
                return gm && gm->payout().coinsText && startup::NumberShown(gm->payout().coinsText) > 0;
            },
            kLevelLimit))
            << "no coins picked up on the way";
        Press("Canvas_controls/HUD/PauseButton");
    }
    Press(GetParam().menuButton);
    ASSERT_TRUE(RunUntil([&] { return InScene(kMenuScene) && Menu() != nullptr && Menu()->cashText; }, kSceneLimit))
        << "Menu did not return";
    EXPECT_EQ(PlayerPrefManager::GetCash(), kBalance + paid);
    EXPECT_EQ(startup::NumberShown(Menu()->cashText), kBalance + paid) << "as the menu comes up";
    RunFor(5.5);  // the level pages refresh 5 s after the menu starts
    EXPECT_EQ(startup::NumberShown(Menu()->cashText), kBalance + paid) << "after the menu's pages refreshed";
}

INSTANTIATE_TEST_SUITE_P(Leave, MenuCoinsAfterALevel,
                         ::testing::Values(Leaving{"ByThePausePanel", false, "CanvasUI/PausePanel/Card/MenuButton"},
                                           Leaving{"ByTheResultPanel", true, "CanvasUI/LevelCompletePanel/Card/MenuButton"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cabbie::menu
