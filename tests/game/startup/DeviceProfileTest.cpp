// The device profile: its readings on this machine, the settings file's overrides, and the
// input class "CntrlDB" that follows from it into the menu's controls start rule.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/Prefs.h"
#include "game/startup/DeviceProfile.h"
#include "game/startup/GameSettings.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using Class = DeviceProfile::ControlClass;

TEST(DeviceProfile, ADesktopReadsAsALargeScreenWithAKeyboardAndItsOwnMemory) {
    testkit::TestWorld world;
    const DeviceProfile p = DeviceProfile::Read();
    // The expected memory is read on the same machine at run time, so the test does not depend on
    // its size.
    const DeviceInfo info = DeviceInfo::Current();
    EXPECT_EQ(p.memoryMb, info.systemMemorySize);
    EXPECT_GT(p.memoryMb, 0);
    EXPECT_EQ(p.model, "PC");
    EXPECT_EQ(p.platform, RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(p.keyboard);
    EXPECT_TRUE(p.largeScreen);
    EXPECT_FALSE(p.storeServices) << "a desktop has no store app";
    EXPECT_EQ(p.controlClass(), Class::LargeScreenWithKeyboard);
}

// Screen size decides first: the keyboard only splits the large-screen classes, and a small screen
// is Touch with or without one. The touch flag changes nothing on a large screen, as the first two
// rows show.
TEST(DeviceProfile, TheInputClassFollowsTheScreenAndTheKeyboard) {
    struct Case {
        bool largeScreen, keyboard, touch;
        Class expected;
    } cases[] = {
        {true, true, false, Class::LargeScreenWithKeyboard},    // a desktop
        {true, true, true, Class::LargeScreenWithKeyboard},     // a touch laptop
        {true, false, false, Class::LargeScreenWithoutKeyboard},  // a television
        {false, true, true, Class::Touch},                       // a tablet with a keyboard cover
        {false, false, true, Class::Touch},                      // a phone
    };
    for (const Case& c : cases) {
        DeviceProfile p;
        p.largeScreen = c.largeScreen;
        p.keyboard = c.keyboard;
        p.touchScreen = c.touch;
        EXPECT_EQ(p.controlClass(), c.expected) << c.largeScreen << c.keyboard << c.touch;
        testkit::TestWorld world;
        // Starting from 7, a class whose number is 0 cannot pass merely because nothing was
        // stored.
        Prefs::SetInt(PrefKeys::CntrlDB, 7);  // whatever an earlier launch left
        p.StoreControlClass();
        // The enumerator's number is what lies in the store, so reordering ControlClass would
        // change the meaning of values already saved.
        EXPECT_EQ(Prefs::GetInt(PrefKeys::CntrlDB), static_cast<int>(c.expected));
    }
}

// Values go from the file through LoadGameSettings into settings.values, and Override puts the
// ones that are set over the readings made earlier.
TEST(DeviceProfile, TheSettingsFileOverridesOnlyTheFieldsItSets) {
    testkit::TestWorld world;
    testkit::TempDir dir;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(dir / "settings.toml") << "[device_profile]\nkeyboard = false\nmemory_mb = 1024\nplatform = \"Android\"\n"
                                            "language = \"fr\"\nsoftware_renderer = false\n";
    const auto loaded = LoadGameSettings(dir / "settings.toml");
    ASSERT_TRUE(loaded.messages.empty()) << loaded.messages.front().text;
    DeviceProfile p;
    p.largeScreen = true;
    p.keyboard = true;
    p.model = "PC";
    p.memoryMb = 16000;
    // An optional keeps "not set" apart from false, which the file sets next.
    EXPECT_FALSE(p.softwareRenderer.has_value()) << "unset: the graphics driver decides";
    p.Override(loaded.settings.values);
    EXPECT_EQ(p.softwareRenderer, std::optional<bool>(false));
    EXPECT_FALSE(p.keyboard);
    EXPECT_TRUE(p.largeScreen) << "not set: the reading stays";
    EXPECT_EQ(p.memoryMb, 1024);
    EXPECT_EQ(p.platform, RuntimePlatform::Android);
    EXPECT_EQ(p.language, "fr");
    EXPECT_EQ(p.model, "PC");
    // Mixed sources: the large screen is from the reading and the missing keyboard from the file.
    EXPECT_EQ(p.controlClass(), Class::LargeScreenWithoutKeyboard);
}

TEST(DeviceProfile, AnOverrideOutOfItsRangeIsAWarningAndTheReadingStays) {
    testkit::TestWorld world;
    testkit::TempDir dir;
    std::ofstream(dir / "settings.toml") << "[device_profile]\nplatform = \"Amiga\"\nmemory_mb = -5\n";
    const auto loaded = LoadGameSettings(dir / "settings.toml");
    // Fatal on failure, because the next lines index both messages.
    ASSERT_EQ(loaded.messages.size(), 2u);
    EXPECT_NE(loaded.messages[0].text.find("'device_profile.platform' must be"), std::string::npos);
    EXPECT_NE(loaded.messages[1].text.find("'device_profile.memory_mb' must be from 0"), std::string::npos);
    DeviceProfile p;
    p.memoryMb = 4096;
    // The rejected values do not get through: 4096 stays in place of -5, and the platform keeps
    // its default.
    p.Override(loaded.settings.values);
    EXPECT_EQ(p.memoryMb, 4096);
    EXPECT_EQ(p.platform, RuntimePlatform::LinuxPlayer);
    // The same from the command line: a bad value names the key and changes nothing.
    EXPECT_NE(p.Set("software_renderer", "maybe").find("software_renderer must be true or false"), std::string::npos);
    EXPECT_FALSE(p.softwareRenderer.has_value());
    // "1" is taken as true, beside the words true and false named in the message above.
    EXPECT_EQ(p.Set("software_renderer", "1"), "");
    EXPECT_EQ(p.softwareRenderer, std::optional<bool>(true));
}

}  // namespace
}  // namespace cabbie
