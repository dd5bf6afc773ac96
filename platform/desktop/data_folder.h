#pragma once
// Where the app keeps what outlives a run: $XDG_DATA_HOME/quorvelle, else ~/.local/share/quorvelle.

#include <filesystem>
#include <optional>

namespace qv {

// The folder for these settings, or nothing when neither gives an absolute base. A relative
// XDG_DATA_HOME is ignored, as the XDG rules ask.
std::optional<std::filesystem::path> dataFolderFor(const char* xdgDataHome, const char* home);

// The folder for this user (from the environment, else the user's home), not yet made; nothing when
// there is no home to put it in. data_folder_claim.h makes and claims it.
std::optional<std::filesystem::path> dataFolderOfUser();

} // namespace qv
