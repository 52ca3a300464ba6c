// The menu scene's pages pressed as a player presses them (buttons by object path, headless):
// the rainy weather's price, the country picker, the controls choice, the coming-soon notice,
// a car the player cannot afford, the box screen paying into the balance, the licence badge
// and the driving-test panel, the exit dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "content/levels/MainScene.h"
#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/garage/CarLockManager.h"
#include "game/menu/ControlsManagerMenu.h"
#include "game/menu/CustomAnimationManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/ModesManager.h"
#include "game/rewards/ProgressManager.h"
#include "engine/anim/Animator.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/startup/TextCatalogue.h"
#include "game/store/PlayerPrefManager.h"
#include "game/ui/Buttons.h"
#include "game/store/PrefKeys.h"
#include "packages/tween/TweenAnimation.h"
#include "tests/support/TestWorld.h"
#include "tests/support/DailyRewardTaken.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie::menu {
namespace {

class MenuPages : public ::testing::Test {
protected:
    // `allScenes` false: a build with the menu and the levels only (no open world).
    void Open(bool allScenes = true) {
        if (allScenes)
            RegisterGameScenes(world.engine().Scenes());
        else
            RegisterMenuScene(world.engine().Scenes());
        levels::RegisterLevelScenes(world.engine().Scenes());
        testkit::TodaysDailyRewardOffered();
        SceneManager::LoadScene(kMenuScene);
        world.Frames(2);
        menu = FindObjectOfType<MainMenuManager>();
        ASSERT_NE(menu, nullptr);
    }
    // Presses the button at `path` (under the menu canvas) once it is on screen.
    void Press(const std::string& path) {
        UiModule& ui = world.engine().EnsureModule<UiModule>();
        for (int frame = 0; frame < 120; ++frame) {
            if (ui.Click("MenuCanvas/" + path)) return;
            world.Frame();
        }
        FAIL() << "could not press " << path;
    }
    void RunFor(double seconds) { world.Run(seconds); }
    static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    GameObject& Page(const std::string& name) { return GameObject::Find("MenuCanvas")->transform().Find(name)->gameObject(); }
    // From the main page to the weather choice of Career level 0.
    void ToWeather() {
        Press("MenuPanel/PlayButton");
        Press("GaragePage/SelectButton");
        Press("ModePanel/Modes/Mode0");
        Press("CareerLevelsPanel/Levels/Level0");
        ASSERT_TRUE(Shown(menu->environmentPanel));
    }

    testkit::TestWorld world;
    MainMenuManager* menu = nullptr;
};

// The level tiles and the coin chip are written in the game language and switch with it at
// once, while they are on screen.
TEST_F(MenuPages, LevelTilesAndTheBalanceFollowTheLanguage) {
    PlayerPrefManager::SetCash(12450);
    Open();
    Press("MenuPanel/PlayButton");
    Press("GaragePage/SelectButton");
    Press("ModePanel/Modes/Mode0");
    RunFor(1.0);
    ASSERT_TRUE(Shown(menu->careerLevelsPanel));
    const Text* tile = ui::LabelOf(*Page("CareerLevelsPanel").transform().Find("Levels/Level2")->gameObject().GetComponent<Button>());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->text, "Level 3");
    EXPECT_EQ(menu->cashText->text, "12,450");
    auto& catalogue = startup::TextCatalogue::Current();
    catalogue.SetLanguage(startup::Language::Russian);
    EXPECT_EQ(tile->text, "Уровень 3");
    EXPECT_EQ(menu->cashText->text, "12\u00A0450");
    catalogue.SetLanguage(startup::Language::French);
    EXPECT_EQ(tile->text, "Niveau 3");
    EXPECT_EQ(menu->cashText->text, "12\u202F450");
    catalogue.SetLanguage(startup::Language::Arabic);
    EXPECT_EQ(tile->text, "المرحلة 3");
    EXPECT_EQ(menu->cashText->text, "12,450");
    catalogue.SetLanguage(startup::Language::English);
}

TEST_F(MenuPages, RainIsBoughtForExactlyAThousandCoinsAndThenChosen) {
    PlayerPrefManager::SetCash(1000);
    Open();
    ToWeather();
    Press("EnvironmentPanel/Rainy/RainyLock/UnlockButton");
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::WeatherLock), 1);
    EXPECT_FALSE(Shown(menu->rainyLock));
    EXPECT_EQ(menu->cashText->text, "0");
    Press("EnvironmentPanel/Rainy");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::EnvironmentLighting), 1);
    EXPECT_TRUE(Shown(menu->loadingPanel)) << "the level loads in the rain";
}

