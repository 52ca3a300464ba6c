/*
 * Checks that a store opened with the catalogue of key ranges repairs saved values that their keys
 * cannot hold. A repair case works on a real SQLite file: a raw row is written without the store,
 * the store is opened, read and closed, and the row is read again through SQLite to see what was
 * written back. A second opening must then log no repair. The remaining tests cover values that
 * must stay untouched and the names the catalogue accepts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"
#include "game/store/PrefRanges.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

namespace fs = std::filesystem;

// A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The row of `key` as the file holds it: "<type tag>|<value>|<SQLite kind>".
std::string RowOf(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    // quote() gives the value as an SQL literal and typeof() its storage class, so an integer 0, a
    // real 0.0 and an empty text can be told apart.
    sqlite3_prepare_v2(db, "SELECT type, quote(value), typeof(value) FROM prefs WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string row = "absent";
    if (sqlite3_step(st) == SQLITE_ROW)
        row = std::to_string(sqlite3_column_int(st, 0)) + "|" + reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) +
              "|" + reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return row;
}

// A progress file holding one raw row.
fs::path SaveWithRow(const testkit::TempDir& dir, const std::string& key, int tag, const std::string& sqlValue) {
    const auto file = dir / "progress.db";
    { ProgressFile::Open(file); }
    // The value goes in as raw SQL, so a case can store a real, a blob or 1e999, which SQLite
    // reads as infinity. Opening the file above has already created the prefs table.
    RunSql(file, "INSERT OR REPLACE INTO prefs VALUES ('" + key + "', " + std::to_string(tag) + ", " + sqlValue + ")");
    return file;
}

ProgressStore OpenWithRanges(const fs::path& file) {
    auto opened = ProgressFile::Open(file);
    return ProgressStore(std::move(opened.backend), std::move(opened.notice), &PrefRanges::Catalogue());
}

constexpr int kInt = 0, kFloat = 1, kText = 2;

// The type held by expected also picks the getter, so it has to be the key's own type even where
// the stored row differs: Level stored as the real 3.0 expects the int 3.
struct Case {
    const char* key;
    int tag;
    const char* stored;   // as SQL
    StoredValue expected;
    const char* row;      // the row written back: type tag | value | kind
};

void ExpectRepaired(const Case& c) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    testkit::TestWorld w;
    testkit::TempDir dir;
    const auto file = SaveWithRow(dir, c.key, c.tag, c.stored);
    {
        auto store = OpenWithRanges(file);
        if (const auto* i = std::get_if<std::int32_t>(&c.expected)) {
            // The fallback -999 is not an expected value in either table, so a row that was
            // dropped instead of repaired fails here.
            EXPECT_EQ(store.GetInt(c.key, -999), *i);
        } else if (const auto* f = std::get_if<float>(&c.expected)) {
            EXPECT_FLOAT_EQ(store.GetFloat(c.key, -999.0f), *f);
        } else {
            EXPECT_EQ(store.GetString(c.key, "unread"), std::get<std::string>(c.expected));
        }
        EXPECT_FALSE(store.savingFailed());
    }
    // One line names the key, what it held and what it holds now.
    EXPECT_EQ(w.engine().Log().CountContaining(std::string("Saved \"") + c.key + "\" held "), 1);
    EXPECT_EQ(RowOf(file, c.key), c.row);
    // Written back: the next start finds nothing to repair.
    w.engine().Log().ClearCaptured();
    // This unnamed store opens the file and closes it within the statement. The log was cleared
    // just before, so a line counted below comes from this second opening.
    OpenWithRanges(file);
    EXPECT_EQ(w.engine().Log().CountContaining("which it cannot hold"), 0);
}

TEST(PrefRanges, ValuesOutsideTheirRangeAreRepairedLoggedAndWrittenBack) {
    // Level runs from 0 to 40, so 41 becomes 40 and -1 becomes 0. Mode 9 goes to 0 instead of its
    // nearest end. FSCar3 holds infinity and takes its default 0.1; the long number in its row is
    // that float widened to a double.
    const Case cases[] = {
        // Ordered values go to the nearest end of their range.
        {"Level", kInt, "-1", 0, "0|0|integer"},
        {"Level", kInt, "41", 40, "0|40|integer"},
        {"LevelStunt", kInt, "99", 20, "0|20|integer"},
        {"LevelDoneCareer", kInt, "-3", 0, "0|0|integer"},
        {"LevelDoneJob", kInt, "25", 19, "0|19|integer"},
        {"LevelDoneStunt", kInt, "20", 19, "0|19|integer"},
        {"CarSpawnCounter", kInt, "20", 14, "0|14|integer"},
        {"LevelCounterFreeMode", kInt, "-2", 0, "0|0|integer"},
        {"DailyReward", kInt, "42", 9, "0|9|integer"},
        {"Cash", kInt, "-50", 0, "0|0|integer"},
        {"Rank", kInt, "-1", 0, "0|0|integer"},
        {"HitAchievement", kInt, "7", 3, "0|3|integer"},
        {"HandTutorial", kInt, "12", 3, "0|3|integer"},
        {"UnlockCar", kInt, "30", 9, "0|9|integer"},
        {"Watchdb", kInt, "3", 2, "0|2|integer"},
        {"Sound", kInt, "2", 1, "0|1|integer"},
        {"ControlSet", kInt, "-3", 0, "0|0|integer"},
        {"ClearCareerMode", kInt, "5", 2, "0|2|integer"},
        {"Unlock7", kInt, "4", 1, "0|1|integer"},
        {"Counter3", kInt, "9", 5, "0|5|integer"},
        {"CarCardsCounter24", kInt, "-1", 0, "0|0|integer"},
        {"Paint911", kInt, "3", 1, "0|1|integer"},
        {"Car3NumberP11", kInt, "3", 1, "0|1|integer"},
        {"CrntEngineCar2", kInt, "15", 11, "0|11|integer"},
        {"BrakeDbCar5BrakeNo0", kInt, "-4", 0, "0|0|integer"},
        {"totalDistance", kFloat, "-4.5", 0.0f, "1|0.0|real"},
        {"EngineDbCar1", kFloat, "1.5", 1.0f, "1|1.0|real"},
        {"ExhaustDbCar0ExhaustNom3", kFloat, "-0.25", 0.0f, "1|0.0|real"},
        // Choices among unordered things go back to their default.
        {"Mode", kInt, "9", 0, "0|0|integer"},
        {"LanguageSet", kInt, "500", 0, "0|0|integer"},
        {"SetCamera", kInt, "-7", 0, "0|0|integer"},
        {"Car", kInt, "12", 0, "0|0|integer"},
        {"Avatar", kInt, "7", 0, "0|0|integer"},
        {"Controls", kInt, "5", 0, "0|0|integer"},
        {"PaintApplied0", kInt, "999", 0, "0|0|integer"},
        {"NmPCar4", kInt, "12", 0, "0|0|integer"},
        {"RewardWacthedFreeCoins", kInt, "8", 0, "0|0|integer"},
        // Reals that are no number at all take the key's default.
        {"FSCar3", kFloat, "1e999", 0.1f, "1|1.00000001490116119384e-01|real"},
        {"SCCar0", kFloat, "-1e999", 3.0f, "1|3.0|real"},
        {"NpFontC4", kText, "'zz12'", std::string(), "2|''|text"},
    };
    for (const auto& c : cases) ExpectRepaired(c);
}

// A row of the wrong type for its key: a whole number is converted, anything else is taken as
// out of range. None is dropped without a word.
TEST(PrefRanges, RowsOfTheWrongTypeAreConvertedOrRepaired) {
    // For Cash, 12.6 rounds to 13 and 5000000000 stops at the largest 32-bit integer.
    // LevelDoneCareer's -3.0 is a whole number but below the range, so it ends at 0. Level's text
    // '7' is not parsed as a number. With the unknown tag 9, the integer 4 is kept and only the
    // tag is corrected.
    const Case cases[] = {
        {"Level", kFloat, "3.0", 3, "0|3|integer"},
        {"Cash", kInt, "12.0", 12, "0|12|integer"},
        {"Cash", kInt, "12.6", 13, "0|13|integer"},
        {"Cash", kInt, "5000000000", std::numeric_limits<std::int32_t>::max(), "0|2147483647|integer"},
        {"LevelDoneCareer", kFloat, "-3.0", 0, "0|0|integer"},
        {"Mode", kFloat, "1.5", 0, "0|0|integer"},
        {"Level", kText, "'7'", 0, "0|0|integer"},
        {"Level", 9, "4", 4, "0|4|integer"},
        {"totalDistance", kInt, "5", 5.0f, "1|5.0|real"},
        {"NameOfPlayer", kInt, "5", std::string(), "2|''|text"},
        {"Car", kText, "x'00ff'", 0, "0|0|integer"},
    };
    for (const auto& c : cases) ExpectRepaired(c);
}

TEST(PrefRanges, ValidSavesAndUnknownKeysAreLeftAlone) {
    testkit::TestWorld w;
    testkit::TempDir dir;
    const auto file = dir / "progress.db";
    {
        // The block closes this store, so the checks below read the values from the file, not from
        // memory.
        auto store = OpenWithRanges(file);
        store.SetInt("Level", 40);  // after Next on the last Job level
        store.SetInt("Cash", std::numeric_limits<std::int32_t>::max());
        store.SetInt("LevelDoneCareer", 19);
        store.SetInt("Mode", 3);
        store.SetInt("Paint05", 1);
        store.SetInt("LanguageSet", 12);
        store.SetFloat("totalDistance", 123.5f);
        store.SetString("NameOfPlayer", "Guest");
        store.SetString("NpFontC11", "1a2B3c");
        store.SetInt("SomethingElse", -77);
        store.SetInt("Car3NumberP12", 3);  // not a plate design of the catalogue: not its key
    }
    auto store = OpenWithRanges(file);
    EXPECT_EQ(w.engine().Log().CountContaining("which it cannot hold"), 0);
    EXPECT_EQ(store.GetInt("Level"), 40);
    EXPECT_EQ(store.GetInt("SomethingElse"), -77);
    EXPECT_EQ(store.GetInt("Car3NumberP12"), 3);
    EXPECT_EQ(store.GetString("NpFontC11"), "1a2B3c");
}

TEST(PrefRanges, KnowsEveryFamilyMemberAndNoLookalike) {
    const auto& r = PrefRanges::Catalogue();
    // The highest names show where a family ends: Paint911 is 9 followed by 11, and
    // CarCardsCounter94 is 9 followed by 4.
    for (const char* key : {"Unlock0", "Unlock9", "Paint00", "Paint911", "PaintApplied9", "RimColor011",
                            "WindowColorApplied3", "Car0NumberP0", "NpFontC11", "FSCar9", "CrossPromo2",
                            "CrntAirIntakeCar9", "AirIntakeDbCar9AirIntakeNom11", "CarCardsCounter94"})
        EXPECT_TRUE(r.Knows(key)) << key;
    // The misses are small: Paint912 and CarCardsCounter95 go one past the last number, Paint0
    // lacks its second number, Counter03 has a leading zero, EngineDbCar1BrakeNo1 mixes two
    // upgrades, and cash differs in case.
    for (const char* key : {"Unlock10", "Paint912", "Paint0", "PaintApplied10", "Car10NumberP0", "NpFontC12",
                            "CrossPromo3", "CrntEngineCar10", "EngineDbCar1BrakeNo1", "CarCardsCounter95",
                            "Counter03", "cash", ""})
        EXPECT_FALSE(r.Knows(key)) << key;
}

}  // namespace
}  // namespace cabbie
