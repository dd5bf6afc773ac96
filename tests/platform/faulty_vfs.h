#pragma once
// A file system for SQLite that can be told to run out of space or to turn read-only, passing
// everything else to the system's own. While one is alive it is SQLite's default, so a store under
// test meets the fault without knowing of it.

#include <sqlite3.h>

namespace qv::test {

class FaultyVfs {
public:
    enum class Fault {
        none,
        // As on a full disk: no write lands, and the shared-memory file cannot be made.
        full,
        // As on a read-only disk: the database opens only for reading; no other file can be made.
        readOnly,
        // As for a file without write permission in a folder with it.
        readOnlyFile,
    };

    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    void set(Fault fault) { fault_ = fault; }
    Fault fault() const { return fault_; }
    sqlite3_vfs* system() const { return real_; }
    // How often SQLite slept, as it does while it waits for a lock.
    int sleeps() const { return sleeps_; }
    void countSleep() { ++sleeps_; }

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    Fault fault_ = Fault::none;
    int sleeps_ = 0;
};

} // namespace qv::test
