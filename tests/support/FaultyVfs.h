#pragma once
// A SQLite file system that passes everything to the real one but can be told to fail
// writes, as a full disk or a failing drive would. While it lives it is SQLite's default, so
// code under test opens its files through it without knowing.
#include <atomic>
#include <memory>

struct sqlite3_vfs;

namespace cabbie::testkit {

class FaultyVfs {
public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // After `writesFirst` more writes succeed, every write, truncate and sync fails with
    // `code` (SQLITE_FULL, SQLITE_IOERR_WRITE...) until Heal.
    void FailWrites(int code, int writesFirst = 0);
    void Heal();
    // Writes refused so far.
    int refused() const { return refused_; }

    // Called by the file shim: the error to report for this write, or 0 (SQLITE_OK).
    int NextWrite();
    sqlite3_vfs* real() const { return real_; }

private:
    sqlite3_vfs* real_;
    std::unique_ptr<sqlite3_vfs> shim_;
    std::atomic<int> code_{0};
    std::atomic<int> okLeft_{0};
    std::atomic<int> refused_{0};
};

}  // namespace cabbie::testkit
