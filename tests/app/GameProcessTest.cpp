// The real binary as a player or a system runs it: quit signals, exit codes of bad command
// lines, and a second game on a folder that one already uses.
#include <chrono>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowShot.h"

namespace cabbie {
namespace {

namespace fs = std::filesystem;
using testkit::GameProcess;

const std::string kBinary = CABBIE_BINARY;

std::vector<std::string> HeadlessLevelIn(const fs::path& dir) {
    return {"--headless", "--seconds", "36000", "--data-dir", dir.string(), "--mode", "0", "--level", "0", "--seed", "3"};
}

int ExitCode(const std::optional<int>& status) {
    if (!status) return -1000;
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
}

// A level is running once its start reached the analytics file.
bool LevelRunning(const fs::path& dir) {
    return testkit::WaitForText(dir / "analytics.jsonl", "CareerMode_Start_Level_1", 60.0);
}

// Each quit signal ends a headless game the way the Quit button does: the frame ends, the
// store closes cleanly (no WAL left behind), the log's last line says why, exit code 0.
TEST(GameProcess, QuitSignalsEndTheGameInOrder) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        const std::string name = signal == SIGTERM ? "SIGTERM" : signal == SIGHUP ? "SIGHUP" : "SIGINT";
        SCOPED_TRACE(name);
        testkit::TempDir dir;
        GameProcess game(kBinary, HeadlessLevelIn(dir.path()), dir / "output.txt");
        ASSERT_TRUE(LevelRunning(dir.path())) << testkit::ReadText(dir / "output.txt");
        ASSERT_TRUE(game.Signal(signal));
        EXPECT_EQ(ExitCode(game.Wait(60.0)), 0) << testkit::ReadText(dir / "output.txt");
        EXPECT_NE(testkit::LastLine(dir / "cabbie.log").find("Quit: " + name + " received"), std::string::npos)
            << testkit::LastLine(dir / "cabbie.log");
        EXPECT_FALSE(fs::exists(dir / "progress.db-wal")) << "the store was not closed";
    }
}

// In the window too, SIGINT (Ctrl+C in the terminal) closes it like the Quit button.
TEST(GameProcess, QuitSignalClosesTheWindow) {
    if (!testkit::HasXvfb()) GTEST_SKIP() << "no xvfb-run";
    testkit::TempDir dir;
    const std::string display = std::to_string(100 + (::getpid() * 7 + 57) % 3000);
    GameProcess xvfb("/bin/sh",
                     {"-c", "exec xvfb-run -a -n " + display + " -s '-screen 0 1280x720x24' env LIBGL_ALWAYS_SOFTWARE=1 "
                            "ASAN_OPTIONS=detect_leaks=0 " + kBinary + " --seconds 36000 --device network=false --data-dir " +
                            dir.path().string()},
                     dir / "output.txt");
    // Offline, the consent question does not hold the splash: the menu comes up by itself.
    ASSERT_TRUE(testkit::WaitForText(dir / "analytics.jsonl", "Menu_Start", 60.0)) << testkit::ReadText(dir / "output.txt");
    // The game's own id is in its lock file; xvfb-run is only its parent.
    const long pid = std::stol(testkit::ReadText(dir / "cabbie.lock"));
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGINT), 0);
    EXPECT_EQ(ExitCode(xvfb.Wait(60.0)), 0) << testkit::ReadText(dir / "output.txt");
    EXPECT_NE(testkit::LastLine(dir / "cabbie.log").find("Quit: SIGINT received"), std::string::npos)
        << testkit::LastLine(dir / "cabbie.log");
}

// On a first start with the network up the consent question holds the game's clock; a timed
// window run still ends after its seconds of real time, with its screenshot (of the question).
TEST(GameProcess, ATimedWindowRunEndsWhileTheConsentQuestionHoldsTheClock) {
    if (!testkit::HasXvfb()) GTEST_SKIP() << "no xvfb-run";
    testkit::TempDir dir;
    const std::string display = std::to_string(100 + (::getpid() * 11 + 91) % 3000);
    const auto started = std::chrono::steady_clock::now();
    GameProcess xvfb("/bin/sh",
                     {"-c", "exec xvfb-run -a -n " + display + " -s '-screen 0 1280x720x24' env LIBGL_ALWAYS_SOFTWARE=1 "
                            "ASAN_OPTIONS=detect_leaks=0 " + kBinary + " --seconds 4 --device network=true --screenshot " +
                            (dir / "shot.png").string() + " --data-dir " + dir.path().string()},
                     dir / "output.txt");
    EXPECT_EQ(ExitCode(xvfb.Wait(90.0)), 0) << testkit::ReadText(dir / "output.txt");
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(took, 60.0) << "held by the stopped clock (the old rule waited 10 x 4 + 60 s)";
    EXPECT_NE(testkit::LastLine(dir / "cabbie.log").find("Quit: --seconds done;"), std::string::npos)
        << testkit::LastLine(dir / "cabbie.log");
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
}

// A second game on the folder says which process holds it and leaves; the first plays on
// and quits normally.
TEST(GameProcess, SecondGameOnTheSameFolderIsRefused) {
    testkit::TempDir dir;
    GameProcess first(kBinary, HeadlessLevelIn(dir.path()), dir / "first.txt");
    ASSERT_TRUE(LevelRunning(dir.path())) << testkit::ReadText(dir / "first.txt");
    const std::string logBefore = testkit::ReadText(dir / "cabbie.log");

    GameProcess second(kBinary, {"--headless", "--frames", "10", "--data-dir", dir.path().string()}, dir / "second.txt");
    const int code = ExitCode(second.Wait(60.0));
    EXPECT_NE(code, 0);
    EXPECT_GT(code, 0) << "the second game crashed";
    EXPECT_NE(testkit::ReadText(dir / "second.txt").find("(process " + std::to_string(first.pid()) + ")"), std::string::npos)
        << testkit::ReadText(dir / "second.txt");

    EXPECT_EQ(first.Wait(0.5), std::nullopt) << "the first game stopped";
    EXPECT_TRUE(testkit::ReadText(dir / "cabbie.log").starts_with(logBefore));
    EXPECT_EQ(testkit::ReadText(dir / "cabbie.log").find("another copy"), std::string::npos);
    first.Signal(SIGTERM);
    EXPECT_EQ(ExitCode(first.Wait(60.0)), 0);
}

// A bad command line exits 2 with the reason and the list of options; so does a mode whose
// scene this build does not have.
TEST(GameProcess, BadCommandLinesExitWithCode2AndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
        bool usage;
    } cases[] = {
        {{"--mode", "1", "--level", "5"}, "not a Job level", true},
        {{"--mode", "0", "--level", "25"}, "not a Career level", true},
        {{"--mode", "9"}, "'9'", true},
        {{"--level", "-1"}, "'-1'", true},
        {{"--frames"}, "--frames needs", true},
        {{"--mode", "3", "--level", "15"}, "not a free ride", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        testkit::TempDir dir;
        auto args = c.args;
        args.insert(args.end(), {"--data-dir", dir.path().string()});
        GameProcess game(kBinary, args, dir / "output.txt");
        EXPECT_EQ(ExitCode(game.Wait(60.0)), 2);
        const std::string out = testkit::ReadText(dir / "output.txt");
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        EXPECT_EQ(out.find("usage: cabbie") != std::string::npos, c.usage) << out;
        EXPECT_EQ(testkit::ReadText(dir / "analytics.jsonl").find("_Start_Level_"), std::string::npos);
    }
}

}  // namespace
}  // namespace cabbie
