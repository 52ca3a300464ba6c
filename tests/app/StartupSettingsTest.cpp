// settings.toml as the game meets it at start: --settings, a broken file the game starts past
// and leaves alone, and the device's input class stored on every launch with the controls the
// menu picks for it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <SDL_keycode.h>

#include "app/AppOptions.h"
#include "app/GameRunner.h"
#include "app/StartupSettings.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"
#include "tests/support/TempDir.h"

namespace cabbie {
namespace {

// Binary mode keeps line endings as they are on disk, which the byte-for-byte check below depends
// on. A file that cannot be opened gives an empty string, so a missing log shows up as a failed
// search in the caller.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fixed seed keeps one run like the next, and callers change the returned options before they
// pass them to RunGame.
AppOptions HeadlessIn(const std::filesystem::path& dir, double seconds = 1.0) {
    AppOptions o;
    o.headless = true;
    o.seed = 3;
    o.dataDir = dir;
    o.seconds = seconds;
    return o;
}

// A plain start shows the splash for 7.5 s before the menu; offline, the consent flow fails
// quietly and does not hold the splash for an answer.
constexpr double kPastTheSplash = 8.5;  // s
const std::vector<std::pair<std::string, std::string>> kOffline = {{"network", "false"}};

struct Stored {
    int cntrlDb, controlSet, controls;
};

// Opens the progress file through an engine of its own, so it is called once RunGame has returned.
// The fallback of -1 tells a key that was never stored from a stored 0, which the touch device
// test expects.
Stored StoredControls(const std::filesystem::path& dir) {
    EngineOptions eo;
    eo.logToStderr = false;
    Engine engine(eo);
    auto& store = engine.AddModule<ProgressStore>(ProgressFile::Open(dir / "progress.db").backend);
    return {store.GetInt("CntrlDB", -1), store.GetInt("ControlSet", -1), store.GetInt("Controls", -1)};
}

std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(StartupSettings, TheSettingsOptionNamesAFile) {
    const auto r = ParseAppOptions({"--settings", "mine.toml", "--headless"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.settings, "mine.toml");
    // A missing value and an empty one must both be refused. Only part of the message is compared,
    // so the rest of its wording may change.
    EXPECT_NE(ParseAppOptions({"--settings"}).error.find("--settings needs"), std::string::npos);
    EXPECT_NE(ParseAppOptions({"--settings", ""}).error.find("--settings needs"), std::string::npos);
}

TEST(StartupSettings, AFirstStartWritesTheFileInTheDataFolderOrWhereTheOptionSays) {
    testkit::TempDir dir;
    ASSERT_EQ(RunGame(HeadlessIn(dir.path(), 0.2)), 0);
    EXPECT_NE(Slurp(dir / "settings.toml").find("[keys]\n"), std::string::npos);

    testkit::TempDir other;
    // The data folder and the named file lie apart, so the last check can tell that the option
    // replaces the default place and does not add a second file.
    auto o = HeadlessIn(other / "data", 0.2);
    o.settings = other / "elsewhere.toml";
    ASSERT_EQ(RunGame(o), 0);
    EXPECT_TRUE(std::filesystem::exists(other / "elsewhere.toml"));
    EXPECT_FALSE(std::filesystem::exists(other / "data" / "settings.toml"));
}

TEST(StartupSettings, ABrokenFileIsOneErrorTheGameStillStartsAndTheFileIsUntouched) {
    testkit::TempDir dir;
    // The table header on the fourth line, after the blank one, lacks its closing bracket; hence
    // the ":4:" searched for in the log.
    const std::string text = "[window]\nwidth = 1600\n\n[keys\naccelerate = [\"I\"]\n";
    std::ofstream(dir / "settings.toml", std::ios::binary) << text;
    auto o = HeadlessIn(dir.path());
    // Naming the mode and level starts the level without the menu, so one second is enough to
    // record its start. Level index 0 appears there as Level_1.
    o.mode = 0;
    o.level = 0;
    ASSERT_EQ(RunGame(o), 0);
    EXPECT_EQ(Slurp(dir / "settings.toml"), text) << "byte for byte";
    const std::string log = Slurp(dir / "cabbie.log");
    const std::string where = (dir / "settings.toml").string() + ":4:";
    EXPECT_EQ(Occurrences(log, where), 1u) << log;
    EXPECT_NE(log.find("default settings are used"), std::string::npos);
    EXPECT_NE(Slurp(dir / "analytics.jsonl").find("\"CareerMode_Start_Level_1\""), std::string::npos) << "the level ran";
}

TEST(StartupSettings, APlainStartOnThisDesktopLandsOnTheKeyboardScheme) {
    // The first pass waits out the splash and reaches the menu, the second goes straight into a
    // level; both must store the same three values.
    for (bool direct : {false, true}) {
        testkit::TempDir dir;
        auto o = HeadlessIn(dir.path(), direct ? 1.0 : kPastTheSplash);
        o.device = kOffline;
        if (direct) o.mode = o.level = 0;
        ASSERT_EQ(RunGame(o), 0);
        const Stored s = StoredControls(dir.path());
        EXPECT_EQ(s.cntrlDb, 1) << direct;
        EXPECT_EQ(s.controlSet, 1) << direct;
        EXPECT_EQ(s.controls, 4) << direct;
    }
}

TEST(StartupSettings, TheDeviceProfileTableCanMakeThisMachineATouchDevice) {
    testkit::TempDir dir;
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before the game reads it.
    std::ofstream(dir / "settings.toml") << "[device_profile]\nlarge_screen = false\n";
    auto o = HeadlessIn(dir.path(), kPastTheSplash);
    o.device = kOffline;
    ASSERT_EQ(RunGame(o), 0);
    const Stored s = StoredControls(dir.path());
    EXPECT_EQ(s.cntrlDb, 0);
    EXPECT_EQ(s.controlSet, 0);
    EXPECT_EQ(s.controls, 0) << "a touch device keeps its scheme: the touch buttons of a first start";
}

TEST(StartupSettings, TheWindowOpensAtTheFileSizeAndItsFullScreenKeyIsTheBoundOne) {
    testkit::TempDir dir;
    std::ofstream(dir / "settings.toml") << "[window]\nwidth = 800\nheight = 480\nfull_screen = true\n"
                                            "[keys]\nfull_screen = [\"F5\", \"Return\"]\n";
    EngineOptions eo;
    eo.logToStderr = false;
    Engine engine(eo);
    const GameSettings settings = ReadStartupSettings(dir / "settings.toml");
    WindowSettings window;
    ApplyWindowSettings(settings, window);
    EXPECT_EQ(window.width, 800);
    EXPECT_EQ(window.height, 480);
    EXPECT_TRUE(window.fullscreen);
    EXPECT_TRUE(window.fullscreenKey(SDLK_F5));
    EXPECT_TRUE(window.fullscreenKey(SDLK_KP_ENTER)) << "the keypad's enter is Return too";
    EXPECT_FALSE(window.fullscreenKey(SDLK_F11)) << "F11 was rebound";

    // With no file the defaults stand. F5 is refused here and F11 above, so a key list in the file
    // replaces the default one and is not added to it.
    WindowSettings plain;
    ApplyWindowSettings(ReadStartupSettings(std::nullopt), plain);
    EXPECT_EQ(plain.width, 1280);
    EXPECT_FALSE(plain.fullscreen);
    EXPECT_TRUE(plain.fullscreenKey(SDLK_F11));
    EXPECT_FALSE(plain.fullscreenKey(SDLK_F5));
}

}  // namespace
}  // namespace cabbie