TEST_F(MenuPages, RainOneCoinShortShowsTheNoticeAndStaysLocked) {
    PlayerPrefManager::SetCash(999);
    Open();
    ToWeather();
    Press("EnvironmentPanel/Rainy/RainyLock/UnlockButton");
    EXPECT_TRUE(Shown(menu->rainyLockinfoPanel));
    EXPECT_TRUE(Shown(menu->rainyLock));
    EXPECT_EQ(PlayerPrefManager::GetCash(), 999);
    Press("RainyLockInfoPanel/Card/OkButton");
    EXPECT_FALSE(Shown(menu->rainyLockinfoPanel));
    EXPECT_FALSE(Shown(menu->loadingPanel)) << "the locked card cannot be chosen";
}

TEST_F(MenuPages, TheCountryPickedIsFlownOnTheMainPage) {
    Open();
    Press("MenuPanel/CountryButton");
    Press("CountrySelectionPanel/Card/Flags/Flag5");
    Press("CountrySelectionPanel/Card/OkButton");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SelectedCountry), 5);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CountrySet), 1);
    EXPECT_FALSE(Page("CountrySelectionPanel").activeSelf());
    EXPECT_EQ(menu->menuCountryFlag->sprite, menu->country[5]->gameObject().GetComponent<Image>()->sprite);
    EXPECT_NE(menu->menuCountryFlag->sprite, menu->country[1]->gameObject().GetComponent<Image>()->sprite);
    EXPECT_EQ(menu->countrySelector->anchoredPosition, menu->country[5]->anchoredPosition);
}

TEST_F(MenuPages, TheControlsChoiceHighlightsTheSchemeAndKeepsKeysForKeyboards) {
    Open();  // "CntrlDB" 0: a phone, no keyboard scheme
    auto* controls = FindObjectOfType<ControlsManagerMenu>();
    ASSERT_NE(controls, nullptr);
    Press("MenuPanel/SettingsButton");
    Press("SettingsPanel/Card/ControlsRow/Scheme2");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Controls), 2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(controls->controlButtons[static_cast<std::size_t>(i)]->sprite, i == 2 ? controls->highlighter : controls->normal)
            << i;
    Press("SettingsPanel/Card/ControlsRow/Scheme4");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Controls), 2) << "no keyboard scheme on this device";
    Press("SettingsPanel/Card/DoneButton");
    EXPECT_FALSE(Page("SettingsPanel").activeSelf());
}

TEST_F(MenuPages, OpenWorldSaysItIsNotInstalledAndLoadsNothingInABuildWithoutIt) {
    Open(false);
    Press("MenuPanel/PlayButton");
    Press("GaragePage/SelectButton");
    Press("ModePanel/Modes/Mode2");
    EXPECT_TRUE(Shown(menu->missingScenePanel));
    EXPECT_FALSE(Shown(menu->loadingPanel));
    RunFor(6.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), kMenuScene);
    Press("MissingScenePanel/Card/OkButton");
    EXPECT_FALSE(Shown(menu->missingScenePanel));
    EXPECT_TRUE(Shown(menu->modePanel)) << "back on the mode page";
}

TEST_F(MenuPages, OpenWorldLoadsSceneFourAfterTheLoadingScreen) {
    Open();
    Press("MenuPanel/PlayButton");
    Press("GaragePage/SelectButton");
    Press("ModePanel/Modes/Mode2");
    EXPECT_FALSE(Shown(menu->missingScenePanel));
    EXPECT_TRUE(Shown(menu->loadingPanel));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Mode), 2);
    RunFor(7.0);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 4);
    EXPECT_NE(GameObject::Find("Player"), nullptr);
}

TEST_F(MenuPages, ACarTooDearShowsTheNoticeAndCannotBeTaken) {
    PlayerPrefManager::SetCash(2999);
    Open();
    Press("MenuPanel/GarageButton");
    Press("GaragePage/NextMainButton");
    auto* locks = FindObjectOfType<CarLockManager>();
    ASSERT_NE(locks, nullptr);
    EXPECT_EQ(locks->taxiName->text, "Sprinter");
    EXPECT_TRUE(Shown(locks->carLock[1])) << "its dust cover is on";
    EXPECT_FALSE(Shown(locks->selectButton));
    Press("GaragePage/BuyTag1/BuyButton");
    EXPECT_TRUE(Shown(locks->notEnoughCoins));
    EXPECT_EQ(PlayerPrefManager::GetCash(), 2999);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Unlock(1)), 0);
    Press("NotEnoughCoins/Card/OkButton");
    Press("GaragePage/BackButton");
    EXPECT_TRUE(Shown(menu->menuPanel));
    EXPECT_FALSE(Shown(menu->garage));
    EXPECT_EQ(menu->carCounter, 0) << "browsing without choosing is undone";
}

