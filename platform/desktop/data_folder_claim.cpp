#include "platform/desktop/data_folder_claim.h"

#include "platform/desktop/data_folder.h"
#include "platform/records/private_files.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qv {

namespace {

// The process id the owner wrote into the lock file, or "".
std::string ownerOf(int fd) {
    char buf[32] = {};
    const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    std::string out = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : "";
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

} // namespace

DataFolderClaim DataFolderClaim::take(const std::optional<std::filesystem::path>& folder) {
    DataFolderClaim claim;
    if (!folder) {
        claim.message_ = "records: there is no home folder to save in; this run keeps its records in memory";
        return claim;
    }
    std::error_code error;
    makePrivateFolders(*folder, error);
    if (error) {
        claim.message_ = "records: cannot make the data folder " + folder->string() + " (" + error.message() +
                         "); this run keeps its records in memory, unsaved";
        return claim;
    }
    claim.recordsPath_ = (*folder / kRecordsFileName).string();

    const std::string lockPath = (*folder / kLockFileName).string();
    // Close-on-exec: a program the app starts (the system browser) must not keep the lock after it.
    // No link is followed (one planted there would have the app write into its target), and nothing
    // is truncated before the lock is held.
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    struct stat st {};
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        claim.message_ = "records: " + lockPath + " is not a regular file; another copy could use the same records";
        return claim;
    }
    if (fd < 0) {
        const int why = errno;
        if (why == ELOOP) {
            claim.message_ = "records: " + lockPath + " is a link, which is not followed; another copy could use the "
                             "same records";
            return claim;
        }
        // A folder that cannot be written: the store says so itself, and reads what it can there.
        if (why != EACCES && why != EROFS && why != EPERM)
            claim.message_ = "records: cannot make the lock " + lockPath + " (" + std::strerror(why) +
                             "); another copy could use the same records";
        return claim;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (why == EWOULDBLOCK) {
            const std::string owner = ownerOf(fd);
            close(fd);
            claim.anotherCopy_ = true;
            claim.message_ = std::string(kAnotherCopyTitle) + (owner.empty() ? "" : " (process " + owner + ")") +
                             ": only one copy can use " + folder->string() +
                             " at a time, so that neither loses what the other saves. Close this one and play on in "
                             "the other.";
            return claim;
        }
        close(fd);
        claim.message_ = "records: cannot lock " + lockPath + " (" + std::strerror(why) +
                         "); another copy could use the same records";
        return claim;
    }
    claim.lockFd_ = fd;
    // For a person looking: which process owns the folder. Not needed for the lock itself.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // A full disk: the lock holds all the same.
    }
    return claim;
}

DataFolderClaim::DataFolderClaim(DataFolderClaim&& other) noexcept
    : lockFd_(std::exchange(other.lockFd_, -1)),
      anotherCopy_(other.anotherCopy_),
      recordsPath_(std::move(other.recordsPath_)),
      message_(std::move(other.message_)) {}

DataFolderClaim::~DataFolderClaim() {
    if (lockFd_ >= 0) close(lockFd_);
}

DataFolderClaim claimDataFolder() { return DataFolderClaim::take(dataFolderOfUser()); }

void tellAnotherCopyIsOpen(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    // Without a display this fails at once, and standard error has said it all.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kAnotherCopyTitle, message.c_str(), nullptr);
}

} // namespace qv
