// The data folder's one owner: made when missing, refused to a second copy while the first lives,
// free again once it is killed; and a folder that cannot be used still leaves a run its records.

#include "platform/desktop/data_folder_claim.h"
#include "platform/desktop/raise_requests.h"
#include "platform/records/sqlite_records.h"
#include "tests/platform/capture_log.h"
#include "tests/platform/small_disk.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <functional>
#include <vector>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderClaimTest, TheFolderIsMadeWithItsParentsAndOwnedThroughALockFileNamingTheOwner) {
    TempFolder temp;
    const fs::path folder = temp.path() / "deep" / "share" / "quorvelle";
    const auto claim = DataFolderClaim::take(folder);
    EXPECT_FALSE(claim.anotherCopyOwnsIt());
    EXPECT_EQ(claim.message(), "");
    EXPECT_EQ(claim.recordsPath(), (folder / kRecordsFileName).string());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(readFile(folder / kLockFileName), std::to_string(getpid()) + "\n");
}

// Under umask 000 too: no other local user can plant anything in the folders the app makes.
TEST(DataFolderClaimTest, EveryFolderItMakesAndTheLockAreThisUsersAlone) {
    TempFolder temp;
    const fs::path dataHome = temp.path() / "data-home";
    const fs::path folder = dataHome / "quorvelle";
    const mode_t umaskBefore = umask(0);
    const auto claim = DataFolderClaim::take(folder);
    umask(umaskBefore);
    const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(dataHome), fs::perms::owner_all);
    EXPECT_EQ(mode(folder), fs::perms::owner_all);
    EXPECT_EQ(mode(folder / kLockFileName), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(temp.path()), fs::perms::owner_all) << "a folder that was there stays as it was";
}

// What stands at the lock's path and is no regular file is never written through: a link's target
// keeps its bytes, a dangling link makes no file, a FIFO does not hang the start.
TEST(DataFolderClaimTest, TheLockFollowsNoLinkAndTakesNothingButARegularFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& lock, const fs::path& target)> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a link to a file of the user's",
         [](const fs::path& lock, const fs::path& target) {
             std::ofstream(target) << "precious";
             fs::create_symlink(target, lock);
         },
         "is a link"},
        {"a dangling link", [](const fs::path& lock, const fs::path& target) { fs::create_symlink(target, lock); },
         "is a link"},
        {"a FIFO", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
         "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        const fs::path folder = temp.path() / "quorvelle";
        fs::create_directory(folder);
        const fs::path target = temp.path() / "target";
        c.make(folder / kLockFileName, target);
        const bool targetBefore = fs::exists(target);
        const auto claim = DataFolderClaim::take(folder);
        EXPECT_FALSE(claim.anotherCopyOwnsIt());
        EXPECT_NE(claim.message().find(c.says), std::string::npos) << claim.message();
        EXPECT_EQ(fs::exists(target), targetBefore);
        if (targetBefore) {
            EXPECT_EQ(readFile(target), "precious");
        }
    }
}

TEST(DataFolderClaimTest, ACopyHoldingTheFolderKeepsTheNextOutUntilItIsKilled) {
    TempFolder temp;
    const fs::path folder = temp.path() / "quorvelle";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t owner = fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        close(ready[0]);
        const auto claim = DataFolderClaim::take(folder);
        const char ok = claim.anotherCopyOwnsIt() ? 0 : 1;
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 1) << "the first copy did not get the folder";

    {
        const auto second = DataFolderClaim::take(folder);
        EXPECT_TRUE(second.anotherCopyOwnsIt());
        EXPECT_EQ(second.owner(), owner);
        EXPECT_NE(second.message().find("already open"), std::string::npos) << second.message();
        EXPECT_NE(second.message().find("process " + std::to_string(owner)), std::string::npos) << second.message();
        EXPECT_NE(second.message().find(folder.string()), std::string::npos) << second.message();
    }
    ASSERT_EQ(kill(owner, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(owner, &status, 0), owner);

    const auto next = DataFolderClaim::take(folder);
    EXPECT_FALSE(next.anotherCopyOwnsIt()) << next.message();
    EXPECT_EQ(next.message(), "");
}

// A copy holding the folder, in a child process that reports on `reports` whether a request to
// raise its window came ('r') each time it is asked (any byte on `asks`), until `asks` closes.
pid_t ownerInChild(const fs::path& folder, const int (&ask)[2], const int (&report)[2]) {
    const pid_t child = fork();
    if (child != 0) return child;
    close(ask[1]);
    close(report[0]);
    const int asks = ask[0], reports = report[1];
    RaiseRequests requests;  // first, as the app does
    const auto claim = DataFolderClaim::take(folder);
    char c = claim.anotherCopyOwnsIt() ? 'x' : 'k';
    if (write(reports, &c, 1) != 1) _exit(2);
    while (read(asks, &c, 1) == 1) {
        c = requests.take() ? 'r' : '-';
        if (write(reports, &c, 1) != 1) _exit(2);
    }
    _exit(0);
}

