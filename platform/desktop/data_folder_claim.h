#pragma once
// One copy of the app owns its data folder at a time: two copies saving into one store would each
// overwrite what the other saved. The owner holds an OS lock on a file in the folder ("app.lock",
// holding its process id for a person to read), which dies with the process, so a copy that was
// killed never keeps the next one out. The system names the process holding the lock, so a second
// copy can ask that one, and no other, to bring its window to the front (kRaiseSignal). A folder
// that cannot be made or written leaves the run its records in memory.

#include <filesystem>
#include <optional>
#include <csignal>
#include <string>
#include <sys/types.h>

namespace qv {

// What a second copy shows when it cannot reach the first: a box of short lines that fit a small
// screen, naming nothing a child's parent need not know.
inline constexpr const char* kAnotherCopyTitle = "Quorvelle";
inline constexpr const char* kAnotherCopyBox = "Quorvelle is already open.\nOnly one copy can play at a time.";
// The one request a second copy makes of the first: bring your window to the front.
inline constexpr int kRaiseSignal = SIGUSR1;
inline constexpr const char* kLockFileName = "app.lock";
inline constexpr const char* kRecordsFileName = "records.sqlite";
// The records path for a run with no folder to save in: records in memory only.
inline constexpr const char* kRecordsInMemory = ":memory:";

class DataFolderClaim {
public:
    // Claims `folder` (made with its parents when missing); nothing means there is no folder at all.
    static DataFolderClaim take(const std::optional<std::filesystem::path>& folder);
    DataFolderClaim(DataFolderClaim&& other) noexcept;
    DataFolderClaim& operator=(DataFolderClaim&&) = delete;
    DataFolderClaim(const DataFolderClaim&) = delete;
    ~DataFolderClaim();

    // Another copy owns the folder: this one tells `message()` and ends.
    bool anotherCopyOwnsIt() const { return anotherCopy_; }
    // The process holding the folder's lock when it was claimed, as the system names it (never the
    // number in the file, which may be stale); 0 when it names none.
    pid_t owner() const { return owner_; }
    // Asks the owner to bring its window to the front; false when it cannot be reached. The request
    // goes to that very process, even if it has ended and its number was given to another since.
    bool askOwnerToRaise() const;
    // Where this run keeps its records (kRecordsInMemory when the folder cannot be used).
    const std::string& recordsPath() const { return recordsPath_; }
    // One line on what could not be done, or nothing.
    const std::string& message() const { return message_; }

private:
    DataFolderClaim() = default;

    // A record lock belongs to the process and goes when it closes any descriptor of the file, so
    // nothing else in the app opens the lock file.
    int lockFd_ = -1;
    bool anotherCopy_ = false;
    pid_t owner_ = 0;
    int ownerFd_ = -1;  // a pidfd of the owner
    std::string recordsPath_ = kRecordsInMemory;
    std::string message_;
};

// The claim on this user's data folder (see data_folder.h).
DataFolderClaim claimDataFolder();

// Tells that another copy owns the folder: asks it to bring its window to the front and says so in
// one line on standard error; only when it cannot be reached, also in a message box (which waits
// for a person to close it) when there is a display.
void tellAnotherCopyIsOpen(const DataFolderClaim& claim);

} // namespace qv
