#include "engine/store/SqliteBackend.h"

#include <sqlite3.h>

#include <limits>
#include <optional>

#include "engine/core/Log.h"

namespace cabbie {

namespace {

// Finalizes the statement on every way out of a function. sqlite3_finalize accepts null, so a
// failed prepare needs no special case.
struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

bool IsDamage(int code) {
    // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Runs `sql` and returns the first column of its first row as text ("" when no row).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    Statement st;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st.s);
    out.clear();
    if (rc == SQLITE_ROW) {
        // A NULL column gives a null pointer and leaves `out` empty. Open depends on this:
        // group_concat over no tables returns one row holding NULL, which reads as "no tables".
        if (const unsigned char* t = sqlite3_column_text(st.s, 0)) out = reinterpret_cast<const char*>(t);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// One transaction, so a process killed halfway leaves a database without tables, which the next
// Open sets up again, and not a table without its application id.
constexpr const char* kCreate =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1130455650;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
// The SQL text repeats these numbers as literals; the asserts stop the build if the constants
// change alone.
static_assert(SqliteBackend::kApplicationId == 1130455650);
static_assert(SqliteBackend::kSchemaVersion == 1);

SqliteBackend::Opened Fail(sqlite3* db, int code, const std::string& what) {
    SqliteBackend::Opened out;
    out.failure = IsDamage(code) ? SqliteBackend::Failure::Damaged : SqliteBackend::Failure::Unavailable;
    out.error = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    return out;
}

SqliteBackend::Opened Damaged(std::string why) {
    SqliteBackend::Opened out;
    out.failure = SqliteBackend::Failure::Damaged;
    out.error = std::move(why);
    return out;
}

// Checks that the file is a readable progress file, making the table in an empty one when
// `mayCreate`. Nothing is written to a file before it is known to be ours, so that a file set
// aside as damaged keeps every byte it had.
std::optional<SqliteBackend::Opened> CheckOurs(sqlite3* db, bool mayCreate) {
    std::string text;
    int rc;
    if ((rc = QueryText(db, "PRAGMA quick_check", text)) != SQLITE_OK) return Fail(db, rc, "cannot check");
    if (text != "ok") return Damaged("integrity check failed: " + text);
    std::string tables;
    if ((rc = QueryText(db, "SELECT group_concat(name) FROM sqlite_schema WHERE type='table'", tables)) != SQLITE_OK)
        return Fail(db, rc, "cannot read the schema");
    if (tables.empty()) {
        if (!mayCreate) return Fail(db, SQLITE_READONLY, "empty file");
        if ((rc = sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return Fail(db, rc, "cannot create the progress table");
        return std::nullopt;
    }
    std::string appId, columns;
    if ((rc = QueryText(db, "PRAGMA application_id", appId)) != SQLITE_OK) return Fail(db, rc, "cannot read");
    if ((rc = QueryText(db, "SELECT group_concat(name) FROM pragma_table_info('prefs')", columns)) != SQLITE_OK)
        return Fail(db, rc, "cannot read the schema");
    if (appId != std::to_string(SqliteBackend::kApplicationId) || columns != "key,type,value")
        return Damaged("not a progress file (tables: " + tables + ")");
    return std::nullopt;
}

// A file: address for SQLite, with the characters that would end the path escaped.
std::string UriOf(const std::filesystem::path& file, const char* parameters) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?" + parameters;
}

}  // namespace

SqliteBackend::Opened SqliteBackend::Open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned from here on, so every early return closes it.
    auto b = std::make_unique<SqliteBackend>(Key{}, raw, file);
    if (rc != SQLITE_OK) return Fail(raw, rc, "cannot open");
    sqlite3_extended_result_codes(raw, 1);
    // Another copy of the game holding the file should not freeze this one for long.
    sqlite3_busy_timeout(raw, 250);
    // SQLite falls back to reading a file it may not write; the save is then only read.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        Opened out;
        out.failure = Failure::ReadOnly;
        out.error = "the file cannot be written";
        return out;
    }
    if (auto failed = CheckOurs(raw, true)) return std::move(*failed);

    // WAL: a write is one append, and a process killed mid-write loses only that write.
    // synchronous=NORMAL keeps every finished write across a crash of the game; only a power
    // cut can lose the last few, never the file.
    std::string text;
    if ((rc = QueryText(raw, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return Fail(raw, rc, "cannot switch to WAL");
    if (text != "wal") Debug::LogWarning("Progress file {} stays in journal mode {}", file.string(), text);
    if ((rc = sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return Fail(raw, rc, "cannot set synchronous mode");

    rc = sqlite3_prepare_v3(raw,
                            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &b->upsert_, nullptr);
    if (rc != SQLITE_OK) return Fail(raw, rc, "cannot prepare the write");
    Opened out;
    out.backend = std::move(b);
    return out;
}

SqliteBackend::Opened SqliteBackend::OpenReadOnly(const std::filesystem::path& file) {
    // A WAL file can be read without writing when its -shm and -wal companions are there;
    // when they are not (the last run closed cleanly) nothing can be waiting in a WAL, and
    // the file is read as unchanging.
    Opened out;
    for (const char* parameters : {"mode=ro", "immutable=1"}) {
        sqlite3* raw = nullptr;
        const std::string uri = UriOf(file, parameters);
        const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        auto b = std::make_unique<SqliteBackend>(Key{}, raw, file);
        if (rc != SQLITE_OK) {
            out = Fail(raw, rc, "cannot open to read");
            continue;
        }
        sqlite3_extended_result_codes(raw, 1);
        if (auto failed = CheckOurs(raw, false)) {
            out = std::move(*failed);
            if (out.failure == Failure::Damaged) return out;
            continue;
        }
        out = {};
        out.backend = std::move(b);
        return out;
    }
    return out;
}

SqliteBackend::SqliteBackend(Key, sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

SqliteBackend::~SqliteBackend() {
    // The statement goes before its connection; otherwise sqlite3_close_v2 would keep the
    // connection alive until the statement was finalized. Both calls accept null, as after an Open
    // that failed early.
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
}

std::vector<std::pair<std::string, StoredValue>> SqliteBackend::LoadAll() {
    std::vector<std::pair<std::string, StoredValue>> out;
    mistyped_.clear();
    Statement st;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st.s, nullptr) != SQLITE_OK) {
        Debug::LogError("Cannot read saved progress from {}: {}", file_.string(), sqlite3_errmsg(db_));
        return out;
    }
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
        std::string key = k ? k : "";
        const int type = sqlite3_column_int(st.s, 1);
        const int stored = sqlite3_column_type(st.s, 2);
        const sqlite3_int64 whole = sqlite3_column_int64(st.s, 2);
        const bool fits = whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max();
        if (type == static_cast<int>(StoredType::Int) && stored == SQLITE_INTEGER && fits) {
            out.emplace_back(std::move(key), static_cast<std::int32_t>(whole));
        } else if (type == static_cast<int>(StoredType::Float) && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            out.emplace_back(std::move(key), static_cast<float>(sqlite3_column_double(st.s, 2)));
        } else if (type == static_cast<int>(StoredType::String) && stored == SQLITE_TEXT) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 2));
            out.emplace_back(std::move(key), std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st.s, 2))));
        } else if (stored == SQLITE_INTEGER && fits) {
            mistyped_.push_back({std::move(key), static_cast<std::int32_t>(whole)});
        } else if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT) {
            mistyped_.push_back({std::move(key), static_cast<float>(sqlite3_column_double(st.s, 2))});
        } else {
            // Text in a number's row, a blob, or nothing: kept as its bytes.
            const auto* t = static_cast<const char*>(sqlite3_column_blob(st.s, 2));
            mistyped_.push_back({std::move(key), std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(st.s, 2)))});
        }
    }
    if (rc != SQLITE_DONE)
        Debug::LogError("Reading saved progress from {} stopped early: {}", file_.string(), sqlite3_errmsg(db_));
    return out;
}

