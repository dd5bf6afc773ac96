#include "platform/records/sqlite_records.h"

#include "platform/records/private_files.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qv {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records ("
    " name TEXT NOT NULL, property TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (name, property)) WITHOUT ROWID";
// The columns the store needs, as `PRAGMA table_info` gives them: name and place in the primary key.
// Other columns (a later version may add some) are no concern of this one.
constexpr std::array<std::pair<std::string_view, int>, 3> kNeededColumns{{{"name", 1}, {"property", 2}, {"value", 0}}};
constexpr const char* kSelect = "SELECT value FROM records WHERE name = ?1 AND property = ?2";
constexpr const char* kSelectAll = "SELECT name, property, value FROM records";
constexpr const char* kUpsert =
    "INSERT INTO records (name, property, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (name, property) DO UPDATE SET value = excluded.value";
// How long a lock held elsewhere is waited for: only before the first frame and after the last,
// never while the app runs (a save then tries without waiting and tries again later).
constexpr int kOutsideFramesBusyMs = 500;
// Settles (frames and events) between attempts after a failed save or open: doubling up to a cap.
constexpr int kFirstRetryGap = 1;
constexpr int kLongestRetryGap = 64;

using RecordMap = std::map<std::pair<std::string, std::string>, std::string, std::less<>>;

