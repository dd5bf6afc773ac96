#pragma once
// The program's arguments, answered as programs on this system answer them: --help and --version
// on standard output with status 0, anything else refused in one line on standard error with
// status 2. This runs before anything is opened or made, so neither answer shows a window or
// touches the disk.

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct CommandLineAnswer {
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// What to answer, or nothing when the arguments (none) ask for the game itself. `args` are those
// after the program's name.
std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string>& args, const std::string& version);

} // namespace qv
