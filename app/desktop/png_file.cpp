/*
 * Builds a whole PNG in memory and writes it out in one go. The pixels become filter-marked rows,
 * the rows a zlib stream of stored blocks, and that stream the data of one chunk between the
 * header and end chunks. Each chunk carries its own length and checksum, and the zlib stream ends
 * with a separate one over the raw rows.
 */
#include "app/desktop/png_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The CRC-32 that PNG chunks use, a byte at a time; the table is built on the first call and
// shared by later ones.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void putBigEndian(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk thus
// takes 12 bytes: length, type and checksum of 4 each.
void chunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // An offset, not a pointer, because the inserts below may move the buffer.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks.
Bytes zlibStored(const Bytes& raw) {
    Bytes z{0x78, 0x01};
    std::size_t at = 0;
    // The body runs once even for empty input, since a stream needs a final block. 70000 bytes
    // make two blocks, of 65535 (the most a 16-bit length holds) and 4465.
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        // Each stored block repeats its length with the bits inverted, low byte first like the
        // length itself.
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 over the uncompressed bytes, not over the blocks.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(z, (b << 16) | a);
    return z;
}

} // namespace

void writePng(const std::filesystem::path& file, const IconPixels& pixels) {
    const auto size = static_cast<std::uint32_t>(pixels.size);
    Bytes header;
    putBigEndian(header, size);
    putBigEndian(header, size);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits a sample, RGBA, no interlace

    Bytes raw;
    // Each row is one filter byte and four bytes a pixel: 193 bytes for a width of 48.
    raw.reserve(static_cast<std::size_t>(size) * (size * 4 + 1));
    for (std::uint32_t y = 0; y < size; ++y) {
        raw.push_back(0); // no filter
        for (std::uint32_t x = 0; x < size; ++x) {
            const std::uint32_t p = pixels.argb[static_cast<std::size_t>(y) * size + x];
            raw.insert(raw.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                   static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
        }
    }

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibStored(raw));
    chunk(png, "IEND", {});

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closed before the test so that a failure to flush the last bytes is caught as well.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace qv