// sqlite3_bind_text takes a null pointer as SQL NULL; an empty view must still bind as "".
int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Only these say the file itself is bad; every other failure (full, read-only, locked, cannot open,
// an I/O error) may pass, and the file is kept.
bool damaging(int code) {
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

bool heldElsewhere(int code) {
    code &= 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// The path as a file: URI.
std::string uriOf(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

// True when nothing stands at the path, so there are no saved records to lose.
bool absent(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// How a connection is opened.
enum class Way {
    shared,  // the store's own: read-write, a write-ahead log with shared memory
    alone,   // read-write with the file locked for this connection alone, so no shared memory is made;
             // only read, and nothing written even as it closes
    frozen,  // read-only, as a file nothing can change: all a read-only disk allows
};

struct Failure {
    std::string why;
    bool damage = false;         // the file is not a sound store of records
    bool heldElsewhere = false;  // another connection has it locked
    bool notAFile = false;       // what stands at the path (or its journal) is no regular file
};

// A connection and its statements, closed together.
struct Connection {
    sqlite3* handle = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    bool hasTable = false;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }

    void close() {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_close_v2(handle);
        select = upsert = nullptr;
        handle = nullptr;
    }

    std::string error() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }
    int code() const { return handle ? sqlite3_errcode(handle) : SQLITE_NOMEM; }

    bool exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Runs `sql`, handing each row to `row`; false when it fails (the error stays on the handle).
    bool each(const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            row(stmt);
            rc = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }

    // Opens the file and checks it is a sound store; on failure says why, with the handle closed.
    std::optional<Failure> open(const std::string& path, Way way, int busyMs) {
        auto failure = check(path, way, busyMs);
        if (failure) close();
        return failure;
    }

    std::optional<Failure> check(const std::string& path, Way way, int busyMs) {
        const auto fail = [&](const std::string& what) {
            return Failure{what + ": " + error(), damaging(code()), heldElsewhere(code())};
        };
        const int flags = way == Way::frozen ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                          : way == Way::alone ? SQLITE_OPEN_READWRITE
                                              : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        const std::string name = way == Way::frozen ? uriOf(path) + "?immutable=1" : path;
        // Before SQLite opens anything: a FIFO there would hang the open, a device swallow the saves.
        if (path != SqliteRecords::kInMemory)
            for (const char* suffix : {"", "-journal", "-wal", "-shm"})
                if (auto why = notARegularFile(path + suffix); !why.empty()) return Failure{why, false, false, true};
        if (sqlite3_open_v2(name.c_str(), &handle, flags, nullptr) != SQLITE_OK) return fail("cannot open");
        sqlite3_busy_timeout(handle, busyMs);
        // Until the file is known to be sound, a close must not checkpoint: that would copy the
        // log into a damaged file and remove it, before both are moved aside as they were.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (way == Way::alone && !exec("PRAGMA locking_mode=EXCLUSIVE")) return fail("cannot lock");

        std::string verdict;
        if (!each("PRAGMA quick_check", [&](sqlite3_stmt* s) { if (verdict.empty()) verdict = columnText(s, 0); }))
            return fail("cannot read");
        if (verdict != "ok") return Failure{"check failed: " + verdict, true};

        // Before anything is written to it: a file of other tables, or a records table of another
        // shape, is some other program's.
        std::string shape;
        std::size_t needed = 0;
        int tables = 0;
        if (!each("PRAGMA table_info(records)",
                  [&](sqlite3_stmt* s) {
                      const std::string column = columnText(s, 1);
                      const int key = sqlite3_column_int(s, 5);
                      if (!shape.empty()) shape += ' ';
                      shape.append(column).append(":").append(std::to_string(key));
                      for (const auto& [neededName, neededPlace] : kNeededColumns)
                          if (column == neededName && key == neededPlace) ++needed;
                  }) ||
            !each("SELECT count(*) FROM sqlite_schema", [&](sqlite3_stmt* s) { tables = sqlite3_column_int(s, 0); }))
            return fail("cannot read");
        hasTable = !shape.empty();
        if (!hasTable && tables > 0) return Failure{"it holds no records table", true};
        if (hasTable && needed != kNeededColumns.size())
            return Failure{"its records table has another shape (" + shape + ")", true};
        if (way != Way::shared) return std::nullopt;

        if (sqlite3_db_readonly(handle, "main") == 1) return Failure{"it can only be read"};
        // A file system without shared memory keeps the rollback journal; synchronous=FULL still
        // makes each commit durable there.
        each("PRAGMA journal_mode=WAL", [](sqlite3_stmt*) {});
        if (!exec("PRAGMA synchronous=FULL") || !exec(kSchema)) return fail("cannot set up the table");
        hasTable = true;
        if (sqlite3_prepare_v2(handle, kSelect, -1, &select, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(handle, kUpsert, -1, &upsert, nullptr) != SQLITE_OK)
            return fail("cannot prepare");
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return std::nullopt;
    }

    // Every record, when they can all be read.
    std::optional<RecordMap> readAll() {
        RecordMap out;
        if (!hasTable) return out;
        const bool read = each(kSelectAll, [&](sqlite3_stmt* s) {
            out.insert_or_assign(std::pair{columnText(s, 0), columnText(s, 1)}, columnText(s, 2));
        });
        if (!read) return std::nullopt;
        return out;
    }
};

// The file and its write-ahead log copied to a private temporary folder and read there: a read-only
// disk lets SQLite read the file in place only as one that cannot change, which leaves out the saves
// a copy killed before it closed the store left in the log.
std::optional<RecordMap> readCopyWithLog(const std::string& path) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "quorvelle-records-XXXXXX").string();
    if (!mkdtemp(folder.data())) return std::nullopt;
    struct Removed {
        std::string folder;
        ~Removed() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } removed{folder};
    const std::string copy = folder + "/records.sqlite";
    std::error_code ec;
    fs::copy_file(path, copy, ec);
    if (!ec) fs::copy_file(path + "-wal", copy + "-wal", ec);
    if (ec) return std::nullopt;
    Connection reader;
    if (reader.open(copy, Way::alone, 0)) return std::nullopt;
    return reader.readAll();
}

bool hasLog(const std::string& path) {
    struct stat st {};
    return stat((path + "-wal").c_str(), &st) == 0 && st.st_size > 0;
}

} // namespace

struct SqliteRecords::Db {
    Connection file;  // no handle while the run keeps its records in memory
    // Writes not yet in the file; get() sees them first.
    RecordMap pending;
    // In memory: what the file held when the run began, so far as it could be read.
    RecordMap held;
    // In memory: `held` is all the file holds, so saving this run's writes into it loses nothing.
    bool heldIsAll = true;
    // In memory with `held` not all: get() has answered without the file's records, so what the run
    // writes may stand on values the file never gave it.
    bool answeredUnread = false;
    // The file holds records this run never read, or is no file at all: nothing is saved into it.
    bool gaveUp = false;
    // The last attempt to save (or to open the file again) failed; the next waits `untilRetry`
    // settles unless something new is written meanwhile.
    bool failed = false;
    bool wroteSinceFailure = false;
    int untilRetry = 0;
    int retryGap = kFirstRetryGap;
    // A failed save was logged, and no save has worked since.
    bool saveFailing = false;
    std::string lastFailure;
    std::uint64_t attempts = 0;
};

SqliteRecords::SqliteRecords(std::string path, Log& log)
    : path_(std::move(path)), log_(log), db_(std::make_unique<Db>()) {
    prepareFile();
    const auto failure = db_->file.open(path_, Way::shared, kOutsideFramesBusyMs);
    if (!failure) {
        sqlite3_busy_timeout(db_->file.handle, 0);
        return;
    }
    if (failure->damage) moveAside(failure->why);
    else keepInMemory(failure->why, failure->heldElsewhere, failure->notAFile);
}

SqliteRecords::~SqliteRecords() {
    try {
        saveBeforeClose();
    } catch (const std::exception& e) {
        log_.line(std::string("records: the last save failed: ") + e.what());
    }
}

void SqliteRecords::prepareFile() {
    if (path_ == kInMemory) return;
    std::error_code ec;
    const std::filesystem::path file(path_);
    if (file.has_parent_path()) makePrivateFolders(file.parent_path(), ec);
    // A new store is this user's alone; SQLite gives its log and index the same permissions.
    const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) close(fd);
}

