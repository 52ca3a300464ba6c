// The buzz follows the stored choice the moment it changes, and the settings page's switch
// gives one when vibration is turned on.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "game/startup/SoundAndVibrationManager.h"
#include "game/startup/Vibration.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::startup {
namespace {

// GoogleTest builds a new fixture object for each test, so each body starts with a newly
// constructed world.
class VibrationTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
};

TEST_F(VibrationTest, OnlyTheStoredChoiceLetsTheGameVibrate) {
    struct Case {
        const char* name;
        int stored;  // "Vibration": 0 on, 1 off
        bool asked;
    };
    for (const Case c : {Case{"on", 0, true}, Case{"off", 1, false}, Case{"on again", 0, true}}) {
        // The last case goes back from 1 to 0, so a choice that is read once and then kept would
        // fail.
        Prefs::SetInt(PrefKeys::Vibration, c.stored);
        // A request is recognised by its frame number alone, so a frame has to pass first;
        // otherwise a new request could carry the same number as the one recorded before it.
        world.Frame();
        const long before = Input::module().lastVibration().frame;
        Vibrate(kCrashStrength, kCrashSeconds);
        const auto& last = Input::module().lastVibration();
        EXPECT_EQ(last.frame != before, c.asked) << c.name;
        if (c.asked) {
            EXPECT_FLOAT_EQ(last.strength, kCrashStrength) << c.name;
            EXPECT_FLOAT_EQ(last.seconds, kCrashSeconds) << c.name;
        }
    }
}

TEST_F(VibrationTest, NothingShakesWhileAScriptPlaysInThePlayersPlace) {
    Input::module().UseScriptedInput();
    // Scripted input makes Vibrate return false, yet the request is recorded with its strength,
    // unlike the stored off choice, which leaves the record's frame unchanged.
    EXPECT_FALSE(Vibrate(1.0f, 0.2f));
    EXPECT_FLOAT_EQ(Input::module().lastVibration().strength, 1.0f) << "the request is still seen";
}

TEST_F(VibrationTest, TheSettingsSwitchBuzzesWhenTurnedOnAndStoresTheChoice) {
    GameObject& page = GameObject::Create("Settings");
    auto& settings = page.AddComponent<SoundAndVibrationManager>();
    world.Frame();
    const long before = Input::module().lastVibration().frame;
    // The switch's argument is the reverse of what is stored: 0 stores 1 and 1 stores 0.
    settings.Vibration(0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Vibration), 1);
    EXPECT_EQ(Input::module().lastVibration().frame, before) << "switched off: no buzz";
    EXPECT_FALSE(Vibrate(kCrashStrength, kCrashSeconds));
    settings.Vibration(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Vibration), 0);
    EXPECT_NE(Input::module().lastVibration().frame, before) << "switched on: a buzz at once";
}

}  // namespace
}  // namespace cabbie::startup