bool SqliteBackend::Upsert(std::string_view key, const StoredValue& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(TypeOf(value)));
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE;
}

bool SqliteBackend::FileWasTakenAway() {
    if (!db_) return true;
    int moved = 0;
    return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

bool SqliteBackend::Write(std::string_view key, const StoredValue& value, std::string& error) {
    if (!upsert_ || FileWasTakenAway()) {
        const KeyedValue one{std::string(key), value};
        return WriteBatch({&one, 1}, error);  // says why it cannot write
    }
    if (Upsert(key, value)) return true;
    error = sqlite3_errmsg(db_);
    return false;
}

bool SqliteBackend::WriteBatch(std::span<const KeyedValue> values, std::string& error) {
    if (!upsert_) {
        error = db_ ? "the progress file is open only to be read" : "the progress file cannot be made again";
        return false;
    }
    // A write to a file that was deleted or moved away would reach nobody.
    if (FileWasTakenAway()) {
        error = "the progress file was deleted or moved away";
        return false;
    }
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    for (const auto& v : values) {
        if (!Upsert(v.key, v.value)) {
            error = sqlite3_errmsg(db_);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    needsEveryValue_ = false;
    return true;
}

bool SqliteBackend::NeedsEveryValue() {
    if (!FileWasTakenAway()) return needsEveryValue_;
    if (!needsEveryValue_)
        Debug::LogError("The progress file {} was deleted or moved away while the game ran; a new one is started "
                        "with everything the game holds",
                        file_.string());
    needsEveryValue_ = true;
    // The old connection goes first, so its WAL is not taken for the new file's.
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
    upsert_ = nullptr;
    db_ = nullptr;
    auto fresh = Open(file_);
    if (fresh.backend) {
        std::swap(db_, fresh.backend->db_);
        std::swap(upsert_, fresh.backend->upsert_);
    }
    return true;
}

}  // namespace cabbie
