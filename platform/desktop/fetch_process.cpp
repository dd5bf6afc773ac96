#include "platform/desktop/fetch_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace qv {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long one wait lasts at most, so a cancel is seen soon.
constexpr milliseconds kSlice{50};

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// posix_spawn's attribute and file-action objects, released however the spawn ends.
class Spawn {
public:
    explicit Spawn(int outputFd) {
        if (posix_spawn_file_actions_init(&actions_) != 0) return;
        if (posix_spawnattr_init(&attr_) != 0) {
            posix_spawn_file_actions_destroy(&actions_);
            return;
        }
        ok_ = posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0 &&
              posix_spawn_file_actions_adddup2(&actions_, outputFd, 1) == 0 &&
              posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0) == 0 &&
              // Nothing else of the app's: its data folder's lock above all, which a program still
              // holding it would keep from a new start of the app.
              posix_spawn_file_actions_addclosefrom_np(&actions_, 3) == 0;
        // The signal state of a fresh program, whatever the app's threads block or ignore.
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigfillset(&defaults);
        posix_spawnattr_setsigmask(&attr_, &none);
        posix_spawnattr_setsigdefault(&attr_, &defaults);
        posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~Spawn() {
        posix_spawnattr_destroy(&attr_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;

    std::optional<pid_t> start(const std::filesystem::path& program, const std::vector<std::string>& args) {
        if (!ok_) return std::nullopt;
        std::vector<std::string> words{program.string()};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, words[0].c_str(), &actions_, &attr_, argv.data(), environ) != 0) return std::nullopt;
        return pid;
    }

private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attr_{};
    bool ok_ = false;
};

struct Ending {
    bool reaped = false;    // it is gone: no kill may follow, its number may be another's by now
    bool succeeded = false; // it ended by itself with status 0
};

// Waits for the child to end by itself until `end`.
Ending reapBy(pid_t pid, Clock::time_point end, const std::function<bool()>& cancelled) {
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return {true, WIFEXITED(status) && WEXITSTATUS(status) == 0};
        if (r < 0 && errno != EINTR) return {true, false}; // reaped elsewhere (SIGCHLD ignored, say)
        if (Clock::now() >= end || cancelled()) return {};
        std::this_thread::sleep_for(milliseconds(2));
    }
}

void killAndReap(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Reads the pipe to its end, within the limit and the size; false when it could not be.
bool readAll(int fd, std::string& out, Clock::time_point end, const FetchRun& run) {
    char buffer[16 * 1024];
    for (;;) {
        if (run.cancelled()) return false;
        const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
        if (left <= milliseconds(0)) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::min(left, kSlice).count()) + 1);
        if (ready < 0 && errno != EINTR) return false;
        if (ready <= 0) continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        if (out.size() + static_cast<std::size_t>(n) > run.longestOutput) return false;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

std::optional<std::string> runFetchProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                                           const FetchRun& run) {
    const auto end = Clock::now() + run.limit;
    int ends[2];
    // Close-on-exec, so no other program started meanwhile holds the pipe open.
    if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    Descriptor readEnd(ends[0]);
    Descriptor writeEnd(ends[1]);
    std::optional<pid_t> pid;
    {
        Spawn spawn(writeEnd.get());
        pid = spawn.start(program, args);
    }
    writeEnd.reset(); // the child's copy alone keeps it open, so its end is seen
    if (!pid) return std::nullopt;

    std::string out;
    if (!readAll(readEnd.get(), out, end, run)) {
        killAndReap(*pid);
        return std::nullopt;
    }
    const Ending ending = reapBy(*pid, end, run.cancelled);
    if (!ending.reaped) killAndReap(*pid);
    if (!ending.succeeded) return std::nullopt;
    return out;
}

} // namespace qv