// One box, and ten, whose coins take longer to count up than the box screen stays open.
class MenuBoxes : public MenuPages, public ::testing::WithParamInterface<int> {};

TEST_P(MenuBoxes, TheMenuBoxScreenPaysItsCoinsIntoTheBalanceShown) {
    const int boxCount = GetParam();
    PlayerPrefManager::SetCash(500);
    for (int car = 1; car <= 9; ++car) Prefs::SetInt(PrefKeys::Unlock(car), 1);  // so the box pays coins
    Open();
    auto* boxes = FindObjectOfType<MysteryBoxManager>();
    ASSERT_NE(boxes, nullptr);
    Prefs::SetInt(PrefKeys::RewardBoxes, boxCount);  // as the daily reward grants them
    boxes->CheckMysteryBox();
    world.Frame();
    EXPECT_FALSE(Shown(menu->menuPanel));
    EXPECT_TRUE(Shown(boxes->mysteryBoxCamera));
    EXPECT_FALSE(Shown(boxes->menuCamera));
    EXPECT_TRUE(Shown(boxes->woodenChest->gameObject()));
    Press("RewardBoxPanel/TapToOpen");
    const int won = boxes->totalCoinsReward;
    EXPECT_GE(won, 100 * boxCount);
    EXPECT_LE(won, 300 * boxCount);
    RunFor(5.0);
    EXPECT_EQ(PlayerPrefManager::GetCash(), 500 + won);
    EXPECT_EQ(startup::NumberShown(menu->cashText), 500 + won) << "the balance shown is what was paid";
    EXPECT_TRUE(Shown(menu->menuPanel));
    EXPECT_TRUE(GameObject::Find("MenuCamera") != nullptr);
    EXPECT_EQ(FindObjectOfType<MysteryBoxManager>(), nullptr) << "the box screen is done for this visit";
}

INSTANTIATE_TEST_SUITE_P(OneAndTen, MenuBoxes, ::testing::Values(1, 10));

TEST_F(MenuPages, TheDrivingTestIsOfferedAndTheLicenceShown) {
    Prefs::SetInt(PrefKeys::DrivingTest, 1);
    Open();
    EXPECT_TRUE(Shown(menu->drivingTestPanel));
    EXPECT_FALSE(Page("MenuPanel/LicenceBadge").activeSelf());
    Press("DrivingTestPanel/Card/LaterButton");
    EXPECT_FALSE(Shown(menu->drivingTestPanel));
}

// The first card from the offer: avatar 4 prints its nine-digit identifier and height 5.10,
// the name typed goes on the card and the badge, and OK starts the level that was waiting.
TEST_F(MenuPages, TheFirstLicenceCardIsFilledInAndStartsTheWaitingLevel) {
    Prefs::SetInt(PrefKeys::DrivingTest, 1);
    Prefs::SetInt(PrefKeys::NextLevelLic, 21);
    Open();
    Press("DrivingTestPanel/Card/FillButton");
    EXPECT_TRUE(Page("LicencePanel").activeSelf());
    Press("LicencePanel/Card/Avatars/Avatar4");
    const std::string id = Page("LicencePanel/Card/LicenceCard/Id").GetComponent<Text>()->text;
    ASSERT_GE(id.size(), 9u);
    const std::string digits = id.substr(id.size() - 9);
    EXPECT_TRUE(std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        << id;
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(id[id.size() - 10]))) << "nine digits, not more: " << id;
    const std::string address = Page("LicencePanel/Card/LicenceCard/Address").GetComponent<Text>()->text;
    EXPECT_NE(address.find("Ht : 5.10"), std::string::npos) << address;
    EXPECT_NE(address.find("Class : A"), std::string::npos) << address;
    Press("LicencePanel/Card/NameField");
    world.engine().EnsureModule<UiModule>().TypeText("  Robin\t");
    EXPECT_EQ(Page("LicencePanel/Card/LicenceCard/Name").GetComponent<Text>()->text, "  Robin");
    Press("LicencePanel/Card/OkButton");
    EXPECT_EQ(Prefs::GetString(PrefKeys::NameOfPlayer), "Robin");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Avatar), 4);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DrivingTest), 2);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Level), 21);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Mode), 1) << "level 21 is a Job level";
    EXPECT_TRUE(Shown(menu->loadingPanel));
    EXPECT_TRUE(Page("MenuPanel/LicenceBadge").activeSelf());
    EXPECT_EQ(Page("MenuPanel/LicenceBadge/Name").GetComponent<Text>()->text, "Robin");
}

