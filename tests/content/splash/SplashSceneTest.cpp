// The splash scene as the game starts it: the pictures in their order and timings, the
// counter, the menu loaded 7.5 s after the start, the first launch's language, the device's
// tier, and the consent pop-up that holds the sequence until it is answered.
#include <gtest/gtest.h>

#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "content/splash/SplashScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiModule.h"
#include "game/services/AdRequestOptions.h"
#include "game/startup/ActiveDevice.h"
#include "game/startup/SplashScript.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::splash {
namespace {

// Each test gets its own fixture, so its own world, and begins by loading the first scene on a
// device it describes. From then on the test alone moves time, with Run in seconds and Frames in
// single frames, and checks what is shown, which scene is active and what was stored. The times
// noted in the tests count from the scene load and include the two frames that Start runs, about
// 0.03 s.
class SplashTest : public ::testing::Test {
protected:
    // The device and the stored consent answer go in before the scene loads, because the start-up
    // code reads them in its first frames. With `answered` false nothing is written for Npa, and
    // that absence is what brings up the pop-up.
    void Start(int memoryMb, const char* language, bool answered) {
        DeviceProfile device;
        device.memoryMb = memoryMb;
        device.language = language;
        device.network = true;
        world.engine().AddModule<startup::ActiveDevice>(device);
        if (answered) Prefs::SetInt(PrefKeys::Npa, 0);
        RegisterGameScenes(world.engine().Scenes());
        SceneManager::LoadScene(kFirstScene);
        world.Frames(2);
    }
    // An object that is not found counts as not shown, the same as an inactive one, so this also
    // works after the menu has replaced the splash scene. The name must be spelled exactly as the
    // scene spells it.
    bool Shown(std::string_view name) {
        GameObject* g = GameObject::Find(name);
        return g && g->activeInHierarchy();
    }
    // Needs a live SplashScript, so call it only while the splash scene is loaded.
    startup::SplashScript& Script() { return *FindObjectOfType<startup::SplashScript>(); }
    std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }

    testkit::TestWorld world;
};

TEST_F(SplashTest, TheCompanyThenTheGamePictureThenTheMenuAtSevenAndAHalfSeconds) {
    Start(8192, "en", true);
    EXPECT_EQ(ActiveScene(), kSplashScene);
    world.Run(1.0);
    EXPECT_TRUE(Shown("CompnaySplash"));
    EXPECT_FALSE(Shown("GameSplash"));
    world.Run(2.4);  // 3.43 s: 0.5 s delay + 3 s company picture not yet over
    EXPECT_TRUE(Shown("CompnaySplash"));
    // Now 3.63 s, just past the 3.5 s at which the first picture gives way to the second.
    world.Run(0.2);
    EXPECT_FALSE(Shown("CompnaySplash"));
    EXPECT_TRUE(Shown("GameSplash"));
    world.Run(3.7);  // 7.33 s
    EXPECT_EQ(ActiveScene(), kSplashScene);
    // Now 7.83 s, so the two scene checks stand on either side of the 7.5 s load.
    world.Run(0.5);
    EXPECT_EQ(ActiveScene(), menu::kMenuScene);
}

TEST_F(SplashTest, TheCounterGrowsEightASecondFromHalfASecond) {
    Start(8192, "en", true);
    // At 0.48 s the half-second delay is not over, so nothing has been counted.
    world.Run(0.45);
    EXPECT_EQ(Script().counterShown(), 0);
    world.Run(3.0);  // 3.48 s: about 3 s of counting
    EXPECT_NEAR(Script().counterShown(), 24, 1);
    // At 6.98 s about 6.48 s have been counted, and 6.48 * 8 is nearly 52. This is still before
    // the menu load, so the script can be asked.
    world.Run(3.5);
    EXPECT_NEAR(Script().counterShown(), 52, 1);
}

