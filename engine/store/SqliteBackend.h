#pragma once
// The progress file: one SQLite database in WAL mode, one row per key, written with one
// prepared upsert per change (each its own transaction, so a killed process loses nothing
// it had finished writing), or several in one transaction when they belong together.
#include <filesystem>
#include <memory>

#include "engine/store/StoreBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cabbie {

class SqliteBackend final : public StoreBackend {
public:
    enum class Failure {
        None,
        Damaged,      // the file exists but is not a readable progress file
        Unavailable,  // the file cannot be opened or created at all (permissions, I/O)
        ReadOnly,     // the file can be read but not written (a read-only file or folder)
    };
    struct Opened {
        std::unique_ptr<SqliteBackend> backend;  // null on failure
        Failure failure = Failure::None;
        std::string error;
    };
    static Opened Open(const std::filesystem::path& file);
    // Opens an existing progress file only to read it, in a folder the game cannot write to.
    // Writes to such a backend fail.
    static Opened OpenReadOnly(const std::filesystem::path& file);

    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    std::vector<std::pair<std::string, StoredValue>> LoadAll() override;
    std::vector<KeyedValue> TakeMistypedRows() override { return std::move(mistyped_); }
    bool Write(std::string_view key, const StoredValue& value, std::string& error) override;
    bool WriteBatch(std::span<const KeyedValue> values, std::string& error) override;
    // The file was deleted or moved away while the game ran: a new one is started at its path
    // and wants every value.
    bool NeedsEveryValue() override;
    std::string Describe() const override { return file_.string(); }

    // Marks a database as ours, so that another program's file is never taken for a save.
    static constexpr int kApplicationId = 0x43616262;  // "Cabb"
    static constexpr int kSchemaVersion = 1;

    // Made only by Open; the key keeps the constructor public for make_unique.
    class Key {
        friend class SqliteBackend;
        Key() = default;
    };
    SqliteBackend(Key, sqlite3* db, std::filesystem::path file);

private:
    bool Upsert(std::string_view key, const StoredValue& value);
    bool FileWasTakenAway();

    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;
    std::filesystem::path file_;
    std::vector<KeyedValue> mistyped_;
    bool needsEveryValue_ = false;
};

}  // namespace cabbie
