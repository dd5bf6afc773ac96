/*
 * Starts programs with posix_spawn and learns how they ended by polling waitpid. The constructor
 * leaves the child running under pid_; waitFor() is the one place that reaps it, and it stores the
 * result in status_. running(), kill() and the destructor all go through waitFor(), so once
 * status_ is set the pid is not touched again. runProgram() puts the same steps into one bounded
 * call.
 */
#include "tests/app/driver/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qv::test {

namespace {

// The pointers lead into the strings themselves, so `texts` must stay alive and unchanged while
// they are used. The closing null marks the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment, const std::filesystem::path& output,
                           std::vector<std::pair<int, int>> keepFds) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = environment;
    auto argvp = pointers(argv);
    auto envpp = pointers(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // File actions run in the order they are added: 2 must copy 1 after 1 has become the output
    // file, and the extra descriptors follow.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    for (const auto& [from, to] : keepFds) posix_spawn_file_actions_adddup2(&actions, from, to);
    const bool path = program.find('/') != std::string::npos;
    const int error = path ? posix_spawn(&pid_, program.c_str(), &actions, nullptr, argvp.data(), envpp.data())
                           : posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argvp.data(), envpp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + program);
}

ChildProcess::~ChildProcess() { kill(); }

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!status_) {
        int raw = 0;
        const pid_t done = waitpid(pid_, &raw, WNOHANG);
        if (done == pid_) {
            // An exit with 3 gives 3; an end by SIGTERM (15) gives 128 + 15 = 143.
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            break;
        }
        if (done < 0 && errno != EINTR) {
            status_ = -1;
            break;
        }
        // The deadline is checked after waitpid, so a limit of zero still looks once; running()
        // relies on that.
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

bool ChildProcess::running() { return !waitFor(std::chrono::milliseconds(0)); }

void ChildProcess::kill() {
    // After the child is reaped its pid may belong to another process, and a pid of -1 would
    // signal far more than one, so neither case may reach ::kill.
    if (pid_ <= 0 || status_) return;
    ::kill(pid_, SIGTERM);
    if (!waitFor(std::chrono::seconds(5))) {
        ::kill(pid_, SIGKILL);
        waitFor(std::chrono::seconds(5));
    }
}

std::optional<std::filesystem::path> findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t from = 0;
    while (from <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', from), dirs.size());
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(from, end - from)) / name;
        // An empty PATH entry leaves the bare name with no parent path and is passed over, so the
        // current directory is not searched for it.
        if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
        from = end + 1;
    }
    return std::nullopt;
}

int runProgram(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment, std::chrono::milliseconds limit) {
    ChildProcess child(program, args, environment, "/dev/null");
    const auto status = child.waitFor(limit);
    // When the limit passes, the result is -1 and the destructor of `child` ends the program on
    // return.
    return status ? *status : -1;
}

} // namespace qv::test
