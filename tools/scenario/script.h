#pragma once
// Scenario scripts: one step a line, run on the headless platform, printing a trace of what the
// program did, one event a line with its tick. `quorvelle-scenario --help` documents the format.

#include "tools/session/session.h"

#include <iosfwd>
#include <optional>
#include <variant>
#include <string>
#include <vector>

namespace qv::scenario {

struct Step {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

struct ParseError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<Step> steps;
};

// Every line is checked before anything runs; the first malformed one is reported.
std::variant<Script, ParseError> parse(std::istream& in);

// Runs the script on a session that has not started yet and writes the trace.
void run(const Script& script, Session& session, std::ostream& out);

extern const char* const kHelp;

} // namespace qv::scenario
