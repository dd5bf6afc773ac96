#pragma once
// The recording table: every library name the app asks for, the file that holds it, and how the
// generator makes it. Link `qv_recordings` to get the folder the build writes them to
// (recordingsFolder(), recordingPath()); `qv_recording_table` alone gives the table.

#include "assets/recording_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::assets {

struct Recording {
    std::string name;
    std::string file;
    Source source;
    std::string input;
    int pitch;    // Hz; 0 is the voice's own
    int pace;     // percent of the voice's own sound lengths
    double hold;  // seconds the steady part lasts; 0 as the voice says it
    std::string voice;
};

// Every recording: the fixed tables, then one per spelling word. Built once; never changes.
const std::vector<Recording>& recordingTable();

// The file of a library name, relative to the recordings folder.
std::optional<std::string> recordingFile(std::string_view libraryName);

// Every library name, in table order.
std::vector<std::string> recordingNames();

#ifdef QV_RECORDINGS_DIR
// Where the build writes the recordings.
inline std::filesystem::path recordingsFolder() { return std::filesystem::path(QV_RECORDINGS_DIR); }

inline std::optional<std::filesystem::path> recordingPath(std::string_view libraryName) {
    auto file = recordingFile(libraryName);
    if (!file) return std::nullopt;
    return recordingsFolder() / *file;
}
#endif

} // namespace qv::assets
