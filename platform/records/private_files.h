#pragma once
// Folders and files only this user may reach: another local user who could write into the app's
// folder could plant a link there that makes the app write where it should not.

#include <filesystem>
#include <string>
#include <system_error>

namespace qv {

// Makes `folder` and every missing folder above it readable by this user alone (0700, whatever the
// umask); folders that exist already are left as they are.
void makePrivateFolders(const std::filesystem::path& folder, std::error_code& error);

// Why what stands at `path` cannot be a file of records ("" when it is a regular file, a link to
// one, or nothing at all). Checked without blocking, so a FIFO there never hangs the app.
std::string notARegularFile(const std::string& path);

// True when the file system holding `path` has no room left.
bool diskIsFull(const std::string& path);
// True when the file system holding `path` is mounted read-only.
bool diskIsReadOnly(const std::string& path);

} // namespace qv
