/*
 * Puts a thin layer between SQLite and the platform's default file system, so that tests can make
 * writes fail on demand. The constructor registers a copy of the real VFS whose xOpen is Open, and
 * Open pairs each real file with a shim that leads back to its FaultyVfs. Calls on a file are
 * forwarded to the real one, but writes, truncates and syncs first ask NextWrite, which decides
 * from the state set by FailWrites and Heal.
 */
#include "tests/support/FaultyVfs.h"

#include <sqlite3.h>

#include <memory>

namespace cabbie::testkit {

namespace {

// base must stay the first member: SQLite only holds a sqlite3_file*, and Real and Owner cast it
// back to the shim.
struct ShimFile {
    sqlite3_file base;
    FaultyVfs* owner;
    sqlite3_file* real;  // the real VFS's file, allocated right after this one
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }
FaultyVfs& Owner(sqlite3_file* f) { return *reinterpret_cast<ShimFile*>(f)->owner; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    // A refused write returns before the real file is touched, so none of its bytes land.
    if (const int rc = Owner(f).NextWrite()) return rc;
    return Real(f)->pMethods->xWrite(Real(f), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (const int rc = Owner(f).NextWrite()) return rc;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (const int rc = Owner(f).NextWrite()) return rc;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), at, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

const sqlite3_io_methods kMethods = {3,        Close,   Read,   Write,     Truncate,          Sync,
                                     FileSize, Lock,    Unlock, CheckReservedLock, FileControl, SectorSize,
                                     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch,
                                     Unfetch};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<FaultyVfs*>(vfs->pAppData);
    auto* shim = reinterpret_cast<ShimFile*>(file);
    shim->base.pMethods = nullptr;
    shim->owner = self;
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // The real xOpen gets its own VFS, not the shim, whose pAppData points to a FaultyVfs.
    sqlite3_vfs* under = self->real();
    const int rc = under->xOpen(under, name, shim->real, flags, outFlags);
    // Only a file the real system opened gets methods, so SQLite never closes a failed one.
    if (rc == SQLITE_OK && shim->real->pMethods) shim->base.pMethods = &kMethods;
    return rc;
}

}  // namespace

FaultyVfs::FaultyVfs() {
    sqlite3_initialize();
    real_ = sqlite3_vfs_find(nullptr);
    shim_ = std::make_unique<sqlite3_vfs>(*real_);
    shim_->zName = "cabbie-faulty";
    // SQLite allocates this many bytes per file: with a 24-byte ShimFile and a real size of 120,
    // 144 hold both.
    shim_->szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
    shim_->pAppData = this;
    shim_->xOpen = Open;
    sqlite3_vfs_register(shim_.get(), 1);
}

// Connections opened through the shim must be closed by now, as their files point to this object.
FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(shim_.get());
    sqlite3_vfs_register(real_, 1);
}

void FaultyVfs::FailWrites(int code, int writesFirst) {
    // Set before code_, so that after a Heal no write meets the new code with an old allowance.
    okLeft_ = writesFirst;
    code_ = code;
}

void FaultyVfs::Heal() { code_ = 0; }

// After FailWrites(SQLITE_FULL, 2), two calls pass while okLeft_ drops to 0; the third returns
// SQLITE_FULL and raises refused_. Truncates and syncs use up the allowance too.
int FaultyVfs::NextWrite() {
    if (code_ == 0) return SQLITE_OK;
    if (okLeft_ > 0) {
        --okLeft_;
        return SQLITE_OK;
    }
    ++refused_;
    return code_;
}

}  // namespace cabbie::testkit
