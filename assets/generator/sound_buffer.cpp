#include "assets/generator/sound_buffer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace qv::assets {

namespace {

constexpr float kSilence = 0.01f;      // after levelling (-40 dB), below this counts as silence
constexpr double kLeadAir = 0.010;     // seconds kept before the first sound
constexpr double kTailAir = 0.030;     // seconds kept after the last
constexpr float kPeak = 0.89f;         // about -1 dB
constexpr double kFade = 0.004;        // seconds

void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

void finish(SoundBuffer& sound) {
    auto& s = sound.samples;
    // Level first, so that "silence" means the same (-40 dB under the peak) for every file.
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    if (peak <= 0) {
        s.clear();
        return;
    }
    for (float& x : s) x *= kPeak / peak;

    const auto loud = [](float x) { return std::fabs(x) > kSilence; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    const auto lead = static_cast<std::ptrdiff_t>(kLeadAir * sound.rate);
    const auto tail = static_cast<std::ptrdiff_t>(kTailAir * sound.rate);
    const auto from = std::max<std::ptrdiff_t>(0, (first - s.begin()) - lead);
    const auto to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(s.size()), (last - s.begin()) + tail);
    s = std::vector<float>(s.begin() + from, s.begin() + to);

    const auto fade = std::min(s.size() / 2, static_cast<std::size_t>(kFade * sound.rate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

void writeWav(const std::filesystem::path& path, const SoundBuffer& sound) {
    std::filesystem::create_directories(path.parent_path());
    auto temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temp.string());
        const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
        out.write("RIFF", 4);
        put32(out, 36 + dataBytes);
        out.write("WAVE", 4);
        out.write("fmt ", 4);
        put32(out, 16);
        put16(out, 1);  // PCM
        put16(out, 1);  // mono
        put32(out, static_cast<std::uint32_t>(sound.rate));
        put32(out, static_cast<std::uint32_t>(sound.rate * 2));
        put16(out, 2);
        put16(out, 16);
        out.write("data", 4);
        put32(out, dataBytes);
        for (float x : sound.samples) {
            const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
        }
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

} // namespace qv::assets
