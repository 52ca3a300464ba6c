// The menu scene as the game loads it, headless: every reference the menu's components read
// is set and points into this scene, the lists are as long as their algorithms index, and the
// pages start as a player first sees them.
#include <gtest/gtest.h>

#include <string>

#include "content/menu/MenuScene.h"
#include "content/menu/MenuTexts.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/garage/CarLockManager.h"
#include "game/menu/ControlsManagerMenu.h"
#include "game/menu/CustomAnimationManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/ModesManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/rewards/ProgressManager.h"
#include "game/store/PrefKeys.h"
#include "packages/tween/TweenAnimation.h"
#include "tests/support/TestWorld.h"

namespace cabbie::menu {
namespace {

// A fixture loads the menu scene into its own test world for each test and lets it run two frames,
// after which the tests only read it and press nothing. A test fetches a component from the live
// scene with the lookup here and then checks its public fields, alone or as index ranges. The
// lookup throws when the component is missing, which ends that test at once, because gtest's
// ASSERT macros cannot be used in a function that returns a value. Missing fields are mostly
// EXPECT failures, so one run reports as many of them as it can.
template <class T>
T& Only() {
    T* found = FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("missing component");
    return *found;
}

class MenuSceneTest : public ::testing::Test {
protected:
    // The scenes must be registered before the load, since the load names its scene only by build
    // index. The checks start after two frames, when the load has been carried out. No preference
    // is written here, so the tests see the menu over the store a new test world starts with.
    void SetUp() override {
        RegisterGameScenes(world.engine().Scenes());
        SceneManager::LoadScene(kMenuSceneIndex);
        world.Frames(2);
    }
    // gtest builds a new fixture for each test, so the world exists before SetUp runs and nothing
    // a test changes in the scene is carried into the next one.
    testkit::TestWorld world;
};

// Each named reference, with the component and field it belongs to in the failure message.
#define EXPECT_SET(field) EXPECT_TRUE(static_cast<bool>(field)) << #field " is not set"

// Checks the entries from `from` up to but not including `from + count`; a longer list passes, and
// entries outside the range are not looked at. With from 1 and count 9 the list needs at least 10
// entries, and 1 to 9 must be set. The size check is an ASSERT so that the loop cannot index past
// the end; it leaves only this helper, and the calling test goes on.
template <class List>
void ExpectAllSet(const List& list, std::size_t from, std::size_t count, const char* name) {
    ASSERT_GE(list.size(), from + count) << name;
    for (std::size_t i = from; i < from + count; ++i) EXPECT_TRUE(static_cast<bool>(list[i])) << name << "[" << i << "]";
}

// The scene was loaded by index, so the name is what shows that the right scene is registered
// there. If another scene took that index, the name check would fail.
TEST_F(MenuSceneTest, TheMainMenuIsTheSceneAtItsBuildIndex) {
    EXPECT_EQ(SceneManager::GetActiveScene().name(), kMenuScene);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), kMenuSceneIndex);
}

TEST_F(MenuSceneTest, TheMenuControllerHasEveryReference) {
    auto& m = Only<MainMenuManager>();
    EXPECT_SET(m.garage);
    ExpectAllSet(m.car, 0, 10, "car");
    // The loop takes the addresses of the three lists, so nothing is copied. Each mode needs an
    // entry for all 20 levels, indices 0 to 19, one more than its lock list below.
    for (auto* list : {&m.careerLevels, &m.jobLevels, &m.stuntLevels}) ExpectAllSet(*list, 0, 20, "levels");
    // Overlays and badges start at the second level: entries 0..18.
    for (auto* list : {&m.careerLevelLock, &m.jobLevelLock, &m.stuntLevelLock, &m.levelVideoIconCareer,
                       &m.levelVideoIconJob, &m.levelVideoIconStunt})
        ExpectAllSet(*list, 0, 19, "locks or badges");
    ExpectAllSet(m.levelAnimArrow, 0, 3, "levelAnimArrow");
    EXPECT_SET(m.normalLevel);
    EXPECT_SET(m.highlightedLevel);
    // A braced list of addresses compiles only while the fields share one type. A reference of
    // another type needs its own check, as the text, sound and button fields below have.
    for (auto* g : {&m.menuPanel, &m.modePanel, &m.environmentPanel, &m.careerLevelsPanel, &m.jobLevelsPanel,
                    &m.stuntLevelsPanel, &m.loadingPanel, &m.adLoadingPanel, &m.drivingTestPanel, &m.levelVideoAdPanel,
                    &m.videoNotAvailablePanel, &m.internetNotAvailable, &m.rewardGranted, &m.rainyLock,
                    &m.rainyLockinfoPanel, &m.missingScenePanel})
        EXPECT_TRUE(static_cast<bool>(*g)) << "a page or panel of the menu is not set";
    EXPECT_SET(m.loadingText);
    ExpectAllSet(m.country, 0, kCountries, "country");
    EXPECT_SET(m.countrySelector);
    EXPECT_SET(m.menuCountryFlag);
    EXPECT_SET(m.nextMainButton);
    EXPECT_SET(m.nextBtn);
    EXPECT_SET(m.previousMainButton);
    EXPECT_SET(m.previousBtn);
    EXPECT_SET(m.cashText);
    EXPECT_SET(m.menuAudioSource);
    EXPECT_SET(m.buttonClickSound);
}

