// The progress store against raw SQLite doing the same work: one prepared upsert per write,
// one prepared select per read, on a WAL file with the same settings.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"

namespace {

namespace fs = std::filesystem;
// Small enough that a write run soon stops inserting: from the 101st write on, each one updates an
// existing row.
constexpr int kKeys = 100;

// The running number at the end makes each key unique: 37 gives "EngineDbCar7EngineNo37".
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("EngineDbCar" + std::to_string(i % 10) + "EngineNo" + std::to_string(i));
    return keys;
}

// The process id keeps runs at the same time apart, and clearing the folder first removes
// leftovers under a reused id. Declare it before the database in a benchmark: locals are destroyed
// in reverse, so the database closes before its folder is deleted.
struct BenchFolder {
    fs::path path = fs::temp_directory_path() / ("cabbie-bench-" + std::to_string(::getpid()));
    BenchFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~BenchFolder() { fs::remove_all(path); }
};

// The value grows with each write, so a key never gets the value it already holds: key 5 takes 5,
// then 105, then 205.
void BM_StoreWrite(benchmark::State& state) {
    BenchFolder dir;
    auto opened = cabbie::ProgressFile::Open(dir.path / "progress.db");
    cabbie::ProgressStore store(std::move(opened.backend));
    const auto keys = Keys();
    std::int32_t v = 0;
    for (auto _ : state) {
        store.SetInt(keys[static_cast<std::size_t>(v) % kKeys], v);
        ++v;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_StoreRead(benchmark::State& state) {
    BenchFolder dir;
    auto opened = cabbie::ProgressFile::Open(dir.path / "progress.db");
    cabbie::ProgressStore store(std::move(opened.backend));
    const auto keys = Keys();
    // Filled before the timed loop, so each read looks up a key that has been written.
    for (int i = 0; i < kKeys; ++i) store.SetInt(keys[static_cast<std::size_t>(i)], i);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % kKeys]));
    state.SetItemsProcessed(state.iterations());
}

// Owns one connection and two statements, compiled once and reused for each call, so the loops
// time binding and stepping rather than SQL parsing.
struct RawDb {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* select = nullptr;
    explicit RawDb(const fs::path& file) {
        sqlite3_open(file.c_str(), &db);
        // Must run before the statements are prepared, since SQLite compiles them against the
        // schema and needs the table to exist.
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v3(db,
                           "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
        sqlite3_prepare_v3(db, "SELECT type, value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                           &select, nullptr);
    }
    // Statements go before the connection: sqlite3_close refuses with SQLITE_BUSY while any is
    // still unfinalized.
    ~RawDb() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(select);
        sqlite3_close(db);
    }
    void Write(const std::string& key, int value) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the key must
        // stay alive and unchanged through the step. Each call binds afresh before stepping, so an
        // older pointer isn't read again.
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // Type 0 marks an integer here; Read accepts no other type.
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_int(upsert, 3, value);
        sqlite3_step(upsert);
        // A stepped statement must be reset before it can take new bindings.
        sqlite3_reset(upsert);
    }
    int Read(const std::string& key) {
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        int v = 0;
        // Columns count from 0, while the bound parameters count from 1. A missing key or another
        // type leaves the result at 0.
        if (sqlite3_step(select) == SQLITE_ROW && sqlite3_column_int(select, 0) == 0) v = sqlite3_column_int(select, 1);
        // Reset only after the value is copied out; it also ends the read that a returned row
        // keeps open.
        sqlite3_reset(select);
        return v;
    }
};

// Same keys, values and order as BM_StoreWrite, so the two times differ by the store's own cost.
void BM_RawUpsert(benchmark::State& state) {
    BenchFolder dir;
    RawDb raw(dir.path / "raw.db");
    const auto keys = Keys();
    int v = 0;
    for (auto _ : state) {
        raw.Write(keys[static_cast<std::size_t>(v) % kKeys], v);
        ++v;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RawSelect(benchmark::State& state) {
    BenchFolder dir;
    RawDb raw(dir.path / "raw.db");
    const auto keys = Keys();
    for (int i = 0; i < kKeys; ++i) raw.Write(keys[static_cast<std::size_t>(i)], i);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(raw.Read(keys[i++ % kKeys]));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_StoreWrite);
BENCHMARK(BM_RawUpsert);
BENCHMARK(BM_StoreRead);
BENCHMARK(BM_RawSelect);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Ours comes first in each pair, so 3 us against 2 us prints 1.50x and just meets the goal.
    cabbie::bench::RatioReporter reporter({
        {"BM_StoreWrite", "BM_RawUpsert", "store write vs raw upsert (goal <= 1.5x)"},
        {"BM_StoreRead", "BM_RawSelect", "store read vs raw select (goal <= 1.5x)"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
}
