// The game's settings.toml: the file written on a first start reads back as the defaults and
// lists every key the documentation lists; key bindings read from it, their faults reported
// by name, and a rebinding reaching the input the game reads.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/settings/SettingsFile.h"
#include "game/startup/GameActions.h"
#include "game/startup/GameSettings.h"
#include "packages/vehicle/InputVehicleSource.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using V = InputVehicleSource;

// Binary mode keeps line ends as they are, so texts can be compared byte for byte. A file that
// cannot be opened gives an empty string, which the documentation test checks for.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the file on each call, so a loop of cases can share one directory. The temporary stream
// closes before the load.
LoadedGameSettings LoadText(const testkit::TempDir& dir, const std::string& text) {
    std::ofstream(dir / "settings.toml", std::ios::binary) << text;
    return LoadGameSettings(dir / "settings.toml");
}

// Collects the texts and fails the test on an error or a note. Such a message is still added, so
// the size is the number of messages.
std::vector<std::string> Warnings(const LoadedGameSettings& l) {
    std::vector<std::string> out;
    for (const SettingsMessage& m : l.messages) {
        EXPECT_EQ(m.kind, SettingsMessage::Kind::Warning) << m.text;
        out.push_back(m.text);
    }
    return out;
}

class GameSettingsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;  // for the log the loader writes to
    testkit::TempDir dir;
};

