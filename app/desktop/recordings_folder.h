#pragma once
// Where the app finds its recordings. In order: the folder named by QUORVELLE_RECORDINGS when it is
// set (then only there); the installed folder, found from the executable's own folder (bin/ →
// share/quorvelle/recordings/); and, for a build run in place, the folder named by a small file
// the build leaves next to its executable (never installed, so an installed program cannot fall
// back on a build tree).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr const char* kRecordingsVariable = "QUORVELLE_RECORDINGS";
// The file next to a build tree's executable; it holds the recordings folder, relative to it.
inline constexpr const char* kBuildTreeRecordingsFile = "build-tree-recordings.txt";

struct RecordingsSearch {
    std::optional<std::filesystem::path> folder; // where they are, when found
    std::vector<std::filesystem::path> looked;   // every folder tried, in order
};

// Looks for the folder that holds `probeFile` (a recording's file, relative to the folder).
// `variable` is the value of QUORVELLE_RECORDINGS (null or empty when unset); `installedFromBin` is
// the installed folder relative to the executable's folder.
RecordingsSearch findRecordings(const std::filesystem::path& executableFolder, const char* variable,
                                std::string_view installedFromBin, std::string_view probeFile);

// The one line the app logs when the search found nothing.
std::string missingRecordingsMessage(const RecordingsSearch& search);

// The places a search tried, for such a line: "a, b", or why there were none.
std::string placesLooked(const std::vector<std::filesystem::path>& looked);

// The folder of the running program (from /proc/self/exe); nothing when it cannot be told.
std::optional<std::filesystem::path> executableFolder();

} // namespace qv
