#pragma once
// One copy of the app owns its data folder at a time: two copies saving into one store would each
// overwrite what the other saved. The owner holds an OS lock on a file in the folder ("app.lock",
// holding its process id), which dies with the process, so a copy that was killed never keeps the
// next one out. A folder that cannot be made or written leaves the run its records in memory.

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// The title of the message box a second copy shows.
inline constexpr const char* kAnotherCopyTitle = "Quorvelle is already open";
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
    // Where this run keeps its records (kRecordsInMemory when the folder cannot be used).
    const std::string& recordsPath() const { return recordsPath_; }
    // One line on what could not be done, or nothing.
    const std::string& message() const { return message_; }

private:
    DataFolderClaim() = default;

    int lockFd_ = -1;
    bool anotherCopy_ = false;
    std::string recordsPath_ = kRecordsInMemory;
    std::string message_;
};

// The claim on this user's data folder (see data_folder.h).
DataFolderClaim claimDataFolder();

// Tells that another copy is open: on standard error and, when there is a display, in a message box
// (which waits for a person to close it).
void tellAnotherCopyIsOpen(const std::string& message);

} // namespace qv
