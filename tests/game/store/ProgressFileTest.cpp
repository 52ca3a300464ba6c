/*
 * Checks how progress is kept on disk: what survives a reopen, what happens when the file is
 * damaged, blocked or impossible to open, and which folder is chosen for it. The store tests write
 * through a ProgressStore, then look at the result after a reopen or from outside, through raw
 * bytes, directory listings or a separate SQLite connection. Blocks, temporaries and reset()
 * decide when a store is destroyed and its file closed, so their placement matters. The directory
 * tests change environment variables, which the whole process shares, and put them back
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include "engine/store/DataDirectory.h"
#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/SqliteBackend.h"
#include "engine/store/StoreNotice.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

namespace fs = std::filesystem;

// No range catalogue is passed here, which is why rows of an unknown kind are dropped in a later
// test rather than repaired.
ProgressStore OpenStore(const fs::path& file) {
    auto opened = ProgressFile::Open(file);
    return ProgressStore(std::move(opened.backend), std::move(opened.notice));
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    // Names ending in -wal or -shm are skipped, as SQLite keeps such files beside a database;
    // counting them would make one damaged save look like several.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("progress.db.damaged-") &&
            !e.path().string().ends_with("-wal") && !e.path().string().ends_with("-shm"))
            out.push_back(e.path());
    return out;
}

TEST(ProgressFile, ValuesSurviveACloseAndReopen) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    const auto file = dir / "progress.db";
    {
        auto store = OpenStore(file);
        EXPECT_EQ(store.notice(), "");
        store.SetInt("Cash", 1250);
        store.SetInt("Cash", 1300);
        store.SetInt("Min", INT32_MIN);
        store.SetFloat("totalDistance", 12.75f);
        store.SetString("NameOfPlayer", "Zoë \xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa7");  // UTF-8 kept byte for byte
        // The explicit length 3 keeps the zero byte inside the text; without it the string would
        // end after A.
        store.SetString("NPTextDB", std::string("A\0B", 3));
    }
    auto store = OpenStore(file);
    EXPECT_EQ(store.GetInt("Cash"), 1300);
    EXPECT_EQ(store.GetInt("Min"), INT32_MIN);
    EXPECT_EQ(store.GetFloat("totalDistance"), 12.75f);
    EXPECT_EQ(store.GetString("NameOfPlayer"), "Zoë \xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa7");
    EXPECT_EQ(store.GetString("NPTextDB"), std::string("A\0B", 3));
    EXPECT_EQ(store.GetString("Cash"), "");  // still typed after a reopen
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

TEST(ProgressFile, FileIsInWalModeAndMarkedAsOurs) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    const auto file = dir / "progress.db";
    { OpenStore(file).SetInt("Level", 2); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The text is copied into a string before the statement is finalized, because the pointer from
    // sqlite3_column_text does not outlive it.
    auto pragma = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        sqlite3_step(st);
        std::string v = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return v;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragma("PRAGMA application_id"), std::to_string(SqliteBackend::kApplicationId));
    EXPECT_EQ(pragma("SELECT value FROM prefs WHERE key='Level'"), "2");
    sqlite3_close(db);
}

// Files that are not a progress file: each is moved aside untouched and a fresh save starts.
TEST(ProgressFile, DamagedFilesAreMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"random bytes",
         [](const fs::path& f) {
             std::mt19937 rng(7);
             std::string bytes(8192, '\0');
             for (auto& b : bytes) b = static_cast<char>(rng());
             WriteBytes(f, bytes);
         }},
        {"text file", [](const fs::path& f) { WriteBytes(f, "Cash=100000\nLevel=19\n"); }},
        {"truncated save",
         [](const fs::path& f) {
             {
                 auto store = OpenStore(f);
                 for (int i = 0; i < 2000; ++i) store.SetString("Key" + std::to_string(i), std::string(40, 'x'));
             }
             // The block above has closed the store, and SQLite moves the write-ahead log into the
             // main file when the last connection closes, so these bytes are the whole save.
             const auto bytes = ReadBytes(f);
             ASSERT_GT(bytes.size(), 20000u);
             // SQLite page sizes are powers of two from 512 up, so half the file plus 100 bytes
             // ends inside a page, not on a page border.
             WriteBytes(f, bytes.substr(0, bytes.size() / 2 + 100));
         }},
        {"another program's database",
         [](const fs::path& f) { RunSql(f, "CREATE TABLE users (id INTEGER, name TEXT); INSERT INTO users VALUES (1,'a');"); }},
        {"same table, not ours",
         [](const fs::path& f) { RunSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER, value);"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld w;
        testkit::TempDir dir;
        const auto file = dir / "progress.db";
        c.make(file);
        // The bytes are read before opening, since opening moves the file away and puts a fresh
        // one at this path.
        const std::string original = ReadBytes(file);

        // The optional lets reset() close the save before it is opened a second time.
        std::optional<ProgressStore> store = OpenStore(file);
        EXPECT_EQ(store->notice(), StoreNotice::kDamaged);
        EXPECT_EQ(w.engine().Log().CountContaining("is damaged"), 1);
        const auto copies = DamagedCopies(dir.path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(ReadBytes(copies[0]) == original) << "the set-aside copy differs from the damaged file";
        EXPECT_EQ(store->GetInt("Key1"), 0);

        // The fresh file is a working save.
        store->SetInt("Cash", 10);
        store.reset();
        EXPECT_EQ(OpenStore(file).GetInt("Cash"), 10);
        // Reopening the fresh save must not set it aside as well, so the count stays at 1.
        EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
    }
}

TEST(ProgressFile, EmptyFileIsAFreshSaveNotADamagedOne) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    // SQLite treats a file of zero length as a new, empty database, so there is nothing to set
    // aside.
    WriteBytes(dir / "progress.db", "");
    auto store = OpenStore(dir / "progress.db");
    EXPECT_EQ(store.notice(), "");
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

TEST(ProgressFile, TwoDamagedFilesInOneSecondKeepBothCopies) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    for (int i = 0; i < 2; ++i) {
        WriteBytes(dir / "progress.db", "garbage " + std::to_string(i) + std::string(5000, 'g'));
        // The temporary store closes at the end of the statement, before the next round writes to
        // the same path. A second copy that took the first one's name would leave one file and
        // fail the count.
        OpenStore(dir / "progress.db");
    }
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 2u);
}

TEST(ProgressFile, UnopenableFilePlaysOnFromMemory) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    WriteBytes(dir / "not-a-folder", "x");  // works for root too, unlike a read-only folder
    // A regular file stands where the folder should be, so the path can be neither opened nor
    // created.
    auto store = OpenStore(dir / "not-a-folder" / "progress.db");
    EXPECT_EQ(store.notice(), StoreNotice::kUnavailable);
    EXPECT_EQ(store.backend().Describe(), "memory");
    store.SetInt("Cash", 5);
    EXPECT_EQ(store.GetInt("Cash"), 5);
    EXPECT_EQ(w.engine().Log().CountContaining("Cannot open the progress file"), 1);
}

TEST(ProgressFile, WriteBlockedByAnotherProgramIsLoggedOnceAndCaughtUpLater) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    const auto file = dir / "progress.db";
    auto store = OpenStore(file);
    store.SetInt("Cash", 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // This transaction holds the write lock until COMMIT, so the two writes below fail on disk but
    // still change the values in memory; together they give one log line.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("Cash", 2);
    store.SetInt("Level", 4);
    EXPECT_TRUE(store.savingFailed());
    EXPECT_EQ(store.GetInt("Cash"), 2);
    EXPECT_EQ(w.engine().Log().CountContaining("Cannot save progress"), 1);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Only Mode is set after the lock is gone, yet the reopened file has Cash 2 and Level 4 too: a
    // write that succeeds also brings along the ones that failed before it.
    store.SetInt("Mode", 1);
    EXPECT_FALSE(store.savingFailed());
    auto reopened = OpenStore(file);
    EXPECT_EQ(reopened.GetInt("Cash"), 2);
    EXPECT_EQ(reopened.GetInt("Level"), 4);
    EXPECT_EQ(reopened.GetInt("Mode"), 1);
}

TEST(ProgressFile, RowsOfAnUnknownKindReadAsNeverWritten) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    const auto file = dir / "progress.db";
    { OpenStore(file).SetInt("Cash", 1); }
    RunSql(file,
           "INSERT INTO prefs VALUES ('Big', 0, 5000000000);"  // past 32 bits
           "INSERT INTO prefs VALUES ('Odd', 9, 1);"           // unknown type tag
           "INSERT INTO prefs VALUES ('Blob', 2, x'00ff');");  // not text
    auto store = OpenStore(file);
    EXPECT_EQ(store.GetInt("Cash"), 1);
    // Loading skips these rows, with one log line for each, and keeps the good Cash row beside
    // them.
    EXPECT_FALSE(store.HasKey("Big"));
    EXPECT_FALSE(store.HasKey("Odd"));
    EXPECT_FALSE(store.HasKey("Blob"));
    EXPECT_EQ(w.engine().Log().CountContaining("unknown kind"), 3);
}

class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override { Save("HOME", home_); Save("XDG_DATA_HOME", xdg_); }
    void TearDown() override { Restore("HOME", home_); Restore("XDG_DATA_HOME", xdg_); }
    static void Set(const char* name, const char* value) {
        // Null unsets the variable, while an empty string leaves it set but empty; the cases below
        // need both states.
        if (value) ::setenv(name, value, 1); else ::unsetenv(name);
    }

private:
    static void Save(const char* name, std::optional<std::string>& slot) {
        // The value is copied, because a later setenv can invalidate the pointer getenv returned.
        // An empty slot means the variable was not set, and Restore then unsets it.
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        Set(name, slot ? slot->c_str() : nullptr);
    }
    std::optional<std::string> home_, xdg_;
};

TEST_F(DataDirectoryTest, OverrideThenXdgThenHome) {
    // A non-empty override is used as it stands. Otherwise an absolute XDG_DATA_HOME gets cabbie
    // appended, and a relative, empty or unset one is passed over for .local/share/cabbie under
    // HOME. With none of the three, the result is an empty path.
    struct Case {
        const char* override;
        const char* xdg;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"/tmp/d", "/x", "/h", "/tmp/d"},
        {"", "/x", "/h", "/x/cabbie"},
        {"", "relative/x", "/h", "/h/.local/share/cabbie"},
        {"", "", "/h", "/h/.local/share/cabbie"},
        {"", nullptr, "/h", "/h/.local/share/cabbie"},
        {"", nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(DataDirectory::Resolve(c.override), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST_F(DataDirectoryTest, CreateMakesParentsAndReportsFailures) {
    testkit::TempDir dir;
    // An empty optional means success, and a failure carries a value. A plain file at the path or
    // among its parents makes Create fail, and so does an empty path.
    EXPECT_EQ(DataDirectory::Create(dir / "a/b/cabbie"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(dir / "a/b/cabbie"));
    WriteBytes(dir / "file", "x");
    EXPECT_NE(DataDirectory::Create(dir / "file"), std::nullopt);
    EXPECT_NE(DataDirectory::Create(dir / "file/sub"), std::nullopt);
    EXPECT_NE(DataDirectory::Create({}), std::nullopt);
}

}  // namespace
}  // namespace cabbie
