#include "app/png_file.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

void writePng(const std::filesystem::path& file, const IconPixels& pixels) {
    // Bytes in R, G, B, A order whatever the machine's byte order; alpha stays straight, as the
    // 8-bit formats of libpng's simplified API take it.
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels.argb.size() * 4);
    for (const std::uint32_t p : pixels.argb)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                 static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.size);
    image.height = static_cast<png_uint_32>(pixels.size);
    image.format = PNG_FORMAT_RGBA;
    // Without PNG_IMAGE_FLAG_FAST libpng compresses for size: these files are installed.
    const int written = png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr);
    const std::string why = image.message;
    png_image_free(&image);
    if (!written) throw std::runtime_error("cannot write " + file.string() + ": " + why);
}

} // namespace qv
