#include "platform/records/sqlite_records.h"
#include "tests/platform/capture_log.h"
#include "tests/platform/faulty_vfs.h"
#include "tests/platform/small_disk.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Files beside the store whose names mark them as moved aside.
std::vector<fs::path> damagedBeside(const std::string& store) {
    std::vector<fs::path> out;
    const std::string prefix = fs::path(store).filename().string() + ".damaged-";
    for (const auto& e : fs::directory_iterator(fs::path(store).parent_path()))
        if (e.path().filename().string().rfind(prefix, 0) == 0 && !e.path().string().ends_with("-wal") &&
            !e.path().string().ends_with("-shm"))
            out.push_back(e.path());
    return out;
}

class RecordsTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::string path = temp.file("records.sqlite");
    CaptureLog log;
    CaptureLog log_;  // for a second look at the file, apart from the store under test
};

TEST_F(RecordsTest, AbsentEmptyAndValueStayDistinctBeforeAndAfterCommitAndReopen) {
    const std::string tricky = "it's \"quoted\"; DROP TABLE records; --";
    const auto check = [&](SqliteRecords& r) {
        EXPECT_EQ(r.get("never", "gameinfo"), std::nullopt);
        EXPECT_EQ(r.get("empty", "gameinfo"), std::optional<std::string>(""));
        EXPECT_EQ(r.get("full", "gameinfo"), std::optional<std::string>("17"));
        EXPECT_EQ(r.get("full", "other"), std::nullopt) << "the property is part of the key";
        EXPECT_EQ(r.get(tricky, "gameinfo"), std::optional<std::string>(tricky));
    };
    {
        SqliteRecords r(path, log);
        r.set("empty", "gameinfo", std::string_view{});
        r.set("full", "gameinfo", "3");
        r.set("full", "gameinfo", "17"); // the later write wins
        r.set(tricky, "gameinfo", tricky);
        check(r); // buffered writes are seen at once
        r.commit();
        check(r);
    }
    SqliteRecords reopened(path, log);
    check(reopened);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(RecordsTest, ReopenKeepsCommittedWritesAndClosingSavesTheUncommittedOnes) {
    {
        SqliteRecords r(path, log);
        r.set("mySavedlevel", "gameinfo", "4");
        r.commit();
        r.set("mySavedlevel", "gameinfo", "5");
        r.set("mySavedZone", "gameinfo", "2");
        EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::optional<std::string>("5"));
    }
    SqliteRecords r(path, log);
    EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::optional<std::string>("5"));
    EXPECT_EQ(r.get("mySavedZone", "gameinfo"), std::optional<std::string>("2"));
    EXPECT_TRUE(log.lines.empty());
}

