#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/StoreNotice.h"
#include "tests/support/FaultyVfs.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

namespace fs = std::filesystem;

ProgressStore OpenStore(const fs::path& file) {
    auto opened = ProgressFile::Open(file);
    return ProgressStore(std::move(opened.backend), std::move(opened.notice));
}

// What the file holds for `key`, read by another connection (as the next start would).
std::optional<std::string> InFile(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::string> v;
    if (sqlite3_step(st) == SQLITE_ROW) v = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

std::string Integrity(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    std::string r = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "no answer";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
}

std::string Filler(int i) { return std::string(300, static_cast<char>('a' + i % 26)); }

// Each kind of failed write, at the start of a write or half-way through a batch of many
// pages: what the file held stays, play goes on from memory with one notice and one log
// line, and the next save point writes everything that missed the file.
TEST(WriteFailure, FileKeepsWhatItHeldAndTheNextSavePointCatchesUp) {
    struct Case {
        const char* name;
        int code;
        int writesFirst;
    } cases[] = {
        {"disk full", SQLITE_FULL, 0},
        {"disk full half-way through", SQLITE_FULL, 3},
        {"I/O error", SQLITE_IOERR_WRITE, 0},
        {"I/O error half-way through", SQLITE_IOERR_WRITE, 5},
        {"failing sync", SQLITE_IOERR_FSYNC, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld w;
        testkit::TempDir dir;
        testkit::FaultyVfs vfs;
        const auto file = dir / "progress.db";
        auto store = OpenStore(file);
        store.SetInt("Cash", 100);
        store.SetInt("LevelDoneCareer", 3);

        vfs.FailWrites(c.code, c.writesFirst);
        std::vector<KeyedValue> payout{{"Cash", 700}, {"LevelDoneCareer", 4}};
        for (int i = 0; i < 40; ++i) payout.push_back({"Note" + std::to_string(i), Filler(i)});
        store.SetTogether(payout);
        store.SetInt("Level", 5);
        store.SetInt("Level", 6);
        ASSERT_GT(vfs.refused(), 0) << "the failure was never reached";

        EXPECT_TRUE(store.savingFailed());
        EXPECT_EQ(store.GetInt("Cash"), 700);  // play goes on with the new values
        EXPECT_EQ(store.notice(), StoreNotice::kWriteFailed);
        store.ClearNotice();
        EXPECT_EQ(store.notice(), "");  // once, however many writes fail
        EXPECT_EQ(w.engine().Log().CountContaining("Cannot save progress"), 1);
        EXPECT_EQ(Integrity(file), "ok");
        EXPECT_EQ(InFile(file, "Cash"), "100");
        EXPECT_EQ(InFile(file, "LevelDoneCareer"), "3");
        EXPECT_EQ(InFile(file, "Note0"), std::nullopt);
        EXPECT_EQ(InFile(file, "Note39"), std::nullopt);

        vfs.Heal();
        store.Flush();  // the game's next save point
        EXPECT_FALSE(store.savingFailed());
        EXPECT_EQ(InFile(file, "Cash"), "700");
        EXPECT_EQ(InFile(file, "LevelDoneCareer"), "4");
        EXPECT_EQ(InFile(file, "Note39"), Filler(39));
        EXPECT_EQ(InFile(file, "Level"), "6");
        EXPECT_EQ(w.engine().Log().CountContaining("works again"), 1);
    }
}

TEST(WriteFailure, ANewStreakOfFailuresTellsThePlayerAgain) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    testkit::FaultyVfs vfs;
    auto store = OpenStore(dir / "progress.db");
    for (int streak = 0; streak < 2; ++streak) {
        vfs.FailWrites(SQLITE_FULL);
        store.SetInt("Cash", 10 + streak);
        store.SetInt("Cash", 20 + streak);
        EXPECT_EQ(store.notice(), StoreNotice::kWriteFailed);
        store.ClearNotice();
        vfs.Heal();
        store.SetInt("Level", streak);
        EXPECT_EQ(store.notice(), "");
    }
    EXPECT_EQ(w.engine().Log().CountContaining("Cannot save progress"), 2);
}

// The file deleted (or its folder emptied) while the game runs: writes would go to a file
// nobody can read again, so a new one is made at its place with everything the game holds.
TEST(WriteFailure, FileTakenAwayIsMadeAgainWithEveryValue) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    const auto file = dir / "progress.db";
    auto store = OpenStore(file);
    store.SetInt("Cash", 1108);
    store.SetString("NameOfPlayer", "Ana");
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);

    store.SetInt("Level", 7);
    EXPECT_EQ(w.engine().Log().CountContaining("was deleted or moved away"), 1);
    EXPECT_FALSE(store.savingFailed());
    EXPECT_EQ(InFile(file, "Cash"), "1108");
    EXPECT_EQ(InFile(file, "NameOfPlayer"), "Ana");
    EXPECT_EQ(InFile(file, "Level"), "7");
}

TEST(WriteFailure, FolderTakenAwayKeepsPlayingAndWritesWhenItIsBack) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    const auto folder = dir / "data";
    fs::create_directories(folder);
    const auto file = folder / "progress.db";
    auto store = OpenStore(file);
    store.SetInt("Cash", 50);
    fs::remove_all(folder);

    store.SetInt("Cash", 60);
    EXPECT_TRUE(store.savingFailed());
    EXPECT_EQ(store.notice(), StoreNotice::kWriteFailed);
    EXPECT_EQ(store.GetInt("Cash"), 60);

    fs::create_directories(folder);
    store.Flush();
    EXPECT_FALSE(store.savingFailed());
    EXPECT_EQ(InFile(file, "Cash"), "60");
}

}  // namespace
}  // namespace cabbie
