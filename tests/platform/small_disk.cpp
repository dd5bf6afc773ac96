/*
 * Mounts a size-limited tmpfs over a fresh temporary folder, so tests can meet a full or read-only
 * disk; a failed mount is recorded, not thrown.
 */
#include "tests/platform/small_disk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace qv::test {

namespace {
constexpr const char* kFiller = "filler";
}

SmallDisk::SmallDisk(std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0) mounted_ = true;
    else problem_ = std::string("cannot mount a small disk: ") + std::strerror(errno);
}

SmallDisk::~SmallDisk() {
    // Runs before folder_ is destroyed, so the mount is detached before the folder is removed;
    // MNT_DETACH works even with files still open.
    if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
}

void SmallDisk::fill() {
    const int fd = open(file(kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot make the filler");
    const std::vector<char> block(4096, 'f');
    // Large blocks first, then single bytes, until not one more fits.
    for (std::size_t size = block.size(); size > 0; size /= 2)
        while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    // A descriptor left open would keep the space taken after makeRoom() unlinks the file.
    close(fd);
}

void SmallDisk::makeRoom() { unlink(file(kFiller).c_str()); }

void SmallDisk::readOnly(bool on) {
    // MS_REMOUNT changes the existing mount and keeps its files; turning read-only fails while one
    // is open for writing.
    const unsigned long flags = MS_REMOUNT | (on ? MS_RDONLY : 0);
    if (mount("tmpfs", folder_.path().c_str(), "tmpfs", flags, nullptr) != 0)
        throw std::runtime_error(std::string("cannot mount the small disk again: ") + std::strerror(errno));
}

} // namespace qv::test
