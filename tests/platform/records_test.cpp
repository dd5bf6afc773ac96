#include "platform/records/sqlite_records.h"
#include "tests/platform/capture_log.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <random>
#include <regex>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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

TEST_F(RecordsTest, ReopenKeepsCommittedWritesAndLosesUncommittedOnes) {
    {
        SqliteRecords r(path, log);
        r.set("mySavedlevel", "gameinfo", "4");
        r.commit();
        r.set("mySavedlevel", "gameinfo", "5");
        r.set("mySavedZone", "gameinfo", "2");
        EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::optional<std::string>("5"));
    }
    SqliteRecords r(path, log);
    EXPECT_EQ(r.get("mySavedlevel", "gameinfo"), std::optional<std::string>("4"));
    EXPECT_EQ(r.get("mySavedZone", "gameinfo"), std::nullopt);
}

TEST_F(RecordsTest, MakesAMissingParentFolder) {
    const std::string nested = (temp.path() / "a" / "b" / "records.sqlite").string();
    {
        SqliteRecords r(nested, log);
        r.set("x", "gameinfo", "1");
        r.commit();
    }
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

TEST_F(RecordsTest, WritesWhoseCommitFailedWaitForTheNextWriteWhenTheFrameSettles) {
    SqliteRecords r(path, log);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    r.set("a", "gameinfo", "1");
    r.commitNewWrites();
    ASSERT_EQ(log.lines.size(), 1u);
    // Frames settle on and on while the lock is held: no new attempt, no new line.
    for (int frame = 0; frame < 24; ++frame) r.commitNewWrites();
    EXPECT_EQ(log.lines.size(), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    r.commitNewWrites();  // still nothing new written
    EXPECT_EQ(SqliteRecords(path, log).get("a", "gameinfo"), std::nullopt);
    r.set("b", "gameinfo", "2");
    r.commitNewWrites();  // a new write: everything kept goes out with it
    SqliteRecords reopened(path, log);
    EXPECT_EQ(reopened.get("a", "gameinfo"), std::optional<std::string>("1"));
    EXPECT_EQ(reopened.get("b", "gameinfo"), std::optional<std::string>("2"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// A real store with enough records to span many pages, then cut in half.
std::string truncatedDatabase(const std::string& scratch) {
    CaptureLog quiet;
    {
        SqliteRecords r(scratch, quiet);
        for (int i = 0; i < 2000; ++i) r.set("record" + std::to_string(i), "gameinfo", std::string(100, 'v'));
        r.commit();
    }
    const std::string whole = readFile(scratch);
    return whole.substr(0, whole.size() / 2);
}

std::string randomBytes(std::size_t n) {
    std::mt19937 random(99);
    std::string out(n, '\0');
    for (auto& c : out) c = static_cast<char>(random());
    return out;
}

TEST_F(RecordsTest, ADamagedFileIsMovedAsideWithOneLogLineAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"random bytes", randomBytes(8192)},
        {"a truncated database", truncatedDatabase(temp.file("scratch.sqlite"))},
        {"zeros", std::string(4096, '\0')},
        {"a text file", "mySavedlevel=4\nmySavedZone=2\n"},
    };
    const std::regex asideName(R"(records\.sqlite\.damaged-\d{8}T\d{6}Z(-\d+)?)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string file = folder.file("records.sqlite");
        writeFile(file, c.bytes);
        CaptureLog caught;
        {
            SqliteRecords r(file, caught);
            ASSERT_EQ(caught.lines.size(), 1u);
            const auto aside = damagedBeside(file);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(std::regex_match(aside[0].filename().string(), asideName)) << aside[0];
            EXPECT_EQ(readFile(aside[0]), c.bytes) << "moved aside as it was";
            EXPECT_NE(caught.lines[0].find(aside[0].string()), std::string::npos) << caught.lines[0];

            EXPECT_EQ(r.get("record1", "gameinfo"), std::nullopt);
            r.set("mySavedlevel", "gameinfo", "2");
            r.commit();
        }
        SqliteRecords again(file, caught);
        EXPECT_EQ(again.get("mySavedlevel", "gameinfo"), std::optional<std::string>("2"));
        EXPECT_EQ(caught.lines.size(), 1u) << "the new store is sound";
    }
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
