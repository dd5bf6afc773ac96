#include "platform/records/private_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace qv {

void makePrivateFolders(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) == 0) {
            // The umask may take bits away but never adds one; 0700 stands even under umask 000.
            continue;
        }
        if (errno != EEXIST) {
            error.assign(errno, std::generic_category());
            return;
        }
    }
    if (!std::filesystem::is_directory(folder, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
}

std::string notARegularFile(const std::string& path) {
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int why = errno;
        struct stat st {};
        if (why == ENOENT || (lstat(path.c_str(), &st) != 0 && errno == ENOENT)) return "";
        // A dangling link is as good as nothing; anything else that cannot be opened is left to SQLite.
        if (S_ISLNK(st.st_mode) && stat(path.c_str(), &st) != 0) return "";
        return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? "" : path + " is not a regular file";
    }
    struct stat st {};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    close(fd);
    return regular ? "" : path + " is not a regular file";
}

namespace {

// The file system holding `path`, as statvfs(2) tells it; false when it cannot.
bool fileSystemOf(const std::string& path, struct statvfs& fs) {
    const std::filesystem::path p(path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
    return statvfs(folder.c_str(), &fs) == 0;
}

} // namespace

bool diskIsFull(const std::string& path) {
    struct statvfs fs {};
    return fileSystemOf(path, fs) && fs.f_bavail == 0;
}

bool diskIsReadOnly(const std::string& path) {
    struct statvfs fs {};
    return fileSystemOf(path, fs) && (fs.f_flag & ST_RDONLY) != 0;
}

} // namespace qv
