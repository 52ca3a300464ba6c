// A game killed at any moment around a level's end keeps the level and its coins together:
// both stored or neither. The autopilot plays a short Career level headless, and the game is
// killed before the level ends, as it ends, through the result screen's count-up and after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

namespace cabbie {
namespace {

namespace fs = std::filesystem;
using testkit::GameProcess;

const std::string kBinary = CABBIE_BINARY;

std::vector<std::string> AutoplayFirstLevel(const fs::path& dir, int seconds) {
    return {"--headless", "--autoplay", "--seconds", std::to_string(seconds), "--data-dir", dir.string(),
            "--mode",     "0",          "--level",   "0",                     "--seed",     "3"};
}

// An int key of the saved progress as a fresh game would load it; nothing when it is absent.
std::optional<int> StoredInt(const fs::path& db, const char* key) {
    sqlite3* handle = nullptr;
    std::optional<int> value;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT value FROM prefs WHERE key = ?", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(handle);
    return value;
}

struct Saved {
    int levelDone = 0;
    int cash = 0;
};

Saved Read(const fs::path& dir) {
    return {StoredInt(dir / "progress.db", "LevelDoneCareer").value_or(0),
            StoredInt(dir / "progress.db", "Cash").value_or(0)};
}

// Polls every millisecond: the headless game runs the count-up in a few tens of milliseconds.
bool WaitFor(const fs::path& file, std::string_view needle, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (testkit::ReadText(file).find(needle) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(LevelRewardKill, EveryStopKeepsTheLevelAndItsCoinsTogether) {
#ifdef CABBIE_SANITIZED
    GTEST_SKIP() << "eleven whole headless games with kills timed in milliseconds: too slow under the sanitizers";
#endif
    // The same seed plays the same level: what a run that ends normally stores.
    testkit::TempDir whole;
    {
        GameProcess game(kBinary, AutoplayFirstLevel(whole.path(), 400), whole / "output.txt");
        ASSERT_TRUE(game.Wait(120.0)) << testkit::ReadText(whole / "output.txt");
    }
    const Saved paid = Read(whole.path());
    ASSERT_EQ(paid.levelDone, 1) << testkit::ReadText(whole / "output.txt");
    ASSERT_GE(paid.cash, 150 + 20) << "at least the smallest ride reward and mood bonus";

    struct Case {
        const char* when;
        const char* line;  // the analytics line the kill is timed from
        int afterMs;
    } cases[] = {
        {"as the level starts", "_Start_Level_", 0},
        {"while the level runs", "_Start_Level_", 300},
        {"as the level is done", "_Clear_Level_", 0},
        {"2 ms after", "_Clear_Level_", 2},
        {"5 ms after", "_Clear_Level_", 5},
        {"10 ms after", "_Clear_Level_", 10},
        {"20 ms after", "_Clear_Level_", 20},
        {"30 ms after", "_Clear_Level_", 30},
        {"60 ms after", "_Clear_Level_", 60},
        {"after the count-up", "_Clear_Level_", 1000},
    };
    int done = 0, notDone = 0;
    std::optional<int> levelCash;  // what a stop holds between the level's end and the boxes
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        testkit::TempDir dir;
        GameProcess game(kBinary, AutoplayFirstLevel(dir.path(), 36000), dir / "output.txt");
        ASSERT_TRUE(WaitFor(dir / "analytics.jsonl", c.line, 120.0)) << testkit::ReadText(dir / "output.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(c.afterMs));
        ASSERT_TRUE(game.Signal(SIGKILL));
        ASSERT_TRUE(game.Wait(30.0));

        const Saved saved = Read(dir.path());
        if (saved.levelDone == 0) {
            ++notDone;
            EXPECT_EQ(saved.cash, 0) << "coins without the level";
        } else {
            ++done;
            EXPECT_EQ(saved.levelDone, 1);
            // The ride's coins are stored with the level; boxes picked up on the way are opened a
            // few seconds later and their coins stored with the emptied box count. So a stop
            // holds the whole run's coins once the boxes are open, and the same smaller sum
            // while they wait.
            const int boxesWaiting = StoredInt(dir / "progress.db", "RewardBoxes").value_or(0);
            if (boxesWaiting == 0) {
                EXPECT_EQ(saved.cash, paid.cash) << "the level without all of its coins";
            } else {
                EXPECT_GE(saved.cash, 150 + 20) << "the level without its coins";
                // A box may hold a car card and no coins, so the waiting sum can equal the whole.
                EXPECT_LE(saved.cash, paid.cash) << "box coins paid with the boxes still waiting";
                if (!levelCash) levelCash = saved.cash;
                EXPECT_EQ(saved.cash, *levelCash) << "the level without all of its coins";
            }
        }
    }
    // The table must reach both sides of the level's end, or it shows nothing.
    EXPECT_GT(notDone, 0);
    EXPECT_GT(done, 0);
}

}  // namespace
}  // namespace cabbie
