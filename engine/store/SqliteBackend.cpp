/*
 * Keeps progress in one SQLite table, a row per key with a type tag beside the value. Open checks
 * that the file is intact and has the expected layout, creates the table in an empty database,
 * switches to WAL and prepares the upsert that each Write reuses. Failures are sorted into damaged
 * and unavailable, so the caller can decide whether to set the file aside. LoadAll compares each
 * row's tag with SQLite's own storage type and skips rows that disagree.
 */
#include "engine/store/SqliteBackend.h"

#include <sqlite3.h>

#include <limits>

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

}  // namespace

SqliteBackend::Opened SqliteBackend::Open(const std::filesystem::path& file) {
    Opened out;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned from here on, so every early return closes it.
    auto b = std::make_unique<SqliteBackend>(Key{}, raw, file);
    auto fail = [&](int code, std::string what) {
        // A busy or unreadable file lands in Unavailable, which keeps a good file from being set
        // aside just because another process holds it.
        out.failure = IsDamage(code) ? Failure::Damaged : Failure::Unavailable;
        // SQLite can return a handle even when opening fails, and its message is the more exact
        // one. With no handle only the general text for the code is left. The message is copied
        // here, before `b` closes the connection.
        out.error = what + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
        return std::move(out);
    };
    if (rc != SQLITE_OK) return fail(rc, "cannot open");
    sqlite3_extended_result_codes(raw, 1);
    // Another copy of the game holding the file should not freeze this one for long.
    sqlite3_busy_timeout(raw, 250);

    // Nothing is written to the file before it is known to be ours, so that a file set aside
    // as damaged keeps every byte it had.
    std::string text;
    // SQLite puts off reading the file until the first query, so a file that is no database fails
    // here with an error code. Damage inside a real database can instead come back as text other
    // than "ok".
    if ((rc = QueryText(raw, "PRAGMA quick_check", text)) != SQLITE_OK) return fail(rc, "cannot check");
    if (text != "ok") {
        out.failure = Failure::Damaged;
        out.error = "integrity check failed: " + text;
        return out;
    }

    std::string tables;
    if ((rc = QueryText(raw, "SELECT group_concat(name) FROM sqlite_schema WHERE type='table'", tables)) != SQLITE_OK)
        return fail(rc, "cannot read the schema");
    // True for a file just created by the open above, and for an existing database without tables.
    if (tables.empty()) {
        if ((rc = sqlite3_exec(raw, kCreate, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc, "cannot create the progress table");
    } else {
        std::string appId, columns;
        if ((rc = QueryText(raw, "PRAGMA application_id", appId)) != SQLITE_OK) return fail(rc, "cannot read");
        if ((rc = QueryText(raw, "SELECT group_concat(name) FROM pragma_table_info('prefs')", columns)) !=
            SQLITE_OK)
            return fail(rc, "cannot read the schema");
        // A sound SQLite database belonging to some other program also counts as damaged, so it is
        // never written to. The column names must match in order as well.
        if (appId != std::to_string(kApplicationId) || columns != "key,type,value") {
            out.failure = Failure::Damaged;
            out.error = "not a progress file (tables: " + tables + ")";
            return out;
        }
    }

    // WAL: a write is one append, and a process killed mid-write loses only that write.
    // synchronous=NORMAL keeps every finished write across a crash of the game; only a power
    // cut can lose the last few, never the file.
    if ((rc = QueryText(raw, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK)
        return fail(rc, "cannot switch to WAL");
    if (text != "wal") Debug::LogWarning("Progress file {} stays in journal mode {}", file.string(), text);
    if ((rc = sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, "cannot set synchronous mode");

    // One statement serves both new and existing keys. The type is updated along with the value,
    // since a key may change from int to string. The persistent flag tells SQLite that the
    // statement will be kept for long.
    rc = sqlite3_prepare_v3(raw,
                            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &b->upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot prepare the write");
    out.backend = std::move(b);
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
    Statement st;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st.s, nullptr) != SQLITE_OK) {
        Debug::LogError("Cannot read saved progress from {}: {}", file_.string(), sqlite3_errmsg(db_));
        return out;
    }
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
        const std::string key = k ? k : "";
        const int type = sqlite3_column_int(st.s, 1);
        const int stored = sqlite3_column_type(st.s, 2);
        if (type == static_cast<int>(StoredType::Int) && stored == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(st.s, 2);
            // The column can hold 64-bit integers. A stored 3000000000 is above 2147483647, so it
            // is not cut down but falls through to the warning below, and the key is left out.
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                out.emplace_back(key, static_cast<std::int32_t>(v));
                continue;
            }
        } else if (type == static_cast<int>(StoredType::Float) &&
                   (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            // An integer under the float tag is accepted too: a stored 3 loads as 3.0f.
            out.emplace_back(key, static_cast<float>(sqlite3_column_double(st.s, 2)));
            continue;
        } else if (type == static_cast<int>(StoredType::String) && stored == SQLITE_TEXT) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 2));
            // The length comes from SQLite and not from a search for the end, so text with a zero
            // byte inside loads whole.
            out.emplace_back(key, std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st.s, 2))));
            continue;
        }
        Debug::LogWarning("Saved key \"{}\" holds a value of an unknown kind; it reads as never written", key);
    }
    // Rows read before the error are still returned.
    if (rc != SQLITE_DONE)
        Debug::LogError("Reading saved progress from {} stopped early: {}", file_.string(), sqlite3_errmsg(db_));
    return out;
}

bool SqliteBackend::Write(std::string_view key, const StoredValue& value, std::string& error) {
    // SQLITE_STATIC means SQLite does not copy the bytes, so `key` and the string in `value` must
    // stay unchanged until the step is done. The bindings are cleared afterwards so that no
    // pointer to them remains.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(TypeOf(value)));
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // Each finite float fits a double exactly, so the cast back in LoadAll gives the same
        // number.
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert_);
    // Done on failure as well: a statement that has been stepped must be reset before it can take
    // new bindings. The reset keeps the step's error, so the message read below still describes
    // it.
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db_);
    return false;
}

}  // namespace cabbie
