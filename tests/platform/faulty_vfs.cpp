/*
 * Wraps SQLite's default file system in one that refuses chosen operations. The constructor copies
 * the system's sqlite3_vfs, puts in its own xOpen and xSleep, and registers the copy as the
 * default. xOpen builds a File whose method table forwards calls to the system's file behind it;
 * writes, truncation and shared-memory mapping look at the owner's fault first. As the fault is
 * read anew on each such call, set() also reaches files that are already open.
 */
#include "tests/platform/faulty_vfs.h"

#include <stdexcept>

namespace qv::test {

namespace {

// An open file: ours first, the system's own right behind it.
struct File {
    // Must stay the first member: SQLite holds a sqlite3_file pointer, and of() casts it back to
    // File.
    sqlite3_file base;
    const FaultyVfs* owner;
    sqlite3_file* real;
};

File& of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
sqlite3_file* real(sqlite3_file* f) { return of(f).real; }
FaultyVfs::Fault fault(sqlite3_file* f) { return of(f).owner->fault(); }

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), buf, n, at); }
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    switch (fault(f)) {
    case FaultyVfs::Fault::full: return SQLITE_FULL;
    case FaultyVfs::Fault::readOnly: return SQLITE_READONLY;
    // readOnlyFile acts only in xOpen, so a handle that is already open for writing keeps writing.
    case FaultyVfs::Fault::readOnlyFile:
    case FaultyVfs::Fault::none: break;
    }
    return real(f)->pMethods->xWrite(real(f), buf, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (fault(f) == FaultyVfs::Fault::readOnly) return SQLITE_READONLY;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int xUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    switch (fault(f)) {
    case FaultyVfs::Fault::full: return SQLITE_IOERR_SHMSIZE;
    case FaultyVfs::Fault::readOnly: return SQLITE_CANTOPEN;
    case FaultyVfs::Fault::readOnlyFile:
    case FaultyVfs::Fault::none: break;
    }
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); }
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int xFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return real(f)->pMethods->xFetch(real(f), at, n, out); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

// The 3 is the table's version, which tells SQLite that the shared-memory and fetch entries are
// present. The forwarders don't check the version of the system's table, so that one has to fill
// these entries too.
const sqlite3_io_methods kMethods = {
    3, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock, xFileControl,
    xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch, xUnfetch,
};

int xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    const auto* owner = static_cast<const FaultyVfs*>(vfs->pAppData);
    File& file = of(f);
    // SQLite calls xClose even after a failed open unless pMethods is null, so it is set only once
    // the system's open has succeeded.
    file.base.pMethods = nullptr;
    file.owner = owner;
    file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
    sqlite3_vfs* system = owner->system();
    const bool readOnly = owner->fault() == FaultyVfs::Fault::readOnly;
    if ((readOnly || owner->fault() == FaultyVfs::Fault::readOnlyFile) && (flags & SQLITE_OPEN_READWRITE)) {
        // The database itself still opens, for reading, as the system does when it may not write it.
        if (!(flags & SQLITE_OPEN_MAIN_DB)) {
            if (readOnly) return SQLITE_CANTOPEN;
        } else {
            // CREATE goes together with READWRITE, as SQLite allows it only beside that flag.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
    }
    // The system gets its own vfs and not the copy, whose pAppData points to a FaultyVfs.
    const int rc = system->xOpen(system, name, file.real, flags, outFlags);
    if (rc == SQLITE_OK) file.base.pMethods = &kMethods;
    return rc;
}

int xSleep(sqlite3_vfs* vfs, int microseconds) {
    auto* owner = static_cast<FaultyVfs*>(vfs->pAppData);
    owner->countSleep();
    return owner->system()->xSleep(owner->system(), microseconds);
}

} // namespace

FaultyVfs::FaultyVfs() : real_(sqlite3_vfs_find(nullptr)) {
    if (!real_) throw std::runtime_error("SQLite has no file system");
    // Deletes, access checks and path handling stay the system's, whatever the fault.
    vfs_ = *real_;
    vfs_.zName = "quorvelle-faulty";
    // SQLite allocates this many bytes for an open file: File first, then room for the system's
    // file, which xOpen places at &file + 1.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = xOpen;
    vfs_.xSleep = xSleep;
    vfs_.pNext = nullptr;
    sqlite3_vfs_register(&vfs_, 1);
}

FaultyVfs::~FaultyVfs() {
    // Files opened through this object must be closed by now, as each keeps a pointer to it.
    // Registering the system's vfs again makes it the default once more.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

} // namespace qv::test
