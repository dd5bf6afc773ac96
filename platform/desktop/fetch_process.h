#pragma once
// One run of the fetch program (quorvelle-fetch), on the calling worker thread: started with
// posix_spawn (no shell, the arguments as they are, no descriptor of the app's but its own standard
// output, a pipe), read against a time limit, and always reaped. Whatever goes wrong (it cannot be
// started, it is cancelled, it runs over its time, it prints too much, it dies or ends with a failing
// status) gives nothing, and it is killed first where it still runs.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct FetchRun {
    std::chrono::milliseconds limit;   // from the start until it has ended
    std::size_t longestOutput;         // more than this on its standard output is no answer
    std::function<bool()> cancelled;   // asked often (a few times a second at least) while it runs
};

// Its whole standard output, when it ended by itself, within the limit, with status 0.
std::optional<std::string> runFetchProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                                           const FetchRun& run);

} // namespace qv