TEST_F(MenuSceneTest, TheGarageLocksHaveEveryReference) {
    auto& l = Only<CarLockManager>();
    for (auto* list : {&l.carLock, &l.buyTag, &l.carCards}) ExpectAllSet(*list, 0, 10, "per-car list");
    // Card slots begin with car2, so there are nine lists for ten cars. Each list is indexed from
    // 0 and needs five slots.
    for (auto* slots : {&l.car2Cards, &l.car3Cards, &l.car4Cards, &l.car5Cards, &l.car6Cards, &l.car7Cards, &l.car8Cards,
                        &l.car9Cards, &l.car10Cards})
        ExpectAllSet(*slots, 0, 5, "card slots");
    for (auto* card : {&l.car2UnlockingCard, &l.car3UnlockingCard, &l.car4UnlockingCard, &l.car5UnlockingCard,
                       &l.car6UnlockingCard, &l.car7UnlockingCard, &l.car8UnlockingCard, &l.car9UnlockingCard,
                       &l.car10UnlockingCard})
        EXPECT_TRUE(static_cast<bool>(*card));
    EXPECT_SET(l.selectButton);
    EXPECT_SET(l.customizationPanel);
    EXPECT_SET(l.notEnoughCoins);
    EXPECT_SET(l.NewCarUnlockMSG);
    EXPECT_SET(l.taxiName);
    EXPECT_SET(l.cashTextInstance);
    // This length is exact, unlike the minimum lengths above, and is an ASSERT because the loop
    // below reads indices 0 to 9.
    ASSERT_EQ(l.carName.size(), 10u);
    const char* names[] = {"Metro Classic", "Sprinter", "Boulevard", "Harbour Hauler", "Atlas Cab",
                           "Nightline", "Comet", "Grand Tourer", "Road Star Cab", "Royal Limousine"};
    // The order matters as much as the spelling: a name's position is its car index, from 0 for
    // Metro Classic to 9 for Royal Limousine. Swapping two names fails at both indices.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(l.carName[static_cast<std::size_t>(i)], names[i]);
}

TEST_F(MenuSceneTest, TheCompanionsHaveEveryReference) {
    auto& modes = Only<ModesManager>();
    EXPECT_SET(modes.garage);
    EXPECT_SET(modes.menuPanel);
    EXPECT_SET(modes.modePanel);
    EXPECT_SET(modes.blackPanelMode);
    EXPECT_SET(modes.jobMode);
    EXPECT_SET(modes.freeMode);
    EXPECT_SET(modes.stuntMode);
    EXPECT_SET(modes.openWMode);

    auto& p = Only<ProgressManager>();
    // Each field is turned into a bool first, so references of different types can stand in one
    // list, which a list of addresses would not allow.
    for (bool set : {static_cast<bool>(p.rankText), static_cast<bool>(p.progressBar), static_cast<bool>(p.progressText),
                     static_cast<bool>(p.progressBarCareer), static_cast<bool>(p.progressBarJob),
                     static_cast<bool>(p.progressBarStunt), static_cast<bool>(p.careerlevelCounter),
                     static_cast<bool>(p.joblevelCounter), static_cast<bool>(p.stuntLevelCounter),
                     static_cast<bool>(p.avatarMenu), static_cast<bool>(p.avatarDialogue),
                     static_cast<bool>(p.progressBarDialogue), static_cast<bool>(p.progressTextDialogue),
                     static_cast<bool>(p.rankDialogue)})
        EXPECT_TRUE(set) << "a field of the progress display is not set";

    auto& c = Only<ControlsManagerMenu>();
    ExpectAllSet(c.controlButtons, 0, 5, "controlButtons");
    EXPECT_SET(c.highlighter);
    EXPECT_SET(c.normal);
    EXPECT_SET(c.Keyboard);

    auto& f = Only<CustomAnimationManager>();
    // Two empty lists would pass all the checks that follow, so an empty one stops the test here.
    ASSERT_FALSE(f.fillingImage.empty());
    // The two lists must be equally long, so that every index in one has a partner in the other.
    // The range checks below use each list's own length and would not notice a difference.
    EXPECT_EQ(f.fillingImage.size(), f.fakeImage.size());
    ExpectAllSet(f.fillingImage, 0, f.fillingImage.size(), "fillingImage");
    ExpectAllSet(f.fakeImage, 0, f.fakeImage.size(), "fakeImage");
}

