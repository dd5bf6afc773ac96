#include "app/desktop/command_line.h"

namespace qv {

namespace {

constexpr const char* kProgram = "quorvelle";

constexpr const char* kHelp =
    "Usage: quorvelle [--help | --version]\n"
    "A learning game of letters, sounds, spelling and handwriting for young children.\n"
    "Started with no argument, it opens its window; progress is kept in\n"
    "$XDG_DATA_HOME/quorvelle/ (~/.local/share/quorvelle/ when that is unset).\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The manual page, quorvelle(6), tells what it reads from the environment.\n";

// The argument as it may be shown on one line of a terminal: control bytes as '?'.
std::string shown(const std::string& arg) {
    std::string out = arg;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string>& args, const std::string& version) {
    if (args.empty()) return std::nullopt;
    // Every argument must be understood before any is answered: a misspelt one beside --help is
    // still refused.
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "--version") continue;
        const std::string what = arg.starts_with("-") ? "unknown option" : "unexpected argument";
        return CommandLineAnswer{2, "", std::string(kProgram) + ": " + what + " '" + shown(arg) + "' (try 'quorvelle --help')\n"};
    }
    for (const auto& arg : args)
        if (arg == "--help") return CommandLineAnswer{0, kHelp, ""};
    return CommandLineAnswer{0, std::string(kProgram) + " " + version + "\n", ""};
}

} // namespace qv
