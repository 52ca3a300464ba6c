// Every menu page on landscape phones: each button is on screen, large enough for a thumb
// (96 px at 1080p) and clear of the other buttons of its page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "tests/support/TestWorld.h"

namespace cabbie::menu {
namespace {

// Measures the menu's buttons in screen pixels, with each test run once for every phone size
// listed at the end. SetUp fixes the screen size and loads the menu, OnlyPage leaves a single page
// active and lays it out, and ExpectPressable checks the buttons active on it. A test that
// switches objects on or off afterwards has to call Layout again before measuring, since the
// checks read the rectangles as last laid out.
struct Screen {
    float width, height;
};

// Strict comparisons let neighbours touch: a button ending at x = 100 and one starting at x = 100
// do not overlap.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class MenuLayout : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        // Set before the scene loads, so the menu is laid out for this phone from its first frame.
        world.engine().EnsureModule<UiModule>().SetScreenSize({GetParam().width, GetParam().height});
        RegisterGameScenes(world.engine().Scenes());
        SceneManager::LoadScene(kMenuScene);
        world.Frames(2);
        canvas = GameObject::Find("MenuCanvas");
        ASSERT_NE(canvas, nullptr);
    }

    GameObject& Child(GameObject& parent, const std::string& path) {
        Transform* t = parent.transform().Find(path);
        // Throws with the path in the message, so a renamed object fails the test by name instead
        // of through a null pointer.
        if (!t) throw std::runtime_error("no " + path);
        return t->gameObject();
    }

    // Shows only `page` of the menu canvas (and the coin chip over it).
    GameObject& OnlyPage(const std::string& page) {
        for (Transform* child : canvas->transform().children()) {
            const std::string& name = child->gameObject().name();
            child->gameObject().SetActive(name == page || name == "CoinChip");
        }
        GameObject& shown = Child(*canvas, page);
        world.engine().EnsureModule<UiModule>().Layout();
        return shown;
    }

    // Checks each active button of the page for position and height, and each pair of them for
    // overlap. Width is not checked.
    void ExpectPressable(GameObject& page, std::size_t atLeast) {
        std::vector<GameObject*> buttons;
        for (Button* b : page.GetComponentsInChildren<Button>())
            if (b->gameObject().activeInHierarchy()) buttons.push_back(&b->gameObject());
        // Without a least count, a page whose buttons were missing or inactive would pass with
        // nothing measured.
        ASSERT_GE(buttons.size(), atLeast) << page.name();
        const UiRect screen{{0.0f, 0.0f}, {GetParam().width, GetParam().height}};
        // Scales the 96 px with the screen height and allows half a pixel for rounding: 720 gives
        // 64 - 0.5 = 63.5, 1080 gives 95.5.
        const float minimum = 96.0f * GetParam().height / 1080.0f - 0.5f;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            GameObject& g = *buttons[i];
            const UiRect r = g.GetComponent<RectTransform>()->screenRect();
            EXPECT_TRUE(screen.Contains(r.min) && screen.Contains(r.max)) << page.name() << ": " << g.name() << " leaves the screen";
            EXPECT_GE(r.height(), minimum) << page.name() << ": " << g.name() << " is too small to press";
            // Starting at i + 1 compares each pair once and never a button with itself.
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                GameObject& other = *buttons[j];
                // A lock over its level button belongs to it.
                if (g.transform().IsChildOf(other.transform()) || other.transform().IsChildOf(g.transform())) continue;
                EXPECT_FALSE(Overlap(r, other.GetComponent<RectTransform>()->screenRect()))
                    << page.name() << ": " << g.name() << " covers " << other.name();
            }
        }
    }

    testkit::TestWorld world;
    GameObject* canvas = nullptr;
};

TEST_P(MenuLayout, EveryPageHasLargeSeparateButtonsOnScreen) {
    ExpectPressable(OnlyPage("MenuPanel"), 6);
    ExpectPressable(OnlyPage("ModePanel"), 6);
    for (const char* levels : {"CareerLevelsPanel", "JobLevelsPanel", "StuntLevelsPanel"}) ExpectPressable(OnlyPage(levels), 40);
    ExpectPressable(OnlyPage("EnvironmentPanel"), 4);
    for (const char* dialog : {"SettingsPanel", "CountrySelectionPanel", "ExitPanel", "DrivingTestPanel", "LevelVideoAdPanel",
                               "NotEnoughCoins", "MissingScenePanel"})
        ExpectPressable(OnlyPage(dialog), 1);
    ExpectPressable(OnlyPage("LicencePanel"), 6);  // five avatars and OK
}

// Every goal waiting at once: seventeen Claim buttons and Back, none covering another.
TEST_P(MenuLayout, TheAchievementsPageFitsAClaimOnEveryGoal) {
    GameObject& page = OnlyPage("AchievementsPanel");
    // Switches on the claim button of every entry, whatever the stored progress says, to get the
    // fullest page.
    for (Transform* entry : Child(page, "List").transform().children()) Child(entry->gameObject(), "ClaimButton").SetActive(true);
    world.engine().EnsureModule<UiModule>().Layout();
    ExpectPressable(page, 18);
}

TEST_P(MenuLayout, TheGarageFitsAnOwnedAndALockedCar) {
    GameObject& garage = OnlyPage("GaragePage");
    ExpectPressable(garage, 6);  // four arrows, back, select
    // A locked car on display: its buy button and card strip instead of the select button.
    Child(garage, "SelectButton").SetActive(false);
    Child(garage, "BuyTag3").SetActive(true);
    Child(garage, "CarCards3").SetActive(true);
    world.engine().EnsureModule<UiModule>().Layout();
    ExpectPressable(garage, 6);
    // ExpectPressable compares buttons only with other buttons, so the card strip is checked here
    // against the arrows and the buy button.
    const UiRect strip = Child(garage, "CarCards3").GetComponent<RectTransform>()->screenRect();
    for (const char* button : {"PreviousButton", "NextButton", "PreviousMainButton", "NextMainButton", "BuyTag3/BuyButton"})
        EXPECT_FALSE(Overlap(strip, Child(garage, button).GetComponent<RectTransform>()->screenRect())) << button;
}

// Two 16:9 screens of different size and a wider 20:9 one.
INSTANTIATE_TEST_SUITE_P(Phones, MenuLayout, ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{2400, 1080}));

}  // namespace
}  // namespace cabbie::menu