TEST_F(SplashTest, TheFirstLaunchSpeaksTheSystemLanguageAndALowDeviceIsMarked) {
    // The region part of the tag must not stop Russian from being recognised.
    Start(2000, "ru-RU", true);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), 11);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SystemMemory), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LowerDvc), 1);
    EXPECT_TRUE(AudioListener::pause()) << "low devices start with all audio paused";
    EXPECT_EQ(QualitySettings::Current().level, 0);
    EXPECT_NEAR(QualitySettings::Current().renderScale, 1.0f / 1.5f, 1e-4f);
    // 1280 by 720 is 1920 by 1080 divided by 1.5, the same ratio as the render scale above.
    EXPECT_EQ(Script().CurrentResW, 1280);
    EXPECT_EQ(Script().CurrentResH, 720);
}

TEST_F(SplashTest, AHighDeviceKeepsItsSoundAndDrawsAtTheHighLevel) {
    Start(4501, "hi", true);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), 0) << "Hindi is a menu choice only";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SystemMemory), 2);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LowerDvc), 0);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(QualitySettings::Current().level, 2);
    EXPECT_EQ(Script().CurrentResW, 1536);
}

TEST_F(SplashTest, TheConsentPopUpHoldsTheSequenceUntilItIsAnswered) {
    Start(8192, "en", false);
    world.Frames(3);
    ASSERT_TRUE(Shown("ConsentPopup"));
    // The splash pictures lie under the pop-up: its card hides them.
    GameObject* card = GameObject::Find("SplashCanvas/ConsentPopup/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetComponent<Image>()->color.a, 1.0f) << "the pictures read through the card";
    // The stopped time scale is what holds the sequence: the 9 s run below would otherwise reach
    // the menu.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    world.Run(9.0);
    EXPECT_EQ(ActiveScene(), kSplashScene) << "the menu waits for the answer";
    ASSERT_TRUE(world.engine().EnsureModule<UiModule>().Click("SplashCanvas/ConsentPopup/Card/CancelButton"));
    world.Frames(2);
    EXPECT_FALSE(Shown("ConsentPopup"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Npa), 1);
    EXPECT_TRUE(AdRequestOptions::Current().nonPersonalised);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Longer than the whole 7.5 s sequence, so the menu is due even if hardly any of it had passed
    // before the pop-up.
    world.Run(8.0);
    EXPECT_EQ(ActiveScene(), menu::kMenuScene);
    EXPECT_FALSE(Shown("ConsentPopup"));
}

TEST_F(SplashTest, OfflineTheConsentFlowFailsQuietlyAndTheMenuStillComes) {
    // Set up by hand because Start always gives the device a network.
    DeviceProfile device;
    device.memoryMb = 8192;
    device.network = false;
    world.engine().AddModule<startup::ActiveDevice>(device);
    RegisterGameScenes(world.engine().Scenes());
    SceneManager::LoadScene(kFirstScene);
    world.Frames(5);
    EXPECT_FALSE(Shown("ConsentPopup"));
    world.Run(8.0);
    EXPECT_EQ(ActiveScene(), menu::kMenuScene);
    // The key itself must be absent, since a stored 0 is already an answer: the one that allows
    // personalised ads.
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::Npa)) << "no answer was given";
}

TEST_F(SplashTest, AnAnsweredConsentIsNotAskedAgain) {
    Start(8192, "en", true);
    world.Frames(5);
    EXPECT_FALSE(Shown("ConsentPopup"));
    EXPECT_FALSE(AdRequestOptions::Current().nonPersonalised);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SplashTest, AnalyticsStartUpRecordsThatTheServiceCannotRunWithoutIt) {
    // Starting from 0 proves that the 1 below was written during this launch.
    Prefs::SetInt(PrefKeys::TallyhubDB, 0);
    Start(8192, "en", true);
    world.Frames(3);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TallyhubDB), 1) << "no analytics service in this engine";
}

}  // namespace
}  // namespace cabbie::splash
