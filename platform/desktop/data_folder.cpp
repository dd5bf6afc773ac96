/*
 * Picks the base folder from the environment, or from the user database when HOME is missing or
 * not absolute, and adds the app's own folder. dataFolderFor works on its arguments alone;
 * dataFolderOfUser feeds it the real settings.
 */
#include "platform/desktop/data_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr const char* kAppFolder = "quorvelle";

bool absolute(const char* path) { return path && path[0] == '/'; }

const char* homeOfUser() {
    if (const char* home = std::getenv("HOME"); absolute(home)) return home;
    const passwd* entry = getpwuid(getuid());
    // A null result is allowed: absolute() rejects it and dataFolderFor gives nothing.
    return entry ? entry->pw_dir : nullptr;
}

} // namespace

std::optional<std::filesystem::path> dataFolderFor(const char* xdgDataHome, const char* home) {
    if (absolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / kAppFolder;
    if (absolute(home)) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return std::nullopt;
}

std::optional<std::filesystem::path> dataFolderOfUser() {
    return dataFolderFor(std::getenv("XDG_DATA_HOME"), homeOfUser());
}

} // namespace qv
