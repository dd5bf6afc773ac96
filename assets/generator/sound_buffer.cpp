#include "assets/generator/sound_buffer.h"

#include "assets/generator/loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace qv::assets {

namespace {

constexpr float kCeiling = 0.89f;      // no sample above about -1 dBFS
constexpr double kLimitReach = 0.004;  // seconds over which the limiter eases its gain in and out
constexpr double kFadeIn = 0.004;      // seconds
constexpr double kFadeOut = 0.030;     // a voice dies away: the cut tail fades as gently
constexpr int kLevelTries = 4;

void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

float peakOf(const std::vector<float>& s) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

} // namespace

void trim(SoundBuffer& sound, const Trim& where) {
    auto& s = sound.samples;
    const float peak = peakOf(s);
    const auto above = [peak](double db) {
        const auto floor = static_cast<float>(peak * std::pow(10.0, db / 20.0));
        return [floor](float x) { return std::fabs(x) > floor; };
    };
    const auto first = std::find_if(s.begin(), s.end(), above(where.startDb));
    if (peak <= 0 || first == s.end()) {  // silence: nothing to keep
        s.clear();
        return;
    }
    const auto last = std::find_if(s.rbegin(), s.rend(), above(where.endDb)).base();
    const auto lead = static_cast<std::ptrdiff_t>(where.leadAir * sound.rate);
    const auto tail = static_cast<std::ptrdiff_t>(where.tailAir * sound.rate);
    const auto from = std::max<std::ptrdiff_t>(0, (first - s.begin()) - lead);
    const auto to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(s.size()), (last - s.begin()) + tail);
    s = std::vector<float>(s.begin() + from, s.begin() + to);
}

namespace {

// `gain` times the sound, with a look-ahead limiter that keeps every sample under the ceiling: the
// gain each sample needs is spread, by a minimum then a mean over a few milliseconds, so that it
// dips smoothly around a peak instead of clipping it.
std::vector<float> amplified(const std::vector<float>& s, double gain, int rate) {
    const auto n = s.size();
    std::vector<double> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double v = std::fabs(s[i]) * gain;
        need[i] = v > kCeiling ? kCeiling / v : 1.0;
    }
    if (std::all_of(need.begin(), need.end(), [](double g) { return g >= 1.0; })) {
        std::vector<float> out(n);
        for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>(s[i] * gain);
        return out;
    }
    const auto reach = static_cast<std::size_t>(kLimitReach * rate);
    // The least gain needed within 2 * reach of each sample (a sliding minimum over a deque of
    // candidates), then its mean over reach on each side (from running sums): at a peak the mean is
    // taken over gains no higher than the peak's own, so it never lets the peak through.
    std::vector<double> lowest(n);
    std::deque<std::size_t> window;
    for (std::size_t i = 0, next = 0; i < n; ++i) {
        for (; next < n && next <= i + 2 * reach; ++next) {
            while (!window.empty() && need[window.back()] >= need[next]) window.pop_back();
            window.push_back(next);
        }
        while (window.front() + 2 * reach < i) window.pop_front();
        lowest[i] = need[window.front()];
    }
    std::vector<double> sums(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) sums[i + 1] = sums[i] + lowest[i];
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Beyond the ends the gain is 1.
        const std::size_t from = i >= reach ? i - reach : 0;
        const std::size_t to = std::min(n, i + reach + 1);
        const double outside = static_cast<double>((2 * reach + 1) - (to - from));
        const double mean = (sums[to] - sums[from] + outside) / static_cast<double>(2 * reach + 1);
        out[i] = static_cast<float>(s[i] * gain * std::min(mean, need[i]));
    }
    return out;
}

// Levels the sound to the loudness; the limiter takes a little off, so the gain is corrected and
// applied again a few times from the unlimited sound.
void level(SoundBuffer& sound, double lufs) {
    const std::vector<float> original = sound.samples;
    double gain = 1.0;
    for (int i = 0; i < kLevelTries; ++i) {
        const double now = loudness(sound.samples, sound.rate);
        if (!std::isfinite(now)) return;
        gain *= std::pow(10.0, (lufs - now) / 20.0);
        sound.samples = amplified(original, gain, sound.rate);
    }
}

void fadeEnds(SoundBuffer& sound) {
    auto& s = sound.samples;
    const auto fadeIn = std::min(s.size() / 2, static_cast<std::size_t>(kFadeIn * sound.rate));
    for (std::size_t i = 0; i < fadeIn; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    const auto fadeOut = std::min(s.size() / 2, static_cast<std::size_t>(kFadeOut * sound.rate));
    for (std::size_t i = 0; i < fadeOut; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

} // namespace

void finish(SoundBuffer& sound, double lufs) {
    if (peakOf(sound.samples) <= 0) {
        sound.samples.clear();
        return;
    }
    trim(sound, kWordEndsKept);
    level(sound, lufs);
    fadeEnds(sound);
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
