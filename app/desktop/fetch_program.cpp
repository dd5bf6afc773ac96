#include "app/desktop/fetch_program.h"

#include <system_error>
#include <unistd.h>

namespace qv {

namespace fs = std::filesystem;

FetchProgramSearch findFetchProgram(const fs::path& executableFolder, std::string_view installedFromBin) {
    FetchProgramSearch search;
    if (executableFolder.empty()) return search;
    for (const fs::path& folder : {(executableFolder / installedFromBin).lexically_normal(), executableFolder}) {
        const fs::path program = folder / kFetchProgramName;
        search.looked.push_back(program);
        std::error_code ec;
        if (fs::is_regular_file(program, ec) && ::access(program.c_str(), X_OK) == 0) {
            search.program = program;
            break;
        }
    }
    return search;
}

std::string missingFetchProgramMessage(const FetchProgramSearch& search) {
    std::string where;
    for (const auto& program : search.looked) {
        if (!where.empty()) where += ", ";
        where += program.string();
    }
    if (where.empty()) where = "nowhere (the program's own folder is unknown)";
    return std::string("no ") + kFetchProgramName + " found (looked for " + where + "); playing without the network";
}

} // namespace qv
