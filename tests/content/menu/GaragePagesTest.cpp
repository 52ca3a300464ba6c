// The garage's shops in the real menu scene, pressed as a player would: a plate design bought
// and the balance chip showing what is left, the plate on the car redrawn, the suspension kept
// for the car on display, and the garage's own buttons back when a page closes.
#include <gtest/gtest.h>

#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/garage/CarStance.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/DailyRewardTaken.h"
#include "tests/support/TestWorld.h"

namespace cabbie::menu {
namespace {

// Runs the garage page of the real menu scene headless, one shop purchase per test. SetUp stores
// 600 coins before the scene loads, then opens the garage and gives it a second of game time. The
// tests drive the page through Press with paths under MenuCanvas and check the outcome in the
// stored prefs, the balance label and the objects on the canvas. The car looked at is Garage/Car0
// of the showroom, so the prefs read are those of car 0.
class GaragePages : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefManager::SetCash(600);
        RegisterGameScenes(world.engine().Scenes());
        testkit::TodaysDailyRewardOffered();
        SceneManager::LoadScene(kMenuScene);
        world.Frames(2);
        menu = FindObjectOfType<MainMenuManager>();
        ASSERT_NE(menu, nullptr);
        Press("MenuPanel/GarageButton");
        world.Run(1.0);
    }
    // Tries the click once a frame, for up to 120 frames, because a button may not take a press
    // until its page has settled. FAIL ends only this helper, so the calling test goes on to its
    // next step.
    void Press(const std::string& path) {
        UiModule& ui = world.engine().EnsureModule<UiModule>();
        for (int frame = 0; frame < 120; ++frame) {
            if (ui.Click("MenuCanvas/" + path)) return;
            world.Frame();
        }
        FAIL() << "could not press " << path;
    }
    // The path must name an object that exists, as the lookup results are used unchecked.
    GameObject& At(const std::string& path) {
        return GameObject::Find("MenuCanvas")->transform().Find(path)->gameObject();
    }
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }

    testkit::TestWorld world;
    MainMenuManager* menu = nullptr;
};

TEST_F(GaragePages, APlateDesignIsBoughtTheBalanceShownAndThePlateRedrawn) {
    const Material* plate = nullptr;
    if (Transform* p = GameObject::Find("Showroom")->transform().Find("Garage/Car0/Plate"))
        if (auto* r = p->gameObject().GetComponent<MeshRenderer>()) plate = r->materials.front().get();
    ASSERT_NE(plate, nullptr);
    // The material stays the same object throughout, so a redraw shows as a different mainTexture
    // on it.
    const auto before = plate->mainTexture;
    ASSERT_NE(before, nullptr) << "the garage car's plate is drawn when the garage opens";

    Press("GaragePage/CustomizationPanel/CustomizeButton");
    EXPECT_FALSE(Shown("GaragePage/CustomizationPanel")) << "the badge and its buttons step aside";
    Press("GaragePage/CustomizePanel/Tab3");
    Press("GaragePage/CustomizePanel/Plates/Design7");
    EXPECT_NE(plate->mainTexture, before);
    Press("GaragePage/CustomizePanel/Plates/BuyButton");
    // The design costs 100 of the 600 coins.
    EXPECT_EQ(PlayerPrefManager::GetCash(), 500);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::NmPCar(0)), 7);
    EXPECT_EQ(menu->cashText->text, "500");
    EXPECT_TRUE(Shown("GaragePage/CustomizePanel/Plates/UseButton"));
    Press("GaragePage/CustomizePanel/Plates/BackButton");
    EXPECT_TRUE(Shown("GaragePage/CustomizationPanel"));
}

TEST_F(GaragePages, TheSuspensionIsKeptForTheCarOnDisplayAndShownOnIt) {
    Press("GaragePage/CustomizationPanel/TuneButton");
    Press("GaragePage/TuningPanel/Tab4");
    auto* slider = At("GaragePage/TuningPanel/TuningSuspension/FrontSus/Slider").GetComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    // Set directly instead of by a drag; the lift must show on the car before anything is paid.
    slider->setValue(0.3f);
    auto* stance = GameObject::Find("Showroom")->transform().Find("Garage/Car0")->gameObject().GetComponent<garage::CarStance>();
    ASSERT_NE(stance, nullptr);
    EXPECT_GT(stance->frontLift(), 0.0f);
    Press("GaragePage/TuningPanel/TuningSuspension/BuyButton");
    // The suspension costs 500 of the 600 coins.
    EXPECT_EQ(PlayerPrefManager::GetCash(), 100);
    EXPECT_EQ(menu->cashText->text, "100");
    EXPECT_FLOAT_EQ(Prefs::GetFloat(PrefKeys::FSCar(0)), 0.3f);
    EXPECT_FALSE(Shown("GaragePage/TuningPanel")) << "paying ends the edit and closes the page";
    EXPECT_TRUE(Shown("GaragePage/CustomizationPanel"));
}

}  // namespace
}  // namespace cabbie::menu
