/*
 * Starts a program for each accepted web address and keeps its process id until it has been
 * collected. open first collects the children that have ended, then checks and encodes the
 * address, prepares the spawn and records the new id. Nothing here waits for a child to end, so a
 * finished one may stay a zombie until the next open, running or destruction.
 */
#include "platform/desktop/desktop_browser.h"

#include "platform/desktop/web_address.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace qv {

namespace {

// posix_spawn's attribute and file-action objects, released however the spawn ends.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    // True only once both objects are initialised; otherwise the destructor has nothing to
    // release.
    bool ok = false;

    SpawnSetup() {
        if (posix_spawn_file_actions_init(&actions) != 0) return;
        if (posix_spawnattr_init(&attr) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return;
        }
        ok = true;
        // The browser gets no terminal of ours, and the signal state of a fresh program.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        // An ignored signal stays ignored in the new program, while a caught one is reset anyway,
        // so these two are put back to their defaults by name.
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        // The mask, the defaults and the group count only when their flags are set. Group 0 gives
        // the child a new group of its own, so Ctrl+C in the app's terminal does not reach it.
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attr, 0);
    }
    ~SpawnSetup() {
        if (!ok) return;
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
    }
    // A copy would release the same objects twice.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Bytes above 0x7F percent-encoded: the browser gets an address of plain ASCII, as its argument is
// read in whatever locale it runs in.
std::string asciiAddress(const std::string& address) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : address) {
        // char may be signed, and a byte such as 0xC3 would then be negative and pass the ASCII
        // test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

} // namespace

DesktopBrowser::DesktopBrowser(Log& log, std::string program) : log_(log), program_(std::move(program)) {}

// Collects what has ended; programs still running are left to go on.
DesktopBrowser::~DesktopBrowser() { running(); }

void DesktopBrowser::open(const std::string& address) {
    running();
    if (!isWebAddress(address)) return;
    std::string argument = asciiAddress(address);
    // Measured after encoding, when each byte above 0x7F has become three.
    if (argument.size() > kLongestAddress) {
        log_.line("browser: an address of " + std::to_string(argument.size()) + " bytes is too long to open");
        return;
    }
    SpawnSetup setup;
    if (!setup.ok) {
        log_.line("browser: cannot prepare to open " + address);
        return;
    }
    std::string program = program_;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno.
    const int err = posix_spawnp(&pid, program_.c_str(), &setup.actions, &setup.attr, argv, environ);
    if (err != 0) {
        log_.line("browser: cannot start " + program_ + ": " + std::strerror(err));
        return;
    }
    children_.push_back(pid);
}

int DesktopBrowser::running() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // waitpid gives 0 for a child that still runs, which keeps it in the list; an interrupted
        // call keeps it too, for the next round.
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // ECHILD: someone else reaped it (SIGCHLD ignored, say).
        return r == pid || (r < 0 && errno != EINTR);
    });
    return static_cast<int>(children_.size());
}

} // namespace qv