std::string SqliteRecords::explained(const std::string& why, bool wasRead) const {
    if (diskIsFull(path_)) return "the disk is full";
    if (!wasRead) return why;
    if (diskIsReadOnly(path_)) return "the disk is read-only";
    // What SQLite said of the attempt to open it for writing; that it could be read is said apart.
    constexpr std::string_view kReadFailure = "cannot read: ";
    return why.starts_with(kReadFailure) ? why.substr(kReadFailure.size()) : why;
}

void SqliteRecords::moveAside(const std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Moved with its log and index, so a stale log is never replayed into the new store.
    const std::string aside = path_ + ".damaged-" + utcStamp();
    std::string target = aside;
    for (int n = 2; fs::exists(target, ec) && n < 100; ++n) target = aside + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
        db_->heldIsAll = false;
        log_.line("records: " + path_ + " is unusable (" + why + ") and could not be moved aside (" + ec.message() +
                  "); this run keeps its records in memory");
        return;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, target + suffix, ignored);
    }
    prepareFile();
    if (const auto again = db_->file.open(path_, Way::shared, kOutsideFramesBusyMs)) {
        log_.line("records: " + path_ + " was damaged (" + why + "), moved to " + target +
                  "; a new store could not be made (" + again->why + "); this run keeps its records in memory");
        return;
    }
    sqlite3_busy_timeout(db_->file.handle, 0);
    log_.line("records: " + path_ + " was damaged (" + why + "), moved to " + target + "; starting empty");
}

void SqliteRecords::keepInMemory(const std::string& why, bool heldElsewhere, bool notAFile) {
    Db& db = *db_;
    if (notAFile) {
        // Nothing SQLite could use ever stands there in this run: no promise of saving.
        db.gaveUp = true;
        db.heldIsAll = false;
        log_.line("records: " + why + "; this run keeps its records in memory and does not save them");
        return;
    }
    // What the file holds is read without the shared memory a full disk cannot make; else, with
    // its log when it has one, from a private copy; else as a file that cannot change, as on a
    // read-only disk, which leaves out a log. A file another program has locked may be half
    // written, so it is not read around the lock: the open is tried again as the run goes on.
    bool read = false;
    if (!heldElsewhere) {
        const auto take = [&](std::optional<RecordMap> all) {
            if (all) db.held = std::move(*all);
            read = all.has_value();
        };
        {
            Connection reader;
            if (!reader.open(path_, Way::alone, kOutsideFramesBusyMs)) take(reader.readAll());
        }
        const bool withLog = !read && hasLog(path_);
        if (withLog) take(readCopyWithLog(path_));
        if (!read) {
            Connection reader;
            if (!reader.open(path_, Way::frozen, kOutsideFramesBusyMs)) take(reader.readAll());
            // Read without its log: older than what was last saved, so it must not be saved over.
            if (withLog) read = false;
        }
    }
    db.heldIsAll = read || absent(path_);
    db.failed = true;
    db.untilRetry = kFirstRetryGap;
    if (read) {
        // The saved progress is there to play on: the line says so, not that it could not be read.
        log_.line("records: " + path_ + " can be read but not written (" + explained(why, true) +
                  "); the saved progress is used, and this run keeps its changes in memory, saving them when it can");
        return;
    }
    log_.line("records: " + path_ + " cannot be used (" + explained(why, false) +
              "); the file is left untouched and this run keeps its records in memory, " +
              (db.heldIsAll || heldElsewhere ? "saving them when it can"
                                                     : "without saving them over the ones it could not read"));
}

bool SqliteRecords::reopen() {
    Db& db = *db_;
    if (db.gaveUp) return false;
    prepareFile();
    // No wait for a lock here: this runs while a frame settles.
    if (const auto failure = db.file.open(path_, Way::shared, 0)) {
        db.lastFailure = failure->why;
        return false;
    }
    if (!db.heldIsAll) {
        bool any = false;
        db.file.each("SELECT 1 FROM records LIMIT 1", [&](sqlite3_stmt*) { any = true; });
        if (any && db.answeredUnread) {
            db.file.close();
            db.gaveUp = true;
            log_.line("records: " + path_ + " can be used again, but it holds records this run could not read; " +
                      "they are kept, and this run's records are not saved");
            return false;
        }
        // Nothing was read yet: from now on the run reads the file itself.
    }
    db.held.clear();
    db.heldIsAll = true;
    log_.line("records: " + path_ + " can be used again; this run's records are saved to it");
    return true;
}

