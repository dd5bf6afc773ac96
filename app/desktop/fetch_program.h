#pragma once
// Where the app finds its fetch program (quorvelle-fetch, which makes the network's transfers): the
// installed one, found from the executable's own folder (bin/ → libexec/quorvelle/), and, for a
// build run in place, the one the build leaves next to its executable.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr const char* kFetchProgramName = "quorvelle-fetch";

struct FetchProgramSearch {
    std::filesystem::path program;             // empty when none was found
    std::vector<std::filesystem::path> looked; // every place tried, in order
};

// `installedFromBin` is the installed program's folder relative to the executable's folder.
FetchProgramSearch findFetchProgram(const std::filesystem::path& executableFolder, std::string_view installedFromBin);

// The one line the app logs when the search found nothing.
std::string missingFetchProgramMessage(const FetchProgramSearch& search);

} // namespace qv
