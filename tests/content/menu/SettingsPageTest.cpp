// The settings page on the real menu: sound, vibration and graphics stored and applied as they
// are pressed, and the language menu switching the labels already on screen at once.
#include <gtest/gtest.h>

#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/store/PrefKeys.h"
#include "tests/support/DailyRewardTaken.h"
#include "tests/support/TestWorld.h"

namespace cabbie::menu {
namespace {

// Each test starts with the settings page open, presses buttons by object path and reads the
// result back from the stored preferences, the active objects, the label texts or the current
// quality settings. SetUp writes its preferences before the scene loads, so that the menu starts
// with them, and opens the page last. A failed press there is fatal, and gtest then skips the test
// body.
class SettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::SetInt(PrefKeys::SystemMemory, 2);  // a high-tier device
        testkit::TodaysDailyRewardOffered();       // no daily panel over the menu
        RegisterGameScenes(world.engine().Scenes());
        SceneManager::LoadScene(kMenuSceneIndex);
        world.Frames(2);
        Press("MenuCanvas/MenuPanel/SettingsButton");
    }
    // Tries the click once and does not wait, so the button must already be pressable. The two
    // frames afterwards let the page react before anything is read. Inside a test body a failure
    // leaves only this helper.
    void Press(std::string_view path) {
        ASSERT_TRUE(world.engine().EnsureModule<UiModule>().Click(path)) << path;
        world.Frames(2);
    }
    // A path that finds nothing also counts as not shown.
    bool Shown(std::string_view path) {
        GameObject* g = GameObject::Find(path);
        return g && g->activeInHierarchy();
    }
    // The marker stands for a missing object or a missing Text, so the comparison fails with a
    // readable value instead of a null access.
    std::string TextAt(std::string_view path) {
        GameObject* g = GameObject::Find(path);
        Text* t = g ? g->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    static constexpr const char* kCard = "MenuCanvas/SettingsPanel/Card/";
    std::string At(const char* child) { return std::string(kCard) + child; }

    testkit::TestWorld world;
};

TEST_F(SettingsPageTest, AFreshStoreShowsSoundAndVibrationOn) {
    EXPECT_TRUE(Shown(At("SoundOnButton")));
    EXPECT_FALSE(Shown(At("SoundOffButton")));
    EXPECT_TRUE(Shown(At("VibrationOnButton")));
    EXPECT_FALSE(Shown(At("VibrationOffButton")));
}

TEST_F(SettingsPageTest, SoundAndVibrationAreStoredAsTheyArePressed) {
    // The button on show names the present state, and pressing it switches to the other. The
    // stored value is inverted: 1 is sound off and 0 is sound on. Vibration is stored the same
    // way.
    Press(At("SoundOnButton"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Sound), 1);
    EXPECT_TRUE(Shown(At("SoundOffButton")));
    Press(At("SoundOffButton"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Sound), 0);
    Press(At("VibrationOnButton"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Vibration), 1);
    EXPECT_FALSE(Shown(At("VibrationOnButton")));
}

TEST_F(SettingsPageTest, AGraphicsButtonSetsTheQualityLevelAtOnce) {
    Press(At("Graphics2"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Graphics), 2);
    // The preference keeps the button's number while the quality level runs the other way: buttons
    // 2, 1 and 0 give levels 0, 1 and 2.
    EXPECT_EQ(QualitySettings::Current().level, 0);
    EXPECT_EQ(QualitySettings::Current().shadows, ShadowQuality::Disable);
    Press(At("Graphics1"));
    EXPECT_EQ(QualitySettings::Current().level, 1);
    Press(At("Graphics0"));
    EXPECT_EQ(QualitySettings::Current().level, 2);
}

TEST_F(SettingsPageTest, TheLanguageMenuSwitchesTheShownLabelsAtOnce) {
    // Fixes the starting language, so the Russian texts below can only come from the press.
    ASSERT_EQ(TextAt(At("Title")), "Settings");
    Press(At("LanguageButton"));
    ASSERT_TRUE(Shown("MenuCanvas/LanguagePanel"));
    Press("MenuCanvas/LanguagePanel/Card/Languages/Language11");  // Russian
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), 11);
    EXPECT_EQ(TextAt("MenuCanvas/LanguagePanel/Card/Title"), "Язык");
    Press("MenuCanvas/LanguagePanel/Card/DoneButton");
    EXPECT_EQ(TextAt(At("Title")), "Настройки");
    EXPECT_EQ(TextAt(At("SoundOnButton/Label")), "Вкл.");
    // The dot is part of the object's name; only slashes separate the steps of a path.
    EXPECT_EQ(TextAt(At("settings.sound")), "Звук");
    Press("MenuCanvas/SettingsPanel/Card/DoneButton");
    // This label belongs to the main page, so the switch has to reach beyond the settings page.
    EXPECT_EQ(TextAt("MenuCanvas/MenuPanel/SettingsButton/Label"), "Настройки");
}

}  // namespace
}  // namespace cabbie::menu
