#pragma once
// A program started for a test, directly (no shell), with its own environment and its output in a
// file; ended by the test if it is still running when the test lets go of it.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qv::test {

class ChildProcess {
public:
    // `program` is a path, or a name looked up on this process's PATH. Extra file descriptors are
    // kept open in the child as given: {parent fd, child fd}.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment, const std::filesystem::path& output,
                 std::vector<std::pair<int, int>> keepFds = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The exit status once it ended within `limit`; nothing when it is still running then.
    // A program ended by a signal reports 128 + the signal.
    std::optional<int> waitFor(std::chrono::milliseconds limit);
    bool running();
    void kill();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// The full path of a program on PATH, or nothing.
std::optional<std::filesystem::path> findProgram(const std::string& name);

// Runs a program to its end (bounded by `limit`) and gives its exit status, or -1 when it hung.
int runProgram(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment, std::chrono::milliseconds limit);

} // namespace qv::test
