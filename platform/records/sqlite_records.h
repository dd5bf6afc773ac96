#pragma once
// The records store on SQLite: one table of (name, property, value). Writes are buffered and committed
// together by commit(), in one transaction, durable when commit() returns.
//
// A file that is not a database, fails its check, or has a records table without the columns this
// store needs is damaged: it is moved aside (its name plus ".damaged-" and a time), one line is
// logged, and the store starts empty. What is not a regular file (a FIFO, a device, a folder) at the
// path or its journal's is never opened: the run keeps its records in memory, unsaved. Any other
// failure to open or read it (a full or read-only disk, a lock held elsewhere, a file that cannot be
// opened) leaves the file untouched: one line is logged and the run keeps its records in memory,
// starting from what the file holds when that can be read (its log included), and saves them into
// the file once it can be used again (never over saved records it could not read).

#include "platform/services.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace qv {

class SqliteRecords : public Records {
public:
    SqliteRecords(std::string path, Log& log);
    ~SqliteRecords() override;
    SqliteRecords(const SqliteRecords&) = delete;
    SqliteRecords& operator=(const SqliteRecords&) = delete;

    std::optional<std::string> get(std::string_view name, std::string_view property) override;
    void set(std::string_view name, std::string_view property, std::string_view value) override;
    void commit() override;
    // Kept in memory or after a failed save: tried again as frames settle, without waiting for a
    // new write (after 1, 2, 4 ... settles, up to a few seconds apart), and never waiting for a lock.
    void commitNewWrites() override;
    // A last attempt to save what is still unsaved, which may wait a little for a lock; when it
    // fails, one line says what was lost. The destructor makes it too.
    void saveBeforeClose();

    static constexpr const char* kInMemory = ":memory:";

    const std::string& path() const { return path_; }
    // Attempts to save (or to open the file again) so far.
    std::uint64_t saveAttempts() const;

private:
    struct Db;
    // The folders made private and a new file made this user's alone.
    void prepareFile();
    // A reason, or "the disk is full" when that is what lies behind it; for a file that could be
    // read, what kept it from being written.
    std::string explained(const std::string& why, bool wasRead) const;
    void moveAside(const std::string& why);
    void keepInMemory(const std::string& why, bool heldElsewhere, bool notAFile);
    // The file, opened again for the run's records kept in memory; false while it cannot be.
    bool reopen();
    // One attempt to save (opening the file again when needed); false when it failed.
    bool attempt();
    // An attempt, and the back-off that follows a failure.
    void tryNow();

    std::string path_;
    Log& log_;
    std::unique_ptr<Db> db_;
};

} // namespace qv
