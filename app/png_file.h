#pragma once
// Writing square RGBA pictures as compressed PNG files (libpng), for the icons the build makes.

#include "app/desktop/app_icon.h"

#include <filesystem>

namespace qv {

// Throws std::runtime_error when the file cannot be written.
void writePng(const std::filesystem::path& file, const IconPixels& pixels);

} // namespace qv
