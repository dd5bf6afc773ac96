#pragma once
// Writing square RGBA pictures as PNG files, with no image library: the pixels go uncompressed
// ("stored" deflate blocks), which every PNG reader takes. Meant for the few small icons the build makes.

#include "app/desktop/app_icon.h"

#include <filesystem>

namespace qv {

// Throws std::runtime_error when the file cannot be written.
void writePng(const std::filesystem::path& file, const IconPixels& pixels);

} // namespace qv