// The achievements page from its button on the main page: a waiting goal's claim, tapped twice
// in one frame, pays once and counts into the balance chip; Back mid-count leaves the balance
// right and nothing covering the menu.
TEST_F(MenuPages, AnAchievementIsClaimedOnceFromItsPage) {
    PlayerPrefManager::SetCash(50);
    Prefs::SetInt(PrefKeys::Job3Cleared, 1);
    Open();
    EXPECT_TRUE(Page("MenuPanel/AchievementsButton/Highlight").activeSelf());
    Press("MenuPanel/AchievementsButton");
    EXPECT_TRUE(Page("AchievementsPanel").activeSelf());
    UiModule& ui = world.engine().EnsureModule<UiModule>();
    world.Frame();
    const std::string claim = "MenuCanvas/AchievementsPanel/List/Entry3/ClaimButton";
    EXPECT_TRUE(ui.Click(claim));
    EXPECT_FALSE(ui.Click(claim));
    EXPECT_EQ(PlayerPrefManager::GetCash(), 200);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Job3Cleared), 2);
    EXPECT_TRUE(Page("AchievementsPanel/BlackScreen").activeSelf());
    RunFor(0.5);
    EXPECT_LT(std::stoi(menu->cashText->text), 200) << "still counting";
    Page("AchievementsPanel/BlackScreen").SetActive(false);  // as the back key would reach Back
    Press("AchievementsPanel/BackButton");
    EXPECT_EQ(menu->cashText->text, "200");
    EXPECT_FALSE(Page("AchievementsPanel").activeSelf());
    Press("MenuPanel/AchievementsButton");
    EXPECT_FALSE(Page("AchievementsPanel/BlackScreen").activeSelf());
    EXPECT_TRUE(Page("AchievementsPanel/List/Entry3/Claimed").activeSelf());
    EXPECT_TRUE(Page("AchievementsPanel/List/Entry0/Fade").activeSelf());
}

TEST_F(MenuPages, ALicensedDriverWearsTheBadgeAndCanStayInTheGame) {
    Prefs::SetInt(PrefKeys::DrivingTest, 2);
    Open();
    EXPECT_FALSE(Shown(menu->drivingTestPanel));
    EXPECT_TRUE(Page("MenuPanel/LicenceBadge").activeSelf());
    Press("MenuPanel/QuitButton");
    EXPECT_TRUE(Page("ExitPanel").activeSelf());
    Press("ExitPanel/Card/NoButton");
    EXPECT_FALSE(Page("ExitPanel").activeSelf());
    EXPECT_FALSE(world.engine().quitRequested());
}

// Back from a level through the new-mode panel with Career level 5 reached: the mode page
// opens with the Job card pulsing in front of the dark panel; a tap on the panel closes it.
TEST_F(MenuPages, ANewlyReachedModeIsAnnouncedOnTheModePage) {
    Prefs::SetInt(PrefKeys::ModesPanelOn, 1);
    Prefs::SetInt(PrefKeys::LevelDoneCareer, ModesManager::kJobAt);
    Open();
    world.Frame();
    auto* modes = FindObjectOfType<ModesManager>();
    ASSERT_NE(modes, nullptr);
    EXPECT_TRUE(Shown(menu->modePanel));
    EXPECT_FALSE(Shown(menu->menuPanel));
    EXPECT_TRUE(Shown(modes->blackPanelMode));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::JobModeUnLock), 1);
    EXPECT_TRUE(modes->jobMode->isPlaying());
    EXPECT_FALSE(modes->freeMode->isPlaying());
    Transform& row = *modes->blackPanelMode->transform().parent();
    EXPECT_EQ(row.children().back(), &modes->jobMode->transform()) << "the announced card is in front of the dark panel";
    // A tap on the dark panel beside the cards (its middle is under the announced card).
    UiModule& ui = world.engine().EnsureModule<UiModule>();
    ui.PointerDown(kMousePointer, {40.0f, 690.0f});
    ui.PointerUp(kMousePointer, {40.0f, 690.0f});
    world.Frame();
    EXPECT_FALSE(Shown(modes->blackPanelMode));
    Press("ModePanel/Modes/Mode1");
    RunFor(0.6);
    EXPECT_TRUE(Shown(menu->jobLevelsPanel)) << "the Job levels open from the announced card";
}

