#include <gtest/gtest.h>

#include <fstream>

#include "app/GameRunner.h"
#include "engine/core/Engine.h"
#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"
#include <sqlite3.h>

#include "engine/store/DataFolderLock.h"
#include "tests/support/FaultyVfs.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/WithoutWriteAccess.h"

namespace cabbie {
namespace {

// Sets no limit on the run; callers add seconds or frames so that it ends.
AppOptions HeadlessIn(const std::filesystem::path& dir) {
    AppOptions o;
    o.headless = true;
    o.seed = 3;
    o.dataDir = dir;
    return o;
}

TEST(HeadlessRun, StopsAfterTheAskedGameTimeOrFramesAndKeepsItsFilesInTheDataFolder) {
    testkit::TempDir dir;
    auto o = HeadlessIn(dir / "data");
    o.seconds = 1.0;
    EXPECT_EQ(RunGame(o), 0);
    // With the time limit cleared, the second run is bounded by its frames alone. It also starts
    // on the folder the first run used.
    o.seconds.reset();
    o.frames = 5;
    EXPECT_EQ(RunGame(o), 0);
    EXPECT_EQ(Engine::TryCurrent(), nullptr);  // the run's engine is gone with it
    EXPECT_TRUE(std::filesystem::exists(dir / "data/progress.db"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data/cabbie.log"));
}

TEST(HeadlessRun, DamagedProgressFileIsSetAsideAndTheGameStillRuns) {
    testkit::TempDir dir;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the game opens the file.
    std::ofstream(dir / "progress.db", std::ios::binary) << std::string(3000, '\x7f');
    auto o = HeadlessIn(dir.path());
    o.frames = 3;
    EXPECT_EQ(RunGame(o), 0);
    int damaged = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        damaged += e.path().filename().string().starts_with("progress.db.damaged-");
    EXPECT_EQ(damaged, 1);
    std::ifstream log(dir / "cabbie.log");
    const std::string text{std::istreambuf_iterator<char>(log), {}};
    EXPECT_NE(text.find("is damaged"), std::string::npos);
}

// A file that cannot be opened reads as empty text, so a check that an event is absent also passes
// without a file; each run is therefore checked for an event it must contain as well.
std::string Events(const std::filesystem::path& dir) {
    std::ifstream file(dir / "analytics.jsonl");
    return {std::istreambuf_iterator<char>(file), {}};
}

// The game opens on the main menu, which announces itself to the analytics sink; a level
// asked for on the command line starts at once, with no menu before it.
TEST(HeadlessRun, OpensOnTheMainMenuUnlessALevelIsAskedFor) {
    testkit::TempDir menu;
    auto o = HeadlessIn(menu.path());
    o.seconds = 8.5;  // the splash shows for 7.5 s
    o.device = {{"network", "false"}};  // offline the consent flow does not wait for an answer
    ASSERT_EQ(RunGame(o), 0);
    EXPECT_NE(Events(menu.path()).find("\"Menu_Start\""), std::string::npos);
    EXPECT_EQ(Events(menu.path()).find("_Start_Level_"), std::string::npos);

    testkit::TempDir level;
    o = HeadlessIn(level.path());
    o.seconds = 1.0;
    o.mode = 0;
    o.level = 0;
    ASSERT_EQ(RunGame(o), 0);
    EXPECT_EQ(Events(level.path()).find("Menu_Start"), std::string::npos);
    EXPECT_NE(Events(level.path()).find("\"CareerMode_Start_Level_1\""), std::string::npos);
}

TEST(HeadlessRun, DataFolderThatCannotBeMadeStillPlays) {
    testkit::TempDir dir;
    std::ofstream(dir / "file") << "x";
    // The parent is a plain file, so no folder can be created below it.
    auto o = HeadlessIn(dir / "file" / "data");
    o.frames = 3;
    EXPECT_EQ(RunGame(o), 0);
}

// Writes failing during play (a full disk): the level goes on, the log says so once, and the
// file keeps what it held before.
TEST(HeadlessRun, FailingWritesLeaveTheGamePlayingAndTheSaveIntact) {
    testkit::TempDir dir;
    auto o = HeadlessIn(dir.path());
    o.frames = 5;
    o.mode = 0;
    o.level = 1;
    ASSERT_EQ(RunGame(o), 0);
    testkit::FaultyVfs vfs;
    vfs.FailWrites(SQLITE_FULL);
    o.frames = 600;
    o.level = 3;
    EXPECT_EQ(RunGame(o), 0);
    vfs.Heal();
    const std::string log = testkit::ReadText(dir / "cabbie.log");
    EXPECT_GT(vfs.refused(), 0);
    EXPECT_NE(log.find("Quit: --frames done; ran 600 frames"), std::string::npos);
    EXPECT_NE(log.find("Cannot save progress"), std::string::npos);
    Engine e;
    auto reopened = ProgressFile::Open(dir / "progress.db");
    EXPECT_EQ(reopened.notice, "");
    EXPECT_EQ(ProgressStore(std::move(reopened.backend)).GetInt("Level", -1), 1) << "a refused write reached the file";
}

// A save in a folder the player cannot write: the game starts from it and plays.
TEST(HeadlessRun, ReadOnlyDataFolderPlaysFromTheSave) {
    testkit::TempDir dir;
    auto o = HeadlessIn(dir.path());
    o.frames = 3;
    ASSERT_EQ(RunGame(o), 0);
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
    const std::string answer = testkit::WithoutWriteAccess([&] {
        auto ro = HeadlessIn(dir.path());
        ro.frames = 30;
        ro.mode = 0;
        ro.level = 2;
        return std::to_string(RunGame(ro));
    });
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    EXPECT_EQ(answer, "0");
}

TEST(HeadlessRun, SecondGameOnAHeldFolderTouchesNothing) {
    testkit::TempDir dir;
    auto held = DataFolderLock::Take(dir.path());
    ASSERT_TRUE(held.lock);
    auto o = HeadlessIn(dir.path());
    o.frames = 3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(o), 3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(dir / "cabbie.log"));
    EXPECT_FALSE(std::filesystem::exists(dir / "progress.db"));
}

// --mode alone never starts a level of another mode: a saved Career level gives way to the
// first Job level, a saved Job level is kept.
TEST(HeadlessRun, ModeAlonePlaysTheSavedLevelOnlyWhenItIsOfThatMode) {
    struct Case {
        int savedLevel;
        int mode;
        const char* starts;
    } cases[] = {{5, 1, "\"JobMode_Start_Level_1\""}, {27, 1, "\"JobMode_Start_Level_8\""},
                 {27, 0, "\"CareerMode_Start_Level_1\""}, {6, 0, "\"CareerMode_Start_Level_7\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts);
        testkit::TempDir dir;
        auto o = HeadlessIn(dir.path());
        o.seconds = 1.0;
        o.mode = c.savedLevel < 20 ? 0 : 1;
        o.level = c.savedLevel;
        ASSERT_EQ(RunGame(o), 0);
        o.mode = c.mode;
        o.level.reset();
        ASSERT_EQ(RunGame(o), 0);
        const std::string events = Events(dir.path());
        const auto last = events.rfind("_Start_Level_");
        ASSERT_NE(last, std::string::npos) << events;
        const auto name = events.rfind('"', last);
        EXPECT_EQ(events.substr(name, std::string_view(c.starts).size()), c.starts) << events;
    }
}

}  // namespace
}  // namespace cabbie
