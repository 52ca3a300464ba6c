#include <gtest/gtest.h>

#include <fstream>

#include "app/GameRunner.h"
#include "engine/core/Engine.h"
#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"
#include "tests/support/TempDir.h"

namespace cabbie {
namespace {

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
    o.seconds.reset();
    o.frames = 5;
    EXPECT_EQ(RunGame(o), 0);
    EXPECT_EQ(Engine::TryCurrent(), nullptr);  // the run's engine is gone with it
    EXPECT_TRUE(std::filesystem::exists(dir / "data/progress.db"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data/cabbie.log"));
}

TEST(HeadlessRun, DamagedProgressFileIsSetAsideAndTheGameStillRuns) {
    testkit::TempDir dir;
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
    auto o = HeadlessIn(dir / "file" / "data");
    o.frames = 3;
    EXPECT_EQ(RunGame(o), 0);
}

}  // namespace
}  // namespace cabbie
