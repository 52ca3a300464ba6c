/*
 * Gives a test its own world and a menu whose fields are wired by hand. The constructor registers
 * the scenes and clears two pieces of static state, the due-interstitial flag and the registered
 * advert service. A test then sets its prefs and, if it needs one, registers an advert recorder,
 * and only after that calls BuildMenu, because building also wakes the menu and its start sequence
 * acts on those values. From there the test calls the menu's methods directly, moves time with Run
 * and reads panels, labels, prefs and the recorder's counters.
 */
#pragma once
// A small main menu built in code: the menu controller with its pages, the three level pages
// (20 buttons, 19 overlays and 19 video badges each, as the scene wires them from the second
// level on), three tutorial hands, the carousel arrows and car models, the country flags and
// the labels. The gameplay scene is registered as build index 2 with a marker object, so a
// test sees when the menu's load has been asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuAdverts.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::testkit {

// Stands in for the advert manager: counts what the menu asks and can throw from the banner
// and interstitial calls, as an SDK may.
class RecordingAdverts : public MenuAdverts {
public:
    // Filled when the menu registers itself, so a test can check that it is the menu it built.
    Ref<MainMenuManager> menu;
    int bannerShows = 0, bannerHides = 0, banner2Shows = 0, banner2Hides = 0;
    int interstitials = 0, levelVideos = 0, paintVideos = 0, coinVideos = 0;
    // Also covers the interstitial, which goes through Count as well; the three rewarded calls
    // ignore it.
    bool throwFromBanners = false;

    void SetMenuManager(Ref<MainMenuManager> m) override { menu = m; }
    void ShowBanner() override { Count(bannerShows); }
    void HideBanner() override { Count(bannerHides); }
    void ShowBanner_2() override { Count(banner2Shows); }
    void HideBanner_2() override { Count(banner2Hides); }
    bool ShowInterstitial() override {
        Count(interstitials);
        return true;
    }
    // The rewarded calls only count; nothing is granted back to the menu.
    void RewardedAdToUnlockLevel() override { ++levelVideos; }
    void RewardedAdToUnlockCarPaint() override { ++paintVideos; }
    void RewardedAdShow_Menu(int) override { ++coinVideos; }

private:
    // Counts before it throws, so a call that failed still shows in the numbers.
    void Count(int& calls) {
        ++calls;
        if (throwFromBanners) throw std::runtime_error("advert service not ready");
    }
};

class MenuTest : public ::testing::Test {
protected:
    // Twenty frames make a second, so a half-second delay spans 10 frames and tests check a little
    // before and after it.
    static constexpr double kFrame = 0.05;
    // Entry j of the overlay and badge lists belongs to level j + 1: entry 0 to level 1, entry 18
    // to level 19.
    static constexpr int kLevels = 20, kEntries = 19, kFlags = 5;

    TestWorld world;
    // Null until BuildMenu has run; the component belongs to its game object, not to the fixture.
    MainMenuManager* menu = nullptr;
    std::shared_ptr<const Sprite> normal = std::make_shared<Sprite>(Sprite{"normal", nullptr, {}});
    std::shared_ptr<const Sprite> highlighted = std::make_shared<Sprite>(Sprite{"highlighted", nullptr, {}});
    // Filled by BuildMenu and kept so that tests can compare the sprite shown with the exact flag
    // object.
    std::vector<std::shared_ptr<const Sprite>> flags;

    // The flag and the advert pointer are static and outlive a test, so they are cleared here as
    // well as in the destructor.
    MenuTest() {
        GameManager::IntestrialShowAdBool = false;
        MenuAdverts::Register(nullptr);
        auto& scenes = world.engine().Scenes();
        scenes.Register({"MainMenu", 1, {}});
        scenes.Register({"Main", 2, {[] { GameObject::Create("GameplayMarker"); }}});
    }
    ~MenuTest() override {
        // A recorder is a local of the test body and is gone by now, while the world is destroyed
        // only after this body; clearing the pointer keeps the teardown from reaching a dead
        // object.
        MenuAdverts::Register(nullptr);
        GameManager::IntestrialShowAdBool = false;
    }

    static GameObject& Hidden(const std::string& name, Transform* parent = nullptr) {
        GameObject& g = GameObject::Create(name, parent);
        g.SetActive(false);
        return g;
    }

