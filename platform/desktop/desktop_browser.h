#pragma once
// Opens web addresses in the system browser: http and https only, started directly (no shell) with
// the address as one argument, never waiting for the program.

#include "platform/services.h"

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qv {

class DesktopBrowser : public Browser {
public:
    // `program` is looked up on PATH like a command; tests point it at a script of their own.
    explicit DesktopBrowser(Log& log, std::string program = "xdg-open");
    ~DesktopBrowser() override;
    DesktopBrowser(const DesktopBrowser&) = delete;
    DesktopBrowser& operator=(const DesktopBrowser&) = delete;

    // The longest address handed on: well under what one argument of a program may hold (128 KiB),
    // so a longer one is refused with a line here rather than by the system after the spawn.
    static constexpr std::size_t kLongestAddress = 64 * 1024;

    // Anything but an http or https address is ignored without a word (the caller logs). Bytes
    // above 0x7F reach the browser percent-encoded.
    void open(const std::string& address) override;

    // Collects the programs that have ended, without waiting; how many still run.
    int running();

private:
    Log& log_;
    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace qv