std::optional<std::string> SqliteRecords::get(std::string_view name, std::string_view property) {
    try {
        const std::pair key{std::string(name), std::string(property)};
        if (auto it = db_->pending.find(key); it != db_->pending.end()) return it->second;
        sqlite3_stmt* stmt = db_->file.select;
        if (!stmt) {
            if (!db_->heldIsAll) db_->answeredUnread = true;
            if (auto it = db_->held.find(key); it != db_->held.end()) return it->second;
            return std::nullopt;
        }
        std::optional<std::string> out;
        int rc = bindText(stmt, 1, name);
        if (rc == SQLITE_OK) rc = bindText(stmt, 2, property);
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
            out = columnText(stmt, 0);
        } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            log_.line("records: reading " + std::string(name) + " " + std::string(property) + " from " + path_ +
                      " failed (" + db_->file.error() + ")");
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return out;
    } catch (const std::exception& e) {
        log_.line(std::string("records: reading failed: ") + e.what());
        return std::nullopt;
    }
}

void SqliteRecords::set(std::string_view name, std::string_view property, std::string_view value) {
    try {
        db_->pending.insert_or_assign(std::pair{std::string(name), std::string(property)}, std::string(value));
        db_->wroteSinceFailure = true;
    } catch (const std::exception& e) {
        log_.line(std::string("records: a write was lost: ") + e.what());
    }
}

bool SqliteRecords::attempt() {
    Db& db = *db_;
    // In memory since the run began: quietly, until the file can be used again.
    if (!db.file.upsert && !reopen()) return false;
    if (db.pending.empty()) return true;
    bool ok = db.file.exec("BEGIN IMMEDIATE");
    for (auto it = db.pending.begin(); ok && it != db.pending.end(); ++it) {
        sqlite3_stmt* stmt = db.file.upsert;
        ok = bindText(stmt, 1, it->first.first) == SQLITE_OK && bindText(stmt, 2, it->first.second) == SQLITE_OK &&
             bindText(stmt, 3, it->second) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok) ok = db.file.exec("COMMIT");
    if (ok) {
        db.pending.clear();
        db.saveFailing = false;
        return true;
    }
    db.lastFailure = explained(db.file.error(), false);
    if (!sqlite3_get_autocommit(db.file.handle)) db.file.exec("ROLLBACK");
    // One line for a run of failures, not one for each save in it.
    if (!db.saveFailing)
        log_.line("records: saving " + std::to_string(db.pending.size()) + " writes to " + path_ + " failed (" +
                  db.lastFailure + "); they are kept, and saving is tried again");
    db.saveFailing = true;
    return false;
}

void SqliteRecords::tryNow() {
    Db& db = *db_;
    bool ok = false;
    ++db.attempts;
    try {
        ok = attempt();
    } catch (const std::exception& e) {
        log_.line(std::string("records: saving failed: ") + e.what());
    }
    db.wroteSinceFailure = false;
    db.failed = !ok;
    if (ok) {
        db.retryGap = kFirstRetryGap;
        return;
    }
    db.untilRetry = db.retryGap;
    db.retryGap = std::min(db.retryGap * 2, kLongestRetryGap);
}

std::uint64_t SqliteRecords::saveAttempts() const { return db_->attempts; }

void SqliteRecords::commit() {
    if (!db_->pending.empty()) tryNow();
}

void SqliteRecords::commitNewWrites() {
    Db& db = *db_;
    if (db.gaveUp) return;
    // Kept in memory, the open is tried again even with nothing to save, so the file is read
    // before the run first asks for its records.
    if (db.pending.empty() && db.file.upsert) return;
    if (db.failed && !db.wroteSinceFailure && --db.untilRetry > 0) return;
    tryNow();
}

void SqliteRecords::saveBeforeClose() {
    Db& db = *db_;
    if (db.pending.empty()) return;
    if (!db.gaveUp) {
        // After the last frame a lock held elsewhere may be waited for a little.
        if (db.file.handle) sqlite3_busy_timeout(db.file.handle, kOutsideFramesBusyMs);
        db.saveFailing = true;  // this attempt's failure has a line of its own, below
        tryNow();
    }
    if (db.pending.empty()) return;
    log_.line("records: " + std::to_string(db.pending.size()) + " writes of this run could not be saved to " + path_ +
              (db.lastFailure.empty() ? "" : " (" + db.lastFailure + ")") + " before the app closed; they are lost");
    db.pending.clear();
}

} // namespace qv