// Under any umask, another local user can neither read the records nor plant a file in their folders.
TEST_F(RecordsTest, MakesAMissingParentFolderAndEverythingInItForThisUserAlone) {
    const std::string nested = (temp.path() / "a" / "b" / "records.sqlite").string();
    const mode_t umaskBefore = umask(0);
    {
        SqliteRecords r(nested, log);
        r.set("x", "gameinfo", "1");
        r.commit();
        const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
        EXPECT_EQ(mode(temp.path() / "a"), fs::perms::owner_all);
        EXPECT_EQ(mode(temp.path() / "a" / "b"), fs::perms::owner_all);
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(mode(nested + suffix), fs::perms::owner_read | fs::perms::owner_write) << suffix;
    }
    umask(umaskBefore);
    SqliteRecords r(nested, log);
    EXPECT_EQ(r.get("x", "gameinfo"), std::optional<std::string>("1"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(RecordsTest, AFailedCommitLogsOnceAndKeepsTheWritesForTheNextCommit) {
    SqliteRecords r(path, log);
    r.set("a", "gameinfo", "1");
    r.commit();

    // Another connection holds the write lock, so the commit cannot get it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    r.set("a", "gameinfo", "2");
    r.set("b", "gameinfo", "");
    EXPECT_NO_THROW(r.commit());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(r.get("a", "gameinfo"), std::optional<std::string>("2"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    r.commit();
    EXPECT_EQ(log.lines.size(), 1u);
    SqliteRecords reopened(path, log);
    EXPECT_EQ(reopened.get("a", "gameinfo"), std::optional<std::string>("2"));
    EXPECT_EQ(reopened.get("b", "gameinfo"), std::optional<std::string>(""));
}

// The write lock held by another program: each save tries without waiting (no sleep at all), is
// tried again as frames settle, further and further apart, and lands once the lock goes, with no
// new write to carry it.
TEST_F(RecordsTest, AFailedSaveIsTriedAgainAsFramesSettleWithoutEverWaitingForTheLock) {
    FaultyVfs vfs;
    SqliteRecords r(path, log);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto sleepsBefore = vfs.sleeps();
    r.set("a", "gameinfo", "1");
    r.commitNewWrites();
    ASSERT_EQ(log.lines.size(), 1u);
    const auto attemptsAtFirst = r.saveAttempts();
    constexpr int kSettles = 400;
    for (int frame = 0; frame < kSettles; ++frame) r.commitNewWrites();
    const auto retries = r.saveAttempts() - attemptsAtFirst;
    EXPECT_GE(retries, 5u) << "tried again without a new write";
    EXPECT_LE(retries, 15u) << "backing off, not once a frame";
    EXPECT_EQ(vfs.sleeps(), sleepsBefore) << "never waits for the lock inside a frame";
    EXPECT_EQ(log.lines.size(), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    for (int frame = 0; frame < 64 && SqliteRecords(path, log).get("a", "gameinfo") == std::nullopt; ++frame)
        r.commitNewWrites();
    EXPECT_EQ(SqliteRecords(path, log).get("a", "gameinfo"), std::optional<std::string>("1"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// The last attempt as the store closes: it lands when it can, and says in one line what was lost
// when it cannot.
TEST_F(RecordsTest, TheLastAttemptOnCloseSavesWhatFailedBeforeOrSaysWhatIsLost) {
    for (const bool freedBeforeClose : {true, false}) {
        SCOPED_TRACE(freedBeforeClose);
        TempFolder folder;
        const std::string file = folder.file("records.sqlite");
        CaptureLog caught;
        sqlite3* other = nullptr;
        {
            SqliteRecords r(file, caught);
            ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            r.set("myAnimalCount", "gameinfo", "4");
            r.commit();
            ASSERT_EQ(caught.lines.size(), 1u);
            if (freedBeforeClose) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        if (freedBeforeClose) {
            EXPECT_EQ(caught.lines.size(), 1u);
        } else {
            ASSERT_EQ(caught.lines.size(), 2u);
            EXPECT_NE(caught.lines[1].find("1 writes of this run could not be saved"), std::string::npos)
                << caught.lines[1];
            EXPECT_NE(caught.lines[1].find(file), std::string::npos) << caught.lines[1];
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close(other);
        EXPECT_EQ(SqliteRecords(file, caught).get("myAnimalCount", "gameinfo"),
                  freedBeforeClose ? std::optional<std::string>("4") : std::nullopt);
    }
}

constexpr int kPadding = 2000;  // enough records to span many pages

// A real store holding a saved level and enough other records to span many pages.
std::string realStore(const std::string& file) {
    CaptureLog quiet;
    {
        SqliteRecords r(file, quiet);
        r.set("mySavedlevel", "gameinfo", "7");
        for (int i = 0; i < kPadding; ++i) r.set("record" + std::to_string(i), "gameinfo", std::string(100, 'v'));
        r.commit();
    }
    return readFile(file);
}

std::string randomBytes(std::size_t n) {
    std::mt19937 random(99);
    std::string out(n, '\0');
    for (auto& c : out) c = static_cast<char>(random());
    return out;
}

void exec(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Whatever a case holds while the store opens (a lock, a fault); let go of when the case ends.
using Held = std::shared_ptr<void>;

// Another connection with the file locked for itself alone, readers too.
Held exclusiveLock(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                               " UPDATE records SET value = value WHERE name = 'mySavedlevel'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    return Held(db, [](void* p) { sqlite3_close(static_cast<sqlite3*>(p)); });
}

Held vfsFault(FaultyVfs::Fault fault) {
    auto vfs = std::make_shared<FaultyVfs>();
    vfs->set(fault);
    return vfs;
}

// A copy that saved `level` and ended before it closed the store: the save is only in the
// write-ahead log.
void savedThenKilled(const std::string& file, const char* level) {
    const pid_t child = fork();
    if (child == 0) {
        CaptureLog quiet;
        SqliteRecords r(file, quiet);
        r.set("mySavedlevel", "gameinfo", level);
        r.commit();
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(fs::exists(file + "-wal"));
}

TEST_F(RecordsTest, OnlyADamagedFileIsMovedAsideAndEveryOtherFaultKeepsItAndRunsInMemory) {
    struct Case {
        const char* what;
        // Makes the file (or what stands at its path); gives what is held while the store opens.
        std::function<Held(const std::string& file)> make;
        bool movedAside;
        bool oldRecordsSeen;  // the store, kept, still reads the level the file holds
        const char* logSays;
    };
    const auto bytes = [](std::string content) {
        return [content](const std::string& file) {
            writeFile(file, content);
            return Held();
        };
    };
    // A real store, met with a fault of its file system.
    const auto storeWith = [](FaultyVfs::Fault fault) {
        return [fault](const std::string& file) {
            realStore(file);
            return vfsFault(fault);
        };
    };
    const std::vector<Case> cases = {
        {"random bytes", bytes(randomBytes(8192)), true, false, "damaged"},
        {"a truncated database",
         [](const std::string& file) {
             const std::string whole = realStore(file);
             writeFile(file, whole.substr(0, whole.size() / 2));
             return Held();
         },
         true, false, "damaged"},
        {"zeros", bytes(std::string(4096, '\0')), true, false, "damaged"},
        {"a text file", bytes("mySavedlevel=4\nmySavedZone=2\n"), true, false, "damaged"},
        {"a real store with one page overwritten",
         [](const std::string& file) {
             std::string whole = realStore(file);
             constexpr std::size_t kPage = 4096;
             whole.replace(5 * kPage, kPage, randomBytes(kPage));
             writeFile(file, whole);
             return Held();
         },
         true, false, "damaged"},
        // SQLite's check answers with rows naming the problem ("Page N is never used"), not an error.
        {"a real store whose header counts one page more, a blank page appended",
         [](const std::string& file) {
             std::string whole = realStore(file);
             constexpr std::size_t kPage = 4096, kPageCount = 28;
             const auto pages = static_cast<std::uint32_t>(whole.size() / kPage + 1);
             for (int i = 0; i < 4; ++i) whole[kPageCount + i] = static_cast<char>(pages >> (24 - 8 * i));
             writeFile(file, whole + std::string(kPage, '\0'));
             return Held();
         },
         true, false, "check failed"},
        {"a database of one table of another program's",
         [](const std::string& file) {
             exec(file, "CREATE TABLE settings (key TEXT, value TEXT); INSERT INTO settings VALUES ('mySavedlevel', '7')");
             return Held();
         },
         true, false, "holds no records table"},
        {"a records table of another shape",
         [](const std::string& file) {
             exec(file, "CREATE TABLE records (name TEXT, value TEXT); INSERT INTO records VALUES ('mySavedlevel', '7')");
             return Held();
         },
         true, false, "damaged"},
        {"a store another connection holds for itself",
         [](const std::string& file) {
             realStore(file);
             return exclusiveLock(file);
         },
         false, false, "in memory"},
        {"a store on a full disk", storeWith(FaultyVfs::Fault::full), false, true, "in memory"},
        {"a store on a full disk, its last save still only in its log",
         [](const std::string& file) {
             savedThenKilled(file, "7");
             return vfsFault(FaultyVfs::Fault::full);
         },
         false, true, "in memory"},
        {"a store on a read-only disk", storeWith(FaultyVfs::Fault::readOnly), false, true, "in memory"},
        {"a store in a file it may not write", storeWith(FaultyVfs::Fault::readOnlyFile), false, true, "in memory"},
        {"a FIFO where the file should be",
         [](const std::string& file) {
             EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
             return Held();
         },
         false, false, "in memory"},
        {"a folder where the file should be",
         [](const std::string& file) {
             fs::create_directory(file);
             return Held();
         },
         false, false, "in memory"},
    };
    const std::regex asideName(R"(records\.sqlite\.damaged-\d{8}T\d{6}Z(-\d+)?)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string file = folder.file("records.sqlite");
        Held held = c.make(file);
        const std::string before = fs::is_regular_file(file) ? readFile(file) : "";
        CaptureLog caught;
        {
            SqliteRecords r(file, caught);
            ASSERT_EQ(caught.lines.size(), 1u) << ::testing::PrintToString(caught.lines);
            EXPECT_NE(caught.lines[0].find(c.logSays), std::string::npos) << caught.lines[0];
            EXPECT_NE(caught.lines[0].find(file), std::string::npos) << caught.lines[0];
            if (c.oldRecordsSeen) {
                // Says what is true: the saved progress was read.
                EXPECT_NE(caught.lines[0].find("can be read but not written"), std::string::npos) << caught.lines[0];
                EXPECT_EQ(caught.lines[0].find("cannot read"), std::string::npos) << caught.lines[0];
            }
            const auto aside = damagedBeside(file);
            if (c.movedAside) {
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_TRUE(std::regex_match(aside[0].filename().string(), asideName)) << aside[0];
                EXPECT_TRUE(readFile(aside[0]) == before) << "moved aside as it was";
                EXPECT_NE(caught.lines[0].find(aside[0].string()), std::string::npos) << caught.lines[0];
            } else {
                EXPECT_TRUE(aside.empty());
            }
            EXPECT_EQ(r.get("mySavedlevel", "gameinfo"),
                      c.oldRecordsSeen ? std::optional<std::string>("7") : std::nullopt);
            // Usable either way: what is written is read back in this run.
            r.set("mySavedZone", "gameinfo", "2");
            r.commit();
            EXPECT_EQ(r.get("mySavedZone", "gameinfo"), std::optional<std::string>("2"));
            EXPECT_EQ(caught.lines.size(), 1u) << caught.lines.back();
            if (!c.movedAside && fs::is_regular_file(file)) {
                EXPECT_TRUE(readFile(file) == before) << "left untouched";
            }
        }
        held.reset();
        if (c.movedAside) {
            SqliteRecords again(file, caught);
            EXPECT_EQ(again.get("mySavedZone", "gameinfo"), std::optional<std::string>("2")) << "a fresh store";
            EXPECT_EQ(caught.lines.size(), 1u) << "the new store is sound";
        }
    }
}

// A store that cannot be used when the run begins: its records are read and kept in memory, and what
// the run writes reaches the file once the fault is gone; nothing goes back.
void faultAtStartThenLifted(const std::string& file, const std::function<void()>& fault,
                            const std::function<void()>& lift) {
    realStore(file);
    fault();
    CaptureLog log;
    {
        SqliteRecords r(file, log);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("in memory"), std::string::npos) << log.lines[0];
        EXPECT_TRUE(damagedBeside(file).empty());
        EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::optional<std::string>("7"));
        EXPECT_EQ(r.get("record3", "gameinfo"), std::optional<std::string>(std::string(100, 'v')));

        r.set("mySavedlevel", "gameinfo", "8");
        r.commitNewWrites();
        EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::optional<std::string>("8"));
        EXPECT_EQ(log.lines.size(), 1u) << "no line for each save that cannot be made";
        lift();
        r.set("mySavedZone", "gameinfo", "2");
        r.commitNewWrites();
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_NE(log.lines[1].find("used again"), std::string::npos) << log.lines[1];
        r.set("mySavedlevel", "gameinfo", "9");
        r.commitNewWrites();
    }
    SqliteRecords again(file, log);
    EXPECT_EQ(again.get("mySavedlevel", "gameinfo"), std::optional<std::string>("9"));
    EXPECT_EQ(again.get("mySavedZone", "gameinfo"), std::optional<std::string>("2"));
    EXPECT_EQ(again.get("record3", "gameinfo"), std::optional<std::string>(std::string(100, 'v'))) << "the old records stay";
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(RecordsTest, AFullOrReadOnlyDiskAtStartKeepsTheRecordsAndSavesThemWhenItCan) {
    for (const auto fault : {FaultyVfs::Fault::full, FaultyVfs::Fault::readOnly, FaultyVfs::Fault::readOnlyFile}) {
        SCOPED_TRACE(static_cast<int>(fault));
        TempFolder folder;
        FaultyVfs vfs;
        faultAtStartThenLifted(folder.file("records.sqlite"), [&] { vfs.set(fault); }, [&] { vfs.set(FaultyVfs::Fault::none); });
    }
}

TEST_F(RecordsTest, ARealFullOrReadOnlyDiskAtStartKeepsTheRecordsAndSavesThemWhenItCan) {
    struct Case {
        const char* what;
        std::function<void(SmallDisk&)> fault, lift;
    };
    const std::vector<Case> cases = {
        {"full", [](SmallDisk& d) { d.fill(); }, [](SmallDisk& d) { d.makeRoom(); }},
        {"read-only", [](SmallDisk& d) { d.readOnly(true); }, [](SmallDisk& d) { d.readOnly(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SmallDisk disk(2 << 20);
        if (!disk.mounted()) GTEST_SKIP() << disk.problem();
        faultAtStartThenLifted(disk.file("records.sqlite"), [&] { c.fault(disk); }, [&] { c.lift(disk); });
        if (c.what == std::string("full")) {
            // Said as it is, not as SQLite's "disk I/O error".
            disk.fill();
            CaptureLog caught;
            SqliteRecords r(disk.file("records.sqlite"), caught);
            ASSERT_EQ(caught.lines.size(), 1u);
            EXPECT_NE(caught.lines[0].find("(the disk is full)"), std::string::npos) << caught.lines[0];
            disk.makeRoom();
        }
    }
}

TEST_F(RecordsTest, ADiskThatFillsDuringTheRunLogsOnceAndSavesOnceThereIsRoomAgain) {
    SmallDisk disk(1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.problem();
    const std::string file = disk.file("records.sqlite");
    {
        SqliteRecords r(file, log);
        r.set("mySavedlevel", "gameinfo", "1");
        r.commit();
        disk.fill();
        // Each save writes more than the last, so none can find room in pages already there.
        for (int level = 2; level <= 5; ++level) {
            r.set("mySavedlevel", "gameinfo", std::to_string(level));
            r.set("padding" + std::to_string(level), "gameinfo", std::string(20000, 'p'));
            r.commitNewWrites();
        }
        ASSERT_EQ(log.lines.size(), 1u) << "one line for the whole run of failed saves";
        EXPECT_NE(log.lines[0].find("tried again"), std::string::npos) << log.lines[0];
        disk.makeRoom();
        r.set("mySavedZone", "gameinfo", "3");
        r.commitNewWrites();
    }
    SqliteRecords again(file, log);
    EXPECT_EQ(again.get("mySavedlevel", "gameinfo"), std::optional<std::string>("5"));
    EXPECT_EQ(again.get("mySavedZone", "gameinfo"), std::optional<std::string>("3"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// A lock held elsewhere when the run begins: nothing could be read, so the run's writes, made from
// the first values, must not land over the saved ones when the lock goes.
TEST_F(RecordsTest, ALockAtStartNeverLetsTheRunWriteOverRecordsItCouldNotRead) {
    const std::string before = realStore(path);
    Held lock = exclusiveLock(path);
    {
        SqliteRecords r(path, log);
        EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::nullopt);
        lock.reset();
        r.set("mySavedlevel", "gameinfo", "1");
        r.commit();
        EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::optional<std::string>("1"));
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_NE(log.lines[1].find("not saved"), std::string::npos) << log.lines[1];
        r.set("mySavedlevel", "gameinfo", "2");
        r.commit();
        EXPECT_EQ(log.lines.size(), 2u);
    }
    EXPECT_EQ(SqliteRecords(path, log).get("mySavedlevel", "gameinfo"), std::optional<std::string>("7"));
}

// A lock held at start that goes before the run first reads: the run reads the file then, and its
// saves land.
TEST_F(RecordsTest, ALockAtStartThatGoesBeforeTheFirstReadLosesNothing) {
    realStore(path);
    Held lock = exclusiveLock(path);
    {
        SqliteRecords r(path, log);
        lock.reset();
        for (int frame = 0; frame < 4; ++frame) r.commitNewWrites();  // the opening's frames
        EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::optional<std::string>("7"));
        r.set("mySavedlevel", "gameinfo", "8");
        r.commit();
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_NE(log.lines[1].find("used again"), std::string::npos) << log.lines[1];
    }
    EXPECT_EQ(SqliteRecords(path, log).get("mySavedlevel", "gameinfo"), std::optional<std::string>("8"));
}

// Whatever stands at the store's path or its journal's that is no regular file is refused before
// SQLite opens it: no hang on a FIFO, no promise of saves a device would swallow.
TEST_F(RecordsTest, WhatIsNoRegularFileIsRefusedBeforeItIsOpened) {
    struct Case {
        const char* what;
        const char* suffix;  // where it stands: the store, or its journal
        std::function<void(const std::string& at)> make;
    };
    const std::vector<Case> cases = {
        {"a FIFO as the store", "", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a FIFO as its journal", "-journal", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a link to /dev/null", "", [](const std::string& at) { fs::create_symlink("/dev/null", at); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string file = folder.file("records.sqlite");
        c.make(file + c.suffix);
        CaptureLog caught;
        {
            SqliteRecords r(file, caught);
            ASSERT_EQ(caught.lines.size(), 1u);
            EXPECT_NE(caught.lines[0].find(file + c.suffix + " is not a regular file"), std::string::npos)
                << caught.lines[0];
            EXPECT_NE(caught.lines[0].find("does not save"), std::string::npos) << caught.lines[0];
            r.set("mySavedZone", "gameinfo", "2");
            for (int frame = 0; frame < 100; ++frame) r.commitNewWrites();
            EXPECT_EQ(r.get("mySavedZone", "gameinfo"), std::optional<std::string>("2")) << "plays on in memory";
        }
        EXPECT_EQ(caught.lines.size(), 2u) << "and says at the end what was not saved";
        EXPECT_TRUE(!fs::is_regular_file(file) || fs::file_size(file) == 0) << "nothing written";
    }
    // A link to a regular file is a store like any other.
    const std::string real = temp.file("elsewhere.sqlite");
    realStore(real);
    fs::create_symlink(real, path);
    EXPECT_EQ(SqliteRecords(path, log).get("mySavedlevel", "gameinfo"), std::optional<std::string>("7"));
    EXPECT_TRUE(log.lines.empty());
}

// A later version may add a column; the records are still this store's.
TEST_F(RecordsTest, ARecordsTableWithAColumnMoreIsKeptAndUsed) {
    exec(path, "CREATE TABLE records (name TEXT NOT NULL, property TEXT NOT NULL, value TEXT NOT NULL,"
               " changed INTEGER DEFAULT 0, PRIMARY KEY (name, property)) WITHOUT ROWID;"
               " INSERT INTO records (name, property, value) VALUES ('myAnimalCount', 'gameinfo', '4')");
    {
        SqliteRecords r(path, log);
        EXPECT_EQ(r.get("myAnimalCount", "gameinfo"), std::optional<std::string>("4"));
        r.set("myAnimalCount", "gameinfo", "5");
        r.commit();
    }
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_TRUE(damagedBeside(path).empty());
    EXPECT_EQ(SqliteRecords(path, log).get("myAnimalCount", "gameinfo"), std::optional<std::string>("5"));
}

// A copy killed with its last save only in the log, then a read-only disk: the log is read too, or,
// where it cannot be, the older file is never saved over.
TEST_F(RecordsTest, AReadOnlyStartReadsTheLogAKilledCopyLeftOrNeverSavesOverIt) {
    const auto killedAfterSaving = [](const std::string& file) {
        realStore(file);
        savedThenKilled(file, "4");
    };
    {
        SCOPED_TRACE("a real read-only disk");
        SmallDisk disk(2 << 20);
        if (!disk.mounted()) GTEST_SKIP() << disk.problem();
        const std::string file = disk.file("records.sqlite");
        killedAfterSaving(file);
        disk.readOnly(true);
        CaptureLog caught;
        {
            SqliteRecords r(file, caught);
            EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::optional<std::string>("4"));
            disk.readOnly(false);
            r.set("mySavedZone", "gameinfo", "2");
            r.commit();
        }
        SqliteRecords again(file, caught);
        EXPECT_EQ(again.get("mySavedlevel", "gameinfo"), std::optional<std::string>("4"));
        EXPECT_EQ(again.get("mySavedZone", "gameinfo"), std::optional<std::string>("2"));
    }
    {
        SCOPED_TRACE("a read-only file system that lets no copy be read either");
        TempFolder folder;
        const std::string file = folder.file("records.sqlite");
        killedAfterSaving(file);
        CaptureLog caught;
        {
            FaultyVfs vfs;
            vfs.set(FaultyVfs::Fault::readOnly);
            SqliteRecords r(file, caught);
            ASSERT_EQ(caught.lines.size(), 1u);
            EXPECT_NE(caught.lines[0].find("without saving them over"), std::string::npos) << caught.lines[0];
            r.get("mySavedlevel", "gameinfo");
            vfs.set(FaultyVfs::Fault::none);
            r.set("mySavedlevel", "gameinfo", "3");
            r.commit();
        }
        EXPECT_EQ(SqliteRecords(file, caught).get("mySavedlevel", "gameinfo"), std::optional<std::string>("4"));
    }
}

// A copy killed with its last save in the log, then the file itself scrambled: the log goes aside
// with it, so the new store never replays frames of the old one.
TEST_F(RecordsTest, ADamagedStoreGoesAsideWithItsLogAndTheNewStoreNeverReplaysIt) {
    realStore(path);
    savedThenKilled(path, "4");
    const std::string wal = readFile(path + "-wal");
    ASSERT_FALSE(wal.empty());
    writeFile(path, randomBytes(fs::file_size(path)));
    {
        SqliteRecords r(path, log);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
        const auto aside = damagedBeside(path);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readFile(aside[0].string() + "-wal") == wal)
            << "the log moved aside with its file: " << wal.size() << " bytes, now " << readFile(aside[0].string() + "-wal").size() << " " << fs::exists(path + "-wal");
        EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::nullopt);
        EXPECT_EQ(r.get("record3", "gameinfo"), std::nullopt);
        r.set("mySavedZone", "gameinfo", "2");
        r.commit();
    }
    SqliteRecords again(path, log_);
    EXPECT_EQ(again.get("mySavedZone", "gameinfo"), std::optional<std::string>("2"));
    EXPECT_EQ(again.get("mySavedlevel", "gameinfo"), std::nullopt);
    EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

// Where the store keeps a rollback journal (a file system without shared memory, or a file another
// program holds open as it starts), a reader refuses the commit itself: the transaction it leaves
// open is rolled back, so the next save lands.
TEST_F(RecordsTest, ACommitRefusedWhileAnotherConnectionReadsIsRolledBackAndTheNextSaveLands) {
    exec(path, "CREATE TABLE records (name TEXT NOT NULL, property TEXT NOT NULL, value TEXT NOT NULL,"
               " PRIMARY KEY (name, property)) WITHOUT ROWID;"
               " INSERT INTO records VALUES ('mySavedlevel', 'gameinfo', '7')");
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM records", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SqliteRecords r(path, log);
        ASSERT_TRUE(log.lines.empty()) << log.lines.front();
        ASSERT_TRUE(fs::exists(path + "-wal") == false) << "the store kept its rollback journal";
        r.set("mySavedlevel", "gameinfo", "8");
        r.commit();
        ASSERT_EQ(log.lines.size(), 1u) << "the commit was not refused";
        EXPECT_NE(log.lines[0].find("failed"), std::string::npos) << log.lines[0];
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        r.set("mySavedZone", "gameinfo", "2");
        r.commit();
        EXPECT_EQ(SqliteRecords(path, log_).get("mySavedZone", "gameinfo"), std::optional<std::string>("2"))
            << "saved while the app runs";
    }
    sqlite3_close(reader);
    SqliteRecords again(path, log_);
    EXPECT_EQ(again.get("mySavedlevel", "gameinfo"), std::optional<std::string>("8"));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

TEST_F(RecordsTest, DamageTwiceInOneSecondKeepsBothFilesAside) {
    for (int round = 0; round < 2; ++round) {
        writeFile(path, "not a database, round " + std::to_string(round));
        SqliteRecords r(path, log);
    }
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(damagedBeside(path).size(), 2u);
}

} // namespace
} // namespace qv::test