// The first load finds no file, writes one and says so in a single note. The second finds it and
// must be silent, give the same values and leave the bytes alone.
TEST_F(GameSettingsTest, AFirstStartWritesTheDefaultsAndTheyReadBackTheSame) {
    const auto first = LoadGameSettings(dir / "settings.toml");
    ASSERT_EQ(first.messages.size(), 1u);
    EXPECT_EQ(first.messages[0].kind, SettingsMessage::Kind::Note);
    EXPECT_EQ(first.settings.window.width, 1280);
    EXPECT_EQ(first.settings.window.height, 720);
    EXPECT_FALSE(first.settings.window.fullScreen);
    EXPECT_EQ(first.settings.keys, KeyBindings());
    EXPECT_EQ(first.settings.keys.KeysOf(V::kLeft), (std::vector<KeyCode>{KeyCode::LeftArrow, KeyCode::A}));
    EXPECT_EQ(first.settings.keys.KeysOf(actions::kScreenshot), std::vector<KeyCode>{KeyCode::F9});
    EXPECT_TRUE(first.settings.keys.Conflicts().empty()) << first.settings.keys.Conflicts().front();

    const std::string written = Slurp(dir / "settings.toml");
    const auto again = LoadGameSettings(dir / "settings.toml");
    EXPECT_TRUE(again.messages.empty()) << again.messages.front().text;
    EXPECT_EQ(again.settings.values, first.settings.values);
    EXPECT_EQ(again.settings.keys, first.settings.keys);
    EXPECT_EQ(Slurp(dir / "settings.toml"), written);
    // The keyboard line is written commented out, because a live one would override the reading of
    // the device on each start.
    for (const char* line : {"[window]\n", "width = 1280\n", "[keys]\n", "steer_left = [ \"LeftArrow\", \"A\" ]\n",
                             "[services]\n", "geo_ip_host = \"\"\n", "[pages]\n", "[adverts]\n", "[device_profile]\n",
                             "# keyboard = true\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line;
}

// Walks the schema, so a new key or a changed default fails here until the documentation has the
// matching row. The row must match to the space: name and default stand in backquotes between
// bars, as with width and 1280, while a key without a default reads unset with no quotes.
TEST_F(GameSettingsTest, TheDocumentationListsEveryKeyWithItsDefault) {
    const std::string doc = Slurp(CABBIE_SETTINGS_DOC);
    ASSERT_FALSE(doc.empty());
    for (const SettingsTable& table : GameSettings::Schema().tables()) {
        EXPECT_NE(doc.find("[" + table.name + "]"), std::string::npos) << table.name;
        for (const SettingKey& key : table.keys) {
            // A row of the table's list: | `key` | default | ...
            const std::string shown = key.defaultValue ? "`" + FormatSettingValue(*key.defaultValue) + "`" : "unset";
            const std::string row = "| `" + key.name + "` | " + shown + " |";
            EXPECT_NE(doc.find(row), std::string::npos) << "docs/settings.md lacks " << row;
        }
    }
}

TEST_F(GameSettingsTest, AMalformedFileKeepsTheDefaultBindingsAndIsLeftUntouched) {
    const std::string text = "[keys]\naccelerate = [\"I\"\nbrake = [\"K\"]\n";
    const auto l = LoadText(dir, text);
    ASSERT_EQ(l.messages.size(), 1u);
    EXPECT_EQ(l.messages[0].kind, SettingsMessage::Kind::Error);
    EXPECT_NE(l.messages[0].text.find((dir / "settings.toml").string() + ":3:"), std::string::npos) << l.messages[0].text;
    EXPECT_EQ(l.settings.keys, KeyBindings());
    EXPECT_EQ(Slurp(dir / "settings.toml"), text);
    EXPECT_EQ(world.engine().Log().CountContaining("settings.toml:3:"), 1);
}

// Space is the handbrake's default, so the clash is between a default and a binding from the file.
// It is only reported; neither action loses the key.
TEST_F(GameSettingsTest, TwoActionsOnOneKeyIsOneWarningNamingBoth) {
    const auto l = LoadText(dir, "[keys]\npause = [\"Space\", \"P\"]\n");
    const auto warnings = Warnings(l);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'keys.handbrake' and 'keys.pause' are both bound to Space"), std::string::npos)
        << warnings[0];
    EXPECT_EQ(l.settings.keys.KeysOf(actions::kPause), (std::vector<KeyCode>{KeyCode::Space, KeyCode::P}))
        << "both keep the key";
    EXPECT_EQ(l.settings.keys.KeysOf(V::kHandbrake), std::vector<KeyCode>{KeyCode::Space});
}

// Each text has one fault and must give exactly one warning that names the setting. The last row
// holds a number to the same rule: the width falls back to 1280.
TEST_F(GameSettingsTest, AKeyThatIsNoKeyOrAWrongTypeIsOneWarningAndTheActionKeepsItsDefault) {
    struct Case {
        const char* text;
        const char* warns;
    } cases[] = {
        {"[keys]\nbrake = [\"Down\"]\n", "'keys.brake' names \"Down\", which is not a key"},
        {"[keys]\nbrake = [\"None\"]\n", "'keys.brake' names \"None\""},
        {"[keys]\nbrake = \"S\"\n", "'keys.brake' must be a list of texts"},
        {"[keys]\nnitro = [\"N\"]\n", "unknown setting 'keys.nitro'"},
        {"[window]\nwidth = \"big\"\n", "'window.width' must be a whole number; the default 1280 is used"},
    };
    for (const Case& c : cases) {
        const auto l = LoadText(dir, c.text);
        const auto warnings = Warnings(l);
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_NE(warnings[0].find(c.warns), std::string::npos) << warnings[0];
        EXPECT_EQ(l.settings.keys, KeyBindings()) << c.text;
        EXPECT_EQ(l.settings.window.width, 1280);
    }
}

// An empty list is a valid binding, so it gives no warning and the default is not put back.
// GetButton throws here on an undefined name, so a plain false also shows that the action exists.
TEST_F(GameSettingsTest, AnEmptyListLeavesAnActionWithoutAKeyButStillDefined) {
    const auto l = LoadText(dir, "[keys]\nhelp = []\n");
    EXPECT_TRUE(l.messages.empty());
    InputModule& input = world.engine().EnsureModule<InputModule>();
    ScriptedInput& keys = input.UseScriptedInput();
    l.settings.keys.ApplyTo(input);
    keys.Hold(KeyCode::H);
    world.Frame();
    EXPECT_FALSE(Input::GetButton(actions::kHelp));  // defined (no throw) and pressed by nothing
}

// Three rounds: the former keys, which must do nothing, then one set of new keys, then the
// opposite pair. The file names no axis; Vertical and Horizontal follow the keys of the
// accelerate, brake and steering actions.
TEST_F(GameSettingsTest, ARebindingMovesTheActionAndTheArrowAxesToTheNewKeys) {
    const auto l = LoadText(dir,
                            "[keys]\naccelerate = [\"I\"]\nbrake = [\"K\"]\nsteer_left = [\"J\"]\nsteer_right = [\"L\"]\n"
                            "screenshot = [\"F5\"]\n");
    ASSERT_TRUE(l.messages.empty()) << l.messages.front().text;
    InputModule& input = world.engine().EnsureModule<InputModule>();
    ScriptedInput& keys = input.UseScriptedInput();
    l.settings.keys.ApplyTo(input);

    keys.Hold(KeyCode::UpArrow);
    keys.Hold(KeyCode::LeftArrow);
    keys.Hold(KeyCode::F9);
    // Several frames, so an axis that eases towards its end has time to get there; a zero then
    // means that the key does not drive it.
    world.Frames(30);
    EXPECT_FALSE(Input::GetButton(V::kAccelerate)) << "the old key no longer accelerates";
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetButton(actions::kScreenshot));

    keys.ReleaseAll();
    keys.Hold(KeyCode::I);
    keys.Hold(KeyCode::J);
    keys.Hold(KeyCode::F5);
    world.Frames(30);
    EXPECT_TRUE(Input::GetButton(V::kAccelerate));
    EXPECT_TRUE(Input::GetButton(V::kLeft));
    EXPECT_TRUE(Input::GetButton(actions::kScreenshot));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f) << "the keyboard scheme's axis follows the accelerator";
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    keys.ReleaseAll();
    keys.Hold(KeyCode::K);
    keys.Hold(KeyCode::L);
    world.Frames(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

// Checked before and after the call, so the action names are known to come from DefineGameActions
// and not from the input module itself.
TEST_F(GameSettingsTest, EveryActionAndOnScreenAxisIsDefinedOnceTheGameDefinesThem) {
    InputModule& input = world.engine().EnsureModule<InputModule>();
    for (const GameAction& action : GameActions()) EXPECT_FALSE(input.Defines(action.input)) << action.input;
    DefineGameActions(input);
    for (const GameAction& action : GameActions()) EXPECT_TRUE(input.Defines(action.input)) << action.input;
    for (std::string_view axis : OnScreenAxes()) EXPECT_TRUE(input.Defines(axis)) << axis;
    EXPECT_THROW(Input::GetButton("Nitro"), std::invalid_argument) << "a test engine fails on a name nothing defines";
}

// DefineGameActions may add missing names but must not replace a binding. It runs for each scene,
// so otherwise a player's keys would be back at the defaults after a scene change.
TEST_F(GameSettingsTest, DefiningTheActionsKeepsABindingMadeBefore) {
    InputModule& input = world.engine().EnsureModule<InputModule>();
    ScriptedInput& keys = input.UseScriptedInput();
    KeyBindings rebound;
    rebound.Bind(V::kHandbrake, {KeyCode::B});
    rebound.ApplyTo(input);
    DefineGameActions(input);  // what each scene does as it is built
    keys.Hold(KeyCode::B);
    world.Frame();
    EXPECT_TRUE(Input::GetButton(V::kHandbrake));
    keys.ReleaseAll();
    // Space is the default and must stay unbound. Were the two bindings merged, the check with B
    // would still pass and this one would not.
    keys.Hold(KeyCode::Space);
    world.Frame();
    EXPECT_FALSE(Input::GetButton(V::kHandbrake));
}

}  // namespace
}  // namespace cabbie
