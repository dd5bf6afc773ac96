#pragma once

#include <stdexcept>
#include <string>

namespace qv {

// Thrown by a path that does not resolve, a jump to a missing label, a missing sound label and the
// nesting cap. It ends the innermost running action or handler; whatever that code did before stands
// and its caller goes on. Every action and handler boundary of the runtime catches it.
class ActionAborted : public std::runtime_error {
public:
    explicit ActionAborted(const std::string& why) : std::runtime_error(why) {}
};

} // namespace qv
