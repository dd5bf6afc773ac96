#pragma once
// A real, small file system of its own (tmpfs) for a test: it can be filled to the last byte and made
// read-only. Mounting needs the right to mount; without it, mounted() is false and the test skips.

#include "tests/platform/temp_folder.h"

#include <string>

namespace qv::test {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Why it could not be mounted.
    const std::string& problem() const { return problem_; }
    std::string file(const std::string& name) const { return folder_.file(name); }

    // Takes every free byte (a filler file); makeRoom() gives them back.
    void fill();
    void makeRoom();
    // Mounts it again read-only, or writable.
    void readOnly(bool on);

private:
    TempFolder folder_;
    bool mounted_ = false;
    std::string problem_;
};

} // namespace qv::test
