// Kills a process in the middle of its saves, over and over: every commit is whole or absent.
// QV_KILL_ROUNDS=1000 runs a longer soak than the usual rounds.

#include "platform/records/sqlite_records.h"
#include "tests/platform/capture_log.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {
namespace {

constexpr int kRecords = 15;
constexpr int kRounds = 60;

int rounds() {
    const char* asked = std::getenv("QV_KILL_ROUNDS");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : kRounds;
}

std::string recordName(int i) { return "record" + std::to_string(i); }

struct QuietLog : Log {
    void line(const std::string&) override {}
};

// The child: saves all fifteen records with one generation number per commit, for ever. Down `report`
// it sends the generation it starts from once the store is open, then each generation whose commit
// has returned.
[[noreturn]] void saveLoop(const std::string& path, int report) {
    QuietLog quiet;
    SqliteRecords records(path, quiet);
    long generation = std::stol(records.get(recordName(0), "gameinfo").value_or("0"));
    if (write(report, &generation, sizeof generation) != sizeof generation) _exit(2);
    for (;;) {
        ++generation;
        for (int i = 0; i < kRecords; ++i) records.set(recordName(i), "gameinfo", std::to_string(generation));
        records.commit();
        if (write(report, &generation, sizeof generation) != sizeof generation) _exit(2);
    }
}

std::string integrity(const std::string& path) {
    sqlite3* db = nullptr;
    std::string out = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        out = "cannot check";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
}

TEST(RecordsKillTest, EveryKillLeavesTheLastSaveOrTheOneInFlightWholeInASoundFile) {
    TempFolder temp;
    const std::string path = temp.file("records.sqlite");
    std::mt19937 random(12345);
    long previous = 0;
    int committedRounds = 0;

    for (int round = 0, total = rounds(); round < total; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            saveLoop(path, pipeFds[1]);
        }
        close(pipeFds[1]);
        // Half the rounds wait for a first commit, so the generations surely move on; the kill then
        // lands a few milliseconds later, at a point no one chose.
        const bool waitForCommit = round % 2 == 1;
        long reported = -1;
        bool opened = read(pipeFds[0], &reported, sizeof reported) == sizeof reported;
        const long start = reported;
        if (opened && waitForCommit) opened = read(pipeFds[0], &reported, sizeof reported) == sizeof reported;
        if (opened && waitForCommit) ++committedRounds;
        usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child is gone, so the pipe ends after the last generation it reported.
        for (long next = 0; read(pipeFds[0], &next, sizeof next) == sizeof next;) reported = next;
        close(pipeFds[0]);
        ASSERT_TRUE(opened) << "the child could not open the store";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        ASSERT_EQ(start, previous) << "the child started from another generation than was left";

        ASSERT_EQ(integrity(path), "ok");
        CaptureLog log;
        SqliteRecords records(path, log);
        ASSERT_TRUE(log.lines.empty()) << log.lines.front();
        const auto first = records.get(recordName(0), "gameinfo");
        const long generation = first ? std::stol(*first) : 0;
        for (int i = 1; i < kRecords; ++i)
            ASSERT_EQ(records.get(recordName(i), "gameinfo"), first) << "generations mixed at " << recordName(i);
        // The last save that returned, or the one it was making when killed.
        ASSERT_TRUE(generation == reported || generation == reported + 1)
            << "holds generation " << generation << ", the last save returned " << reported;
        ASSERT_GE(generation, previous) << "a count went back";
        ASSERT_TRUE(log.lines.empty()) << log.lines.front();
        previous = generation;
    }
    EXPECT_GE(previous, committedRounds);
    EXPECT_GT(committedRounds, 0);
}

} // namespace
} // namespace qv::test
