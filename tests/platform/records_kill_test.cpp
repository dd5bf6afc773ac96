// Kills a process in the middle of its saves, over and over: every commit is whole or absent.

#include "platform/records/sqlite_records.h"
#include "tests/platform/capture_log.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {
namespace {

constexpr int kRecords = 15;
constexpr int kKills = 60;

std::string recordName(int i) { return "record" + std::to_string(i); }

struct QuietLog : Log {
    void line(const std::string&) override {}
};

// The child: saves all fifteen records with one generation number per commit, for ever. It writes a
// byte to `ready` once the store is open and another after its first commit.
[[noreturn]] void saveLoop(const std::string& path, int ready) {
    QuietLog quiet;
    SqliteRecords records(path, quiet);
    long generation = std::stol(records.get(recordName(0), "gameinfo").value_or("0"));
    const char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(2);
    for (bool first = true;; first = false) {
        ++generation;
        for (int i = 0; i < kRecords; ++i) records.set(recordName(i), "gameinfo", std::to_string(generation));
        records.commit();
        if (first && write(ready, &byte, 1) != 1) _exit(2);
    }
}

TEST(RecordsKillTest, EveryKillLeavesOneWholeGenerationAndASoundFile) {
    TempFolder temp;
    const std::string path = temp.file("records.sqlite");
    std::mt19937 random(12345);
    long previous = 0;
    int committedRounds = 0;

    for (int round = 0; round < kKills; ++round) {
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
        char byte = 0;
        bool opened = read(pipeFds[0], &byte, 1) == 1;
        if (opened && waitForCommit) opened = read(pipeFds[0], &byte, 1) == 1;
        if (opened && waitForCommit) ++committedRounds;
        usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(pipeFds[0]);
        ASSERT_TRUE(opened) << "the child could not open the store";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        CaptureLog log;
        SqliteRecords records(path, log);
        ASSERT_TRUE(log.lines.empty()) << log.lines.front();
        const auto first = records.get(recordName(0), "gameinfo");
        if (!first) {
            ASSERT_EQ(previous, 0) << "committed records vanished";
            for (int i = 1; i < kRecords; ++i) ASSERT_EQ(records.get(recordName(i), "gameinfo"), std::nullopt);
            ASSERT_TRUE(log.lines.empty()) << log.lines.front();
            continue;
        }
        for (int i = 1; i < kRecords; ++i)
            ASSERT_EQ(records.get(recordName(i), "gameinfo"), first) << "generations mixed at " << recordName(i);
        ASSERT_TRUE(log.lines.empty()) << log.lines.front();
        const long generation = std::stol(*first);
        ASSERT_GE(generation, previous) << "a committed generation was lost";
        previous = generation;
    }
    EXPECT_GE(previous, committedRounds);
    EXPECT_GT(committedRounds, 0);
}

} // namespace
} // namespace qv::test