TEST_F(MenuSceneTest, TheMenuBoxScreenHasEveryReference) {
    auto& b = Only<MysteryBoxManager>();
    EXPECT_SET(b.menuCamera);
    EXPECT_SET(b.mysteryBoxCamera);
    EXPECT_SET(b.mainMenuPanel);
    EXPECT_SET(b.countrySelectionPanel);
    EXPECT_SET(b.coinsTextMenu);
    EXPECT_SET(b.rewardBoxPanel);
    EXPECT_SET(b.rewardBoxBg);
    EXPECT_SET(b.woodenChest);
    EXPECT_SET(b.tapToOpen);
    EXPECT_SET(b.coinsImage);
    // These three lists are used from index 1. For prizes that means kMaxBoxes + 1 entries, with
    // the last box at index kMaxBoxes; entry 0 is left unchecked, so it may be empty.
    ExpectAllSet(b.prizes, 1, MysteryBoxManager::kMaxBoxes, "prizes");
    ExpectAllSet(b.carCard, 1, 9, "carCard");
    ExpectAllSet(b.allCarImages, 1, 9, "allCarImages");
    EXPECT_SET(b.carUnlockedTextObject);
    EXPECT_SET(b.newCarUnlockedEffect);
    EXPECT_FALSE(b.movingCoins.empty());
    EXPECT_SET(b.coinsSound);
    EXPECT_SET(b.audioSource);
    EXPECT_SET(b.crateOpeningSound);
    EXPECT_SET(b.coinsAddingSound);
    EXPECT_SET(b.mysteryBoxAllThings);
    // The menu's coins count into the balance the menu shows.
    EXPECT_EQ(b.coinsTextMenu.get(), Only<MainMenuManager>().cashText.get());
    // The two cameras: the showroom's is on, the chest's waits for the box screen.
    EXPECT_TRUE(b.menuCamera->activeInHierarchy());
    EXPECT_FALSE(b.mysteryBoxCamera->activeInHierarchy());
    // The fields hold game objects, so a set reference does not yet prove that there is a Camera
    // on it.
    EXPECT_NE(b.menuCamera->GetComponent<Camera>(), nullptr);
    EXPECT_NE(b.mysteryBoxCamera->GetComponent<Camera>(), nullptr);
}

TEST_F(MenuSceneTest, AFreshPlayerSeesTheMainPageWithTheGarageHidden) {
    auto& m = Only<MainMenuManager>();
    // The main page has to be active together with all its parents to be seen. The hidden pages
    // are checked by their own flag instead, so that a page left on under an inactive parent still
    // fails.
    EXPECT_TRUE(m.menuPanel->activeInHierarchy());
    EXPECT_FALSE(m.garage->activeSelf());
    for (auto* g : {&m.modePanel, &m.careerLevelsPanel, &m.loadingPanel, &m.drivingTestPanel, &m.missingScenePanel})
        EXPECT_FALSE((*g)->activeSelf());
    EXPECT_TRUE(m.rainyLock->activeSelf()) << "rain is not bought on a fresh store";
    EXPECT_EQ(m.cashText->text, "0");
    Transform* badge = m.menuPanel->transform().Find("LicenceBadge");
    // The badge is looked up by its child name, so a rename gives null here; the ASSERT stops the
    // test before the next line would use it.
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->gameObject().activeSelf()) << "no licence yet";
    // Country 1 is pre-selected: its picture on the main page, the frame on its flag.
    EXPECT_EQ(m.menuCountryFlag->sprite, m.country[1]->gameObject().GetComponent<Image>()->sprite);
    // Anchored positions are relative to the parent and the anchors, so this equality puts the
    // frame on the flag only while the two share both.
    EXPECT_EQ(m.countrySelector->anchoredPosition, m.country[1]->anchoredPosition);
}

}  // namespace
}  // namespace cabbie::menu