// The request goes to the process the system names as holding the lock, never to the number in the
// file: that one may be stale, and given to an unrelated program since (which SIGUSR1 would end).
TEST(DataFolderClaimTest, ASecondCopyAsksTheHolderOfTheLockAndNoOtherProcessToRaiseItsWindow) {
    TempFolder temp;
    const fs::path folder = temp.path() / "quorvelle";
    int ask[2], report[2];
    // Close-on-exec: the program spawned below must not hold the pipes open.
    ASSERT_EQ(pipe2(ask, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
    const pid_t owner = ownerInChild(folder, ask, report);
    ASSERT_GT(owner, 0);
    char c = 0;
    ASSERT_EQ(read(report[0], &c, 1), 1);
    ASSERT_EQ(c, 'k') << "the child did not get the folder";
    const auto answer = [&] {
        char question = '?', reply = 0;
        EXPECT_EQ(write(ask[1], &question, 1), 1);
        EXPECT_EQ(read(report[0], &reply, 1), 1);
        return reply;
    };
    EXPECT_EQ(answer(), '-') << "no request yet";

    // An innocent program whose number the lock file now holds.
    pid_t innocent = -1;
    char sleep[] = "sleep", seconds[] = "60";
    char* argv[] = {sleep, seconds, nullptr};
    ASSERT_EQ(posix_spawnp(&innocent, "sleep", nullptr, nullptr, argv, environ), 0);
    std::ofstream(folder / kLockFileName, std::ios::trunc) << innocent << "\n";

    {
        const auto second = DataFolderClaim::take(folder);
        ASSERT_TRUE(second.anotherCopyOwnsIt());
        EXPECT_EQ(second.owner(), owner);
        EXPECT_TRUE(second.askOwnerToRaise());
        EXPECT_TRUE(second.askOwnerToRaise()) << "asked twice, raised once more";
    }
    EXPECT_EQ(answer(), 'r');
    EXPECT_EQ(answer(), '-') << "the requests are taken once";
    EXPECT_EQ(waitpid(innocent, nullptr, WNOHANG), 0) << "the program named in the file got a signal";

    close(ask[1]);
    int status = 0;
    ASSERT_EQ(waitpid(owner, &status, 0), owner);
    EXPECT_TRUE(WIFEXITED(status)) << "the owner was ended by the request";
    kill(innocent, SIGKILL);
    waitpid(innocent, nullptr, 0);
    close(ask[0]);
    close(report[0]);
    close(report[1]);
}

// A lock the system names no process for (an open-file lock, as a holder in another process
// namespace shows too): the folder is still refused, and nothing is asked of anyone.
TEST(DataFolderClaimTest, AHolderTheSystemDoesNotNameCannotBeAsked) {
    TempFolder temp;
    const fs::path folder = temp.path() / "quorvelle";
    fs::create_directory(folder);
    std::ofstream(folder / kLockFileName) << getppid() << "\n";
    const int fd = open((folder / kLockFileName).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &lock), 0);
    {
        const auto second = DataFolderClaim::take(folder);
        EXPECT_TRUE(second.anotherCopyOwnsIt());
        EXPECT_EQ(second.owner(), 0);
        EXPECT_FALSE(second.askOwnerToRaise());
        EXPECT_EQ(second.message().find("process"), std::string::npos) << second.message();
    }
    close(fd);
}

// The owner's number replaces whatever the file held, a longer stale number included; and a folder
// that cannot be written leaves the lock unsaid (the store says once what it cannot do).
TEST(DataFolderClaimTest, TheLockFileHoldsTheOwnerAloneAndAnUnwritableFolderGivesNoLockWarning) {
    for (const std::string before : {"", "4194304\n", "123456789012345678901234567890\n", "1\n2\n3\n"}) {
        SCOPED_TRACE(before);
        TempFolder temp;
        const fs::path folder = temp.path() / "quorvelle";
        fs::create_directory(folder);
        std::ofstream(folder / kLockFileName) << before;
        const auto claim = DataFolderClaim::take(folder);
        EXPECT_EQ(claim.message(), "");
        EXPECT_EQ(readFile(folder / kLockFileName), std::to_string(getpid()) + "\n");
    }
    SmallDisk disk(1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.problem();
    const fs::path folder = fs::path(disk.file("quorvelle"));
    for (const bool lockThere : {false, true}) {
        SCOPED_TRACE(lockThere);
        fs::create_directories(folder);
        if (lockThere) std::ofstream(folder / kLockFileName) << "999999999\n";
        disk.readOnly(true);
        const auto claim = DataFolderClaim::take(folder);
        EXPECT_FALSE(claim.anotherCopyOwnsIt());
        EXPECT_EQ(claim.message(), "") << "a needless warning";
        EXPECT_EQ(claim.recordsPath(), (folder / kRecordsFileName).string()) << "what is there can still be read";
        disk.readOnly(false);
    }
}

TEST(DataFolderClaimTest, AProgramTheOwnerStartedDoesNotKeepTheFolderAfterTheOwnerEnds) {
    TempFolder temp;
    const fs::path folder = temp.path() / "quorvelle";
    pid_t started = -1;
    {
        const auto claim = DataFolderClaim::take(folder);
        ASSERT_FALSE(claim.anotherCopyOwnsIt());
        // As the app starts the system browser, which may well outlive it.
        char sleep[] = "sleep", seconds[] = "60";
        char* argv[] = {sleep, seconds, nullptr};
        ASSERT_EQ(posix_spawnp(&started, "sleep", nullptr, nullptr, argv, environ), 0);
    }
    const auto next = DataFolderClaim::take(folder);
    EXPECT_FALSE(next.anotherCopyOwnsIt()) << next.message();
    kill(started, SIGKILL);
    waitpid(started, nullptr, 0);
}

// Whatever the folder's fault, the run gets a store it can play on, and one line says where it
// could not save: from the claim, or from the store when there is a file it can still read.
TEST(DataFolderClaimTest, AFolderThatCannotBeUsedLeavesTheRunItsRecordsInMemoryWithOneLine) {
    struct Case {
        const char* what;
        // Makes the fault; gives the folder to claim, or nothing for no home at all.
        std::function<std::optional<fs::path>(const fs::path& base)> make;
        bool inMemoryOnly;  // no file at all, rather than one the store cannot write
        const char* lineNames;
    };
    std::unique_ptr<SmallDisk> disk;
    const auto readOnlyDisk = [&](bool folderMade) {
        return [&disk, folderMade](const fs::path&) -> std::optional<fs::path> {
            disk = std::make_unique<SmallDisk>(1 << 20);
            if (!disk->mounted()) return std::nullopt;
            const fs::path folder = fs::path(disk->file("quorvelle"));
            if (folderMade) fs::create_directory(folder);
            disk->readOnly(true);
            return folder;
        };
    };
    const std::vector<Case> cases = {
        {"no home at all", [](const fs::path&) { return std::nullopt; }, true, "no home"},
        {"a data home that is a file",
         [](const fs::path& base) -> std::optional<fs::path> {
             std::ofstream(base / "data") << "a file";
             return base / "data" / "quorvelle";
         },
         true, "data/quorvelle"},
        {"a read-only disk without the folder", readOnlyDisk(false), true, "quorvelle"},
        {"a read-only disk with the folder", readOnlyDisk(true), false, "quorvelle/records.sqlite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        const auto folder = c.make(temp.path());
        if (disk && !disk->mounted()) {
            std::cout << "skipped (" << disk->problem() << ")\n";
            disk.reset();
            continue;
        }
        const auto claim = DataFolderClaim::take(folder);
        EXPECT_FALSE(claim.anotherCopyOwnsIt());
        if (c.inMemoryOnly) {
            EXPECT_EQ(claim.recordsPath(), kRecordsInMemory);
        }
        CaptureLog log;
        if (!claim.message().empty()) log.line(claim.message());
        {
            SqliteRecords records(claim.recordsPath(), log);
            records.set("mySavedlevel", "gameinfo", "3");
            records.commit();
            EXPECT_EQ(records.get("mySavedlevel", "gameinfo"), std::optional<std::string>("3"));
        }
        // One line at the start; a store that could never save says once more, at the end, what was lost.
        ASSERT_EQ(log.lines.size(), c.inMemoryOnly ? 1u : 2u) << ::testing::PrintToString(log.lines);
        if (!c.inMemoryOnly) {
            // No store yet, so nothing saved can be lost by saving later.
            EXPECT_NE(log.lines[0].find("saving them when it can"), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[1].find("before the app closed"), std::string::npos) << log.lines[1];
        }
        EXPECT_NE(log.lines[0].find(c.lineNames), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("in memory"), std::string::npos) << log.lines[0];
        disk.reset();
    }
}

} // namespace
} // namespace qv::test
