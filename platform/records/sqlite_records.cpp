#include "platform/records/sqlite_records.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <utility>

namespace qv {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records ("
    " name TEXT NOT NULL, property TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (name, property)) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM records WHERE name = ?1 AND property = ?2";
constexpr const char* kUpsert =
    "INSERT INTO records (name, property, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (name, property) DO UPDATE SET value = excluded.value";

// sqlite3_bind_text takes a null pointer as SQL NULL; an empty view must still bind as "".
int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

} // namespace

struct SqliteRecords::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    // Writes not yet committed; get() sees them first.
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> pending;
    // The last commit failed and nothing was written since (see commitNewWrites).
    bool failedSinceLastWrite = false;

    ~Db() { close(); }

    void close() {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_close_v2(handle);
        select = upsert = nullptr;
        handle = nullptr;
    }

    std::string error() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }

    bool exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // The single text a pragma answers with, or nothing when it fails.
    std::optional<std::string> pragma(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::optional<std::string> out;
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out = text ? text : "";
        }
        sqlite3_finalize(stmt);
        return out;
    }

    struct Failure {
        std::string why;
        bool damage = true; // false: the file may be sound but is held by another program
    };

    // Opens and checks the file; on failure says why, with the handle closed again.
    std::optional<Failure> open(const std::string& path) {
        std::optional<Failure> failure;
        const auto fail = [&](std::string why) {
            const int code = handle ? sqlite3_errcode(handle) & 0xff : SQLITE_NOMEM;
            failure = Failure{std::move(why) + ": " + error(), code != SQLITE_BUSY && code != SQLITE_LOCKED};
        };
        if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            fail("cannot open");
        } else {
            sqlite3_busy_timeout(handle, 500);
            if (const auto check = pragma("PRAGMA quick_check"); !check) {
                fail("cannot read");
            } else if (*check != "ok") {
                failure = Failure{"check failed: " + *check};
            } else {
                // A file system without shared memory keeps the rollback journal; synchronous=FULL
                // still makes each commit durable there.
                pragma("PRAGMA journal_mode=WAL");
                if (!exec("PRAGMA synchronous=FULL") || !exec(kSchema))
                    fail("cannot set up the table");
                else if (sqlite3_prepare_v2(handle, kSelect, -1, &select, nullptr) != SQLITE_OK ||
                         sqlite3_prepare_v2(handle, kUpsert, -1, &upsert, nullptr) != SQLITE_OK)
                    fail("cannot prepare");
            }
        }
        if (failure) close();
        return failure;
    }
};

SqliteRecords::SqliteRecords(std::string path, Log& log)
    : path_(std::move(path)), log_(log), db_(std::make_unique<Db>()) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file(path_);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    const auto failure = db_->open(path_);
    if (!failure) return;
    if (!failure->damage) {
        log_.line("records: " + path_ + " is in use elsewhere (" + failure->why + "); records are kept in memory only");
        return;
    }

    // Move the file aside with its log and index, so a stale log is never replayed into the new store.
    const std::string aside = path_ + ".damaged-" + utcStamp();
    std::string target = aside;
    for (int n = 2; fs::exists(target, ec) && n < 100; ++n) target = aside + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        log_.line("records: " + path_ + " is unusable (" + failure->why + ") and could not be moved aside (" +
                  ec.message() + "); records are kept in memory only");
        return;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, target + suffix, ignored);
    }
    if (const auto again = db_->open(path_)) {
        log_.line("records: " + path_ + " was damaged (" + failure->why + "), moved to " + target +
                  "; a new store could not be made (" + again->why + "); records are kept in memory only");
        return;
    }
    log_.line("records: " + path_ + " was damaged (" + failure->why + "), moved to " + target + "; starting empty");
}

SqliteRecords::~SqliteRecords() = default;

std::optional<std::string> SqliteRecords::get(std::string_view name, std::string_view property) {
    try {
        if (auto it = db_->pending.find(std::pair{std::string(name), std::string(property)});
            it != db_->pending.end())
            return it->second;
        sqlite3_stmt* stmt = db_->select;
        if (!stmt) return std::nullopt;
        std::optional<std::string> out;
        int rc = bindText(stmt, 1, name);
        if (rc == SQLITE_OK) rc = bindText(stmt, 2, property);
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            log_.line("records: reading " + std::string(name) + " " + std::string(property) + " from " + path_ +
                      " failed (" + db_->error() + ")");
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
        db_->failedSinceLastWrite = false;
    } catch (const std::exception& e) {
        log_.line(std::string("records: a write was lost: ") + e.what());
    }
}

void SqliteRecords::commit() {
    Db& db = *db_;
    if (db.pending.empty()) return;
    db.failedSinceLastWrite = true;  // until the transaction below succeeds
    try {
        if (!db.upsert) {
            log_.line("records: " + std::to_string(db.pending.size()) + " writes not saved: no store at " + path_);
            return;
        }
        bool ok = db.exec("BEGIN IMMEDIATE");
        for (auto it = db.pending.begin(); ok && it != db.pending.end(); ++it) {
            sqlite3_stmt* stmt = db.upsert;
            ok = bindText(stmt, 1, it->first.first) == SQLITE_OK && bindText(stmt, 2, it->first.second) == SQLITE_OK &&
                 bindText(stmt, 3, it->second) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_DONE;
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
        if (ok) ok = db.exec("COMMIT");
        if (ok) {
            db.pending.clear();
            db.failedSinceLastWrite = false;
            return;
        }
        const std::string why = db.error();
        if (!sqlite3_get_autocommit(db.handle)) db.exec("ROLLBACK");
        log_.line("records: saving " + std::to_string(db.pending.size()) + " writes to " + path_ + " failed (" + why +
                  "); they are kept for the next save");
    } catch (const std::exception& e) {
        log_.line(std::string("records: saving failed: ") + e.what());
    }
}

void SqliteRecords::commitNewWrites() {
    if (!db_->failedSinceLastWrite) commit();
}

} // namespace qv
