// Every recording of the table, after the build: there, a plain 16-bit mono WAV, audible, trimmed,
// and under three seconds. The reader here is written apart from the generator's writer on purpose.

#include "assets/recordings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Loud enough to hear: the RMS of the whole file, in full scale, is at least this (about -34 dBFS).
constexpr double kRmsFloor = 0.02;
// Trimmed: the first and last sample above this level lie close to the file's ends.
constexpr double kAudible = 0.03;
constexpr double kMaxLead = 0.08;   // seconds: a stop consonant begins with its quiet closure
constexpr double kMaxTail = 0.15;   // seconds: a voice dies away more slowly than it starts

struct Wav {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Walks the RIFF chunks; fails on anything but PCM with a data chunk that fits the file.
std::optional<Wav> readWav(const std::filesystem::path& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        why = "not a RIFF WAVE file";
        return std::nullopt;
    }
    if (le32(b, 4) + 8 != b.size()) {
        why = "RIFF size does not match the file";
        return std::nullopt;
    }
    Wav w;
    bool fmt = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const std::uint32_t size = le32(b, at + 4);
        if (at + 8 + size > b.size()) {
            why = "chunk " + id + " runs past the end";
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16 || le16(b, at + 8) != 1) {
                why = "not PCM";
                return std::nullopt;
            }
            w.channels = le16(b, at + 10);
            w.rate = static_cast<int>(le32(b, at + 12));
            w.bits = le16(b, at + 22);
            fmt = true;
        } else if (id == "data") {
            if (!fmt) {
                why = "data before fmt";
                return std::nullopt;
            }
            for (std::size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le16(b, at + 8 + i)));
            return w;
        }
        at += 8 + size + (size & 1);
    }
    why = "no data chunk";
    return std::nullopt;
}

TEST(Recordings, TheTableNamesEachRecordingAndEachFileOnce) {
    const auto& table = assets::recordingTable();
    std::set<std::string> names, files;
    for (const auto& r : table) {
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
        EXPECT_TRUE(files.insert(r.file).second) << r.file;
        EXPECT_EQ(std::filesystem::path(r.file).extension(), ".wav") << r.file;
        EXPECT_TRUE(std::filesystem::path(r.file).is_relative()) << r.file;
        EXPECT_EQ(r.file.find(".."), std::string::npos) << r.file;
        EXPECT_EQ(assets::recordingFile(r.name), r.file);
    }
    EXPECT_EQ(table.size(), 4u + 26 + 26 + 17 + 26 + 30 + 9 + 4 + 279);
    EXPECT_FALSE(assets::recordingFile("NoSuchRecording").has_value());
    EXPECT_EQ(assets::recordingNames().size(), table.size());
}

TEST(Recordings, EveryFileIsThereValidAudibleTrimmedAndUnderThreeSeconds) {
    double longest = 0;
    std::string longestName;
    for (const auto& r : assets::recordingTable()) {
        const auto path = assets::recordingPath(r.name);
        ASSERT_TRUE(path.has_value()) << r.name;
        ASSERT_TRUE(std::filesystem::is_regular_file(*path)) << *path;
        std::string why;
        const auto wav = readWav(*path, why);
        ASSERT_TRUE(wav.has_value()) << *path << ": " << why;
        EXPECT_EQ(wav->channels, 1) << r.name;
        EXPECT_EQ(wav->bits, 16) << r.name;
        EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100) << r.name << " " << wav->rate;
        ASSERT_FALSE(wav->samples.empty()) << r.name;

        const double seconds = static_cast<double>(wav->samples.size()) / wav->rate;
        EXPECT_LT(seconds, 3.0) << r.name;
        EXPECT_GT(seconds, 0.04) << r.name;
        if (seconds > longest) {
            longest = seconds;
            longestName = r.name;
        }

        double energy = 0;
        std::size_t first = wav->samples.size(), last = 0;
        for (std::size_t i = 0; i < wav->samples.size(); ++i) {
            const double x = wav->samples[i] / 32768.0;
            energy += x * x;
            if (std::fabs(x) > kAudible) {
                first = std::min(first, i);
                last = i;
            }
        }
        const double rms = std::sqrt(energy / static_cast<double>(wav->samples.size()));
        EXPECT_GT(rms, kRmsFloor) << r.name;
        EXPECT_LT(static_cast<double>(first) / wav->rate, kMaxLead) << r.name << ": silent lead-in";
        EXPECT_LT(static_cast<double>(wav->samples.size() - 1 - last) / wav->rate, kMaxTail)
            << r.name << ": silent tail";
    }
    RecordProperty("longest", longestName + " " + std::to_string(longest) + " s");
}

} // namespace
} // namespace qv::test