    // Builds the menu; it starts (wakes) at once, as a loaded scene does.
    void BuildMenu() {
        GameObject& root = GameObject::Create("MainMenu");
        // Kept inactive while the fields are filled, so the menu does not wake with half its
        // references empty.
        root.SetActive(false);
        MainMenuManager& m = root.AddComponent<MainMenuManager>();
        Transform* ui = &root.transform();
        m.garage = GameObject::Create("Garage", ui);
        for (int i = 0; i < MainMenuManager::kCars; ++i) m.car.emplace_back(GameObject::Create("Car" + std::to_string(i), &m.garage->transform()));
        // The first entry spells out std::pair to give the list its element type; the others are
        // converted to it.
        for (auto [field, name] : {std::pair{&m.menuPanel, "MenuPanel"}, {&m.modePanel, "ModePanel"},
                                   {&m.environmentPanel, "EnvironmentPanel"}, {&m.careerLevelsPanel, "CareerLevels"},
                                   {&m.jobLevelsPanel, "JobLevels"}, {&m.stuntLevelsPanel, "StuntLevels"},
                                   {&m.loadingPanel, "Loading"}, {&m.adLoadingPanel, "AdLoading"},
                                   {&m.drivingTestPanel, "DrivingTest"}, {&m.levelVideoAdPanel, "LevelVideoOffer"},
                                   {&m.videoNotAvailablePanel, "NoVideo"}, {&m.internetNotAvailable, "NoInternet"},
                                   {&m.rewardGranted, "RewardGranted"}, {&m.rainyLockinfoPanel, "RainyNotEnough"},
                                   {&m.missingScenePanel, "MissingScene"}})
            *field = Hidden(name, ui);
        // The loop above hid this one too, but it is the page the menu opens with.
        m.menuPanel->SetActive(true);
        // Created visible, so a test that finds it hidden knows the menu's start did it.
        m.rainyLock = GameObject::Create("RainyLock", ui);
        m.normalLevel = normal;
        m.highlightedLevel = highlighted;
        // Points at the three lists of one level page, so the same loops can fill all three pages.
        struct Page {
            std::vector<Ref<Image>>* levels;
            std::vector<Ref<GameObject>>* locks;
            std::vector<Ref<GameObject>>* badges;
            const char* name;
        };
        for (Page page : {Page{&m.careerLevels, &m.careerLevelLock, &m.levelVideoIconCareer, "Career"},
                          Page{&m.jobLevels, &m.jobLevelLock, &m.levelVideoIconJob, "Job"},
                          Page{&m.stuntLevels, &m.stuntLevelLock, &m.levelVideoIconStunt, "Stunt"}}) {
            for (int j = 0; j < kLevels; ++j)
                page.levels->emplace_back(GameObject::Create(std::string(page.name) + "Level" + std::to_string(j), ui).AddComponent<Image>());
            for (int j = 0; j < kEntries; ++j) {
                page.locks->emplace_back(GameObject::Create(std::string(page.name) + "Lock" + std::to_string(j), ui));
                page.badges->emplace_back(Hidden(std::string(page.name) + "Badge" + std::to_string(j), ui));
            }
        }
        for (int j = 0; j < 3; ++j) m.levelAnimArrow.emplace_back(Hidden("Hand" + std::to_string(j), ui));
        for (int j = 0; j < 3; ++j) m.trafficSignalbtns.emplace_back(GameObject::Create("Signal" + std::to_string(j), ui));
        for (int i = 0; i < kFlags; ++i) {
            flags.push_back(std::make_shared<Sprite>(Sprite{"flag" + std::to_string(i), nullptr, {}}));
            GameObject& flag = GameObject::Create("Flag" + std::to_string(i), ui);
            auto& rect = flag.AddComponent<RectTransform>();
            // Each flag gets its own x, flag 1 at 100 and flag 3 at 300, so the selector's
            // position tells which one it marks.
            rect.anchoredPosition = {100.0f * static_cast<float>(i), 40.0f};
            flag.AddComponent<Image>().sprite = flags.back();
            m.country.emplace_back(rect);
        }
        m.countrySelector = GameObject::Create("CountrySelector", ui).AddComponent<RectTransform>();
        m.menuCountryFlag = GameObject::Create("MenuFlag", ui).AddComponent<Image>();
        m.nextBtn = GameObject::Create("Next", ui).AddComponent<Button>();
        m.nextMainButton = GameObject::Create("NextMain", ui).AddComponent<Button>();
        m.previousBtn = GameObject::Create("Previous", ui).AddComponent<Button>();
        m.previousMainButton = GameObject::Create("PreviousMain", ui).AddComponent<Button>();
        m.cashText = GameObject::Create("Cash", ui).AddComponent<Text>();
        m.loadingText = GameObject::Create("LoadingText", ui).AddComponent<Text>();
        // Reads the member at each call, so a test can change the connection after the menu is
        // built.
        m.hasInternet = [this] { return online; };
        menu = &m;
        // Must stay last: this wakes the menu.
        root.SetActive(true);
    }

    // The seconds are real time; at a time scale of 0.5, running 10 s gives 5 s of game time.
    void Run(double seconds) { world.Run(seconds, kFrame); }
    // Looks at the object's own switch only, not at its parents, and gives false for an empty
    // reference.
    static bool Shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }
    bool GameplayLoaded() { return GameObject::Find("GameplayMarker") != nullptr; }

    bool online = true;
};

}  // namespace cabbie::testkit