TEST_F(MenuPages, TheLoadingScreenCountsWhileTheLevelWaitsFiveSeconds) {
    Open();
    ToWeather();
    Press("EnvironmentPanel/Clear");
    ASSERT_TRUE(Shown(menu->loadingPanel));
    RunFor(2.0);
    const int shown = std::stoi(menu->loadingText->text);
    EXPECT_GE(shown, 14) << "8 a second";
    EXPECT_LE(shown, 17);
    RunFor(2.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), kMenuScene) << "still waiting at 4.5 s";
    RunFor(1.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), levels::kMainScene);
}

TEST_F(MenuPages, TheLoadingNumberCarriesItsSignAndTheBarsShowTheSameProgress) {
    Prefs::SetInt(PrefKeys::LanguageSet, 3);  // French: a space before the sign
    Open();
    ToWeather();
    Press("EnvironmentPanel/Clear");
    auto* bars = FindObjectOfType<CustomAnimationManager>();
    ASSERT_NE(bars, nullptr);
    for (int step = 0; step < 3; ++step) {
        RunFor(1.3);
        const int percent = static_cast<int>(menu->loadingCounter());
        EXPECT_EQ(menu->loadingText->text, std::to_string(percent) + "\u00A0%") << "one label, the language's order";
        // Five bars of 20 each: bar i holds what the counter has past 20 x i.
        for (std::size_t i = 0; i < bars->fillingImage.size(); ++i) {
            const float expected = std::clamp(menu->loadingCounter() / 20.0f - static_cast<float>(i), 0.0f, 1.0f);
            EXPECT_NEAR(bars->fillingImage[i]->fillAmount(), expected, 0.02f) << "bar " << i << " at " << percent;
        }
    }
}

TEST_F(MenuPages, TheProgressCardOpensTheProgressDialogue) {
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 5);
    Prefs::SetInt(PrefKeys::Rank, 2);
    Open();
    auto* progress = FindObjectOfType<ProgressManager>();
    ASSERT_NE(progress, nullptr);
    Press("MenuPanel/ProgressCard");
    EXPECT_TRUE(Page("ProgressDialog").activeSelf());
    RunFor(1.5);
    // Six Career levels open of sixty, with one each of Job and Stunt: 8 / 60.
    EXPECT_EQ(progress->progressTextDialogue->text, "13");
    EXPECT_EQ(progress->rankDialogue->text, "2");
    Press("ProgressDialog/Card/CloseButton");
    EXPECT_FALSE(Page("ProgressDialog").activeSelf());
}

// The showroom is drawn only while the garage page lets it show; the other pages cover it.
TEST_F(MenuPages, TheShowroomIsDrawnOnlyBehindTheGaragePage) {
    Open();
    world.Frame();
    Camera* view = GameObject::Find("MenuCamera")->GetComponent<Camera>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->enabled()) << "the main page covers the showroom";
    Press("MenuPanel/GarageButton");
    world.Frame();
    EXPECT_TRUE(view->enabled());
    Press("GaragePage/BackButton");
    world.Frame();
    EXPECT_FALSE(view->enabled());
}

// No element shows a table key instead of its words: every key the pages ask for exists.
TEST_F(MenuPages, EveryLabelReadsAsWordsOrNumbers) {
    Open();
    int labels = 0;
    for (Text* t : GameObject::Find("MenuCanvas")->GetComponentsInChildren<Text>(true)) {
        ++labels;
        const std::string& s = t->text;
        const bool looksLikeKey = s.find('.') != std::string::npos && s.find(' ') == std::string::npos &&
                                  !s.empty() && std::islower(static_cast<unsigned char>(s[0]));
        EXPECT_FALSE(looksLikeKey) << t->gameObject().name() << " shows \"" << s << "\"";
    }
    EXPECT_GT(labels, 100);
}

}  // namespace
}  // namespace cabbie::menu
