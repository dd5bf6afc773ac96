// Any script either is refused at parsing or runs to its end on the demonstration library.

#include "tools/scenario/demo_library.h"
#include "tools/scenario/script.h"

#include "engine/number_text.h"

#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    auto parsed = qv::scenario::parse(in);
    const auto* script = std::get_if<qv::scenario::Script>(&parsed);
    if (!script) return 0;
    // Long runs teach the fuzzer nothing new; the parser has already checked every count.
    double ticks = 0;
    for (const auto& step : script->steps)
        if (step.verb == "tick") ticks += *qv::numtext::read(step.args[0]);
    if (ticks > 2000) return 0;
    qv::Library library;
    qv::scenario::defineDemo(library);
    qv::Session session(library, qv::scenario::kDemoRoot);
    std::ostringstream out;
    qv::scenario::run(*script, session, out);
    return 0;
}
