/*
 * Looks for an executable fetch program in two folders, stopping at the first hit, and words the
 * log line from the places it tried.
 */
#include "app/desktop/fetch_program.h"

#include "app/desktop/recordings_folder.h"

#include <system_error>
#include <unistd.h>

namespace qv {

namespace fs = std::filesystem;

FetchProgramSearch findFetchProgram(const fs::path& executableFolder, std::string_view installedFromBin) {
    FetchProgramSearch search;
    // An empty folder would leave relative paths below, which would be searched from the current
    // directory.
    if (executableFolder.empty()) return search;
    for (const fs::path& folder : {(executableFolder / installedFromBin).lexically_normal(), executableFolder}) {
        const fs::path program = folder / kFetchProgramName;
        search.looked.push_back(program);
        std::error_code ec;
        // A folder can pass the X_OK test too, hence the check for a regular file; with `ec` a
        // path that cannot be read counts as not found instead of throwing.
        if (fs::is_regular_file(program, ec) && ::access(program.c_str(), X_OK) == 0) {
            search.program = program;
            break;
        }
    }
    return search;
}

std::string missingFetchProgramMessage(const FetchProgramSearch& search) {
    return std::string("no ") + kFetchProgramName + " found (looked for " + placesLooked(search.looked) +
           "); playing without the network";
}

} // namespace qv
