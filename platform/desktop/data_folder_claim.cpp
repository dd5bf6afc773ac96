#include "platform/desktop/data_folder_claim.h"

#include "platform/desktop/data_folder.h"
#include "platform/records/private_files.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace qv {

namespace {

// Through syscall(): this C library's header declares the two without C linkage.
int pidfdOpen(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }
int pidfdSignal(int pidfd, int signal) { return static_cast<int>(syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0)); }

// A write lock on the whole file. A record lock rather than flock(): the system then names the
// process that holds it.
struct flock wholeFile() {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}

// The process holding the lock on `fd` now, or 0 when there is none or the system names none (a
// holder in another process namespace, or one holding an open-file lock).
pid_t holderOf(int fd) {
    struct flock query = wholeFile();
    if (fcntl(fd, F_GETLK, &query) != 0 || query.l_type == F_UNLCK) return 0;
    return query.l_pid > 0 ? query.l_pid : 0;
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
    struct flock lock = wholeFile();
    if (fcntl(fd, F_SETLK, &lock) != 0) {
        const int why = errno;
        if (why == EACCES || why == EAGAIN) {
            // A handle on the holder, taken while it is known to hold the lock: one taken after a
            // check could be of a process that got a dead holder's number since.
            if (const pid_t holder = holderOf(fd); holder > 0) {
                const int handle = pidfdOpen(holder);
                if (handle >= 0 && holderOf(fd) == holder) {
                    claim.owner_ = holder;
                    claim.ownerFd_ = handle;
                } else if (handle >= 0) {
                    close(handle);
                }
            }
            close(fd);
            claim.anotherCopy_ = true;
            claim.message_ = "already open" +
                             (claim.owner_ > 0 ? " (process " + std::to_string(claim.owner_) + ")" : std::string()) +
                             " on " + folder->string();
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
      owner_(other.owner_),
      ownerFd_(std::exchange(other.ownerFd_, -1)),
      recordsPath_(std::move(other.recordsPath_)),
      message_(std::move(other.message_)) {}

DataFolderClaim::~DataFolderClaim() {
    if (lockFd_ >= 0) close(lockFd_);
    if (ownerFd_ >= 0) close(ownerFd_);
}

bool DataFolderClaim::askOwnerToRaise() const {
    return ownerFd_ >= 0 && pidfdSignal(ownerFd_, kRaiseSignal) == 0;
}

DataFolderClaim claimDataFolder() { return DataFolderClaim::take(dataFolderOfUser()); }

void tellAnotherCopyIsOpen(const DataFolderClaim& claim) {
    if (claim.askOwnerToRaise()) {
        std::fprintf(stderr, "Quorvelle: %s; its window is brought to the front\n", claim.message().c_str());
        return;
    }
    std::fprintf(stderr,
                 "Quorvelle: %s, in a process this one cannot reach; only one copy can play on one data folder at a "
                 "time\n",
                 claim.message().c_str());
    // Without a display this fails at once, and standard error has said it all.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kAnotherCopyTitle, kAnotherCopyBox, nullptr);
}

} // namespace qv
