/*
 * Tries candidate folders in order of precedence, accepting one only when the probe file is in it,
 * and records each one tried so that a failed search can be reported. The remaining functions word
 * that report and find the executable's folder, from which the relative candidates start.
 */
#include "app/desktop/recordings_folder.h"

#include <fstream>
#include <system_error>

namespace qv {

namespace {

namespace fs = std::filesystem;

// With the error code, a folder that cannot be read counts as not holding the file instead of
// throwing.
bool holds(const fs::path& folder, std::string_view probeFile) {
    std::error_code ec;
    return fs::is_regular_file(folder / probeFile, ec);
}

// The folder the build tree's file names, or nothing when there is no such file.
std::optional<fs::path> buildTreeFolder(const fs::path& executableFolder) {
    std::ifstream in(executableFolder / kBuildTreeRecordingsFile);
    std::string line;
    if (!in || !std::getline(in, line) || line.empty()) return std::nullopt;
    // From /b/bin, a line "../rec" gives /b/rec; an absolute path in the line replaces the
    // executable's folder altogether.
    return (executableFolder / line).lexically_normal();
}

} // namespace

RecordingsSearch findRecordings(const fs::path& executableFolder, const char* variable,
                                std::string_view installedFromBin, std::string_view probeFile) {
    RecordingsSearch search;
    auto tryFolder = [&](const fs::path& folder) {
        search.looked.push_back(folder);
        if (holds(folder, probeFile)) search.folder = folder;
        return search.folder.has_value();
    };
    if (variable && *variable) {
        // The result is not tested: a folder named by the variable ends the search even when the
        // probe file is not there.
        tryFolder(variable);
        return search;
    }
    if (executableFolder.empty()) return search;
    if (tryFolder((executableFolder / installedFromBin).lexically_normal())) return search;
    if (const auto folder = buildTreeFolder(executableFolder)) tryFolder(*folder);
    return search;
}

std::string placesLooked(const std::vector<fs::path>& looked) {
    std::string where;
    for (const auto& place : looked) {
        if (!where.empty()) where += ", ";
        where += place.string();
    }
    if (where.empty()) where = "nowhere (the program's own folder is unknown)";
    return where;
}

std::string missingRecordingsMessage(const RecordingsSearch& search) {
    return std::string("no recordings found (looked in ") + placesLooked(search.looked) + "; set " +
           kRecordingsVariable + " to their folder); playing without sound";
}

std::optional<fs::path> executableFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return std::nullopt;
    return self.parent_path();
}

} // namespace qv
