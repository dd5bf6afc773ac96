// Every recording of the table, after the build: there, a plain 16-bit mono WAV at the one rate,
// audible, trimmed, long enough to hear, unclipped, as loud as the others, and the same however it
// was made. The reader here is written apart from the generator's writer on purpose.

#include "assets/generator/loudness.h"
#include "assets/recordings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
// Trimmed: the first and last sample above this part of the peak lie close to the file's ends.
constexpr double kAudible = 0.03;
constexpr double kMaxLead = 0.10;   // seconds: a stop consonant begins with its quiet closure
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

// Levels of 10 ms frames, in dB of full scale.
std::vector<double> frameLevels(const Wav& w) {
    const auto frame = static_cast<std::size_t>(w.rate / 100);
    std::vector<double> out;
    for (std::size_t at = 0; frame > 0 && at + frame <= w.samples.size(); at += frame) {
        double energy = 0;
        for (std::size_t i = at; i < at + frame; ++i) energy += std::pow(w.samples[i] / 32768.0, 2);
        out.push_back(10 * std::log10(energy / static_cast<double>(frame) + 1e-12));
    }
    return out;
}

// Seconds of the frames within `db` of the loudest one.
double secondsWithin(const std::vector<double>& levels, double db) {
    if (levels.empty()) return 0;
    const double loudest = *std::max_element(levels.begin(), levels.end());
    return 0.01 * static_cast<double>(std::count_if(levels.begin(), levels.end(), [&](double l) { return l > loudest - db; }));
}

double peakOf(const Wav& w) {
    int peak = 0;
    for (auto x : w.samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
    return peak / 32768.0;
}

// What each kind of recording must be, by the folder it is in. Audible: the frames within 20 dB of
// the loudest; steady: within 10 dB, the level a held sound must keep. A letter or pair sound lasts
// long enough to copy; a word as long as the voice says it.
struct Bounds {
    std::string_view folder;
    double minAudible;  // seconds
    double minSeconds;
};
constexpr Bounds kBounds[] = {
    {"effects/", 0.02, 0.05}, {"letters/sound_", 0.2, 0.2}, {"pairs/", 0.2, 0.2}, {"letters/name_", 0.05, 0.2},
    {"words/", 0.1, 0.2},
    {"animals/", 0.1, 0.2},   {"numbers/", 0.1, 0.2}, {"cheers/", 0.1, 0.2}, {"spelling/", 0.08, 0.15},
};

// The continuants a child copies by holding them: each lasts this long at a steady level.
constexpr std::string_view kHeldSounds[] = {"SFXsound_F", "SFXsound_L", "SFXsound_M", "SFXsound_N",
                                            "SFXsound_R", "SFXsound_S", "SFXsound_V", "SFXsound_Z",
                                            "SFXsound_SH", "SFXsound_TH", "SFXsound_NG"};
constexpr double kMinHeld = 0.45;
constexpr double kCeiling = 0.9;        // no sample above about -0.9 dBFS: nothing clipped
constexpr double kLoudnessSpread = 1.5; // dB between the quietest and the loudest file

Wav load(const assets::Recording& r) {
    const auto path = assets::recordingPath(r.name);
    if (!path || !std::filesystem::is_regular_file(*path)) {
        ADD_FAILURE() << r.name << ": no file";
        return {};
    }
    std::string why;
    auto wav = readWav(*path, why);
    if (!wav) ADD_FAILURE() << *path << ": " << why;
    return wav.value_or(Wav{});
}

TEST(Recordings, EveryFileIsThereInTheOneFormatAudibleTrimmedAndLongEnough) {
    double longest = 0;
    std::string longestName;
    for (const auto& r : assets::recordingTable()) {
        const Wav wav = load(r);
        if (wav.samples.empty()) {
            ADD_FAILURE() << r.name << ": empty";
            continue;
        }
        EXPECT_EQ(wav.channels, assets::kChannels) << r.name;
        EXPECT_EQ(wav.bits, 16) << r.name;
        EXPECT_EQ(wav.rate, assets::kSampleRate) << r.name;
        const auto bounds = std::find_if(std::begin(kBounds), std::end(kBounds),
                                         [&](const Bounds& b) { return r.file.starts_with(b.folder); });
        ASSERT_NE(bounds, std::end(kBounds)) << r.file << ": a folder the bounds do not know";

        const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
        EXPECT_LT(seconds, assets::kMaxSeconds) << r.name;
        EXPECT_GE(seconds, bounds->minSeconds) << r.name;
        if (seconds > longest) {
            longest = seconds;
            longestName = r.name;
        }
        EXPECT_GE(secondsWithin(frameLevels(wav), 20), bounds->minAudible) << r.name << ": too short to hear";
        EXPECT_LE(peakOf(wav), kCeiling) << r.name << ": clipped";

        double energy = 0;
        std::size_t first = wav.samples.size(), last = 0;
        const double peak = peakOf(wav);
        for (std::size_t i = 0; i < wav.samples.size(); ++i) {
            const double x = wav.samples[i] / 32768.0;
            energy += x * x;
            if (std::fabs(x) > kAudible * peak) {
                first = std::min(first, i);
                last = i;
            }
        }
        const double rms = std::sqrt(energy / static_cast<double>(wav.samples.size()));
        EXPECT_GT(rms, kRmsFloor) << r.name;
        EXPECT_LT(static_cast<double>(first) / wav.rate, kMaxLead) << r.name << ": silent lead-in";
        EXPECT_LT(static_cast<double>(wav.samples.size() - 1 - last) / wav.rate, kMaxTail)
            << r.name << ": silent tail";
    }
    RecordProperty("longest", longestName + " " + std::to_string(longest) + " s");
}

TEST(Recordings, EveryContinuantIsHeldAtASteadyLevel) {
    for (const auto name : kHeldSounds) {
        const auto& t = assets::recordingTable();
        const auto r = std::find_if(t.begin(), t.end(), [&](const assets::Recording& x) { return x.name == name; });
        ASSERT_NE(r, t.end()) << name;
        const Wav wav = load(*r);
        EXPECT_GE(secondsWithin(frameLevels(wav), 10), kMinHeld) << name;
    }
}

// A voice starts softly; a click does not. The first 30 ms of a spoken recording are no louder than
// the loudest 10 ms after them, give or take a little.
TEST(Recordings, NoSpokenRecordingStartsWithAClick) {
    constexpr std::size_t kOnsetFrames = 3;
    constexpr double kAllowedDb = 3.0;
    for (const auto& r : assets::recordingTable()) {
        if (r.source == assets::Source::Effect) continue;
        const auto levels = frameLevels(load(r));
        if (levels.size() <= kOnsetFrames) continue;
        const double onset = *std::max_element(levels.begin(), levels.begin() + kOnsetFrames);
        const double after = *std::max_element(levels.begin() + kOnsetFrames, levels.end());
        EXPECT_LE(onset, after + kAllowedDb) << r.name << ": starts " << onset - after << " dB above the rest";
    }
}

// A voiced sound repeats with the pitch of the voice; a hiss does not. The strongest normalised
// autocorrelation of the loudest half second, over the lags of a speaking voice's pitch (70-400 Hz).
double voicing(const Wav& w) {
    std::vector<double> x;
    for (auto v : w.samples) x.push_back(v / 32768.0);
    const auto span = std::min<std::size_t>(x.size(), static_cast<std::size_t>(w.rate / 2));
    std::size_t from = 0;
    double best = -1;
    for (std::size_t at = 0; at + span <= x.size(); at += static_cast<std::size_t>(w.rate / 100)) {
        double e = 0;
        for (std::size_t i = at; i < at + span; ++i) e += x[i] * x[i];
        if (e > best) best = e, from = at;
    }
    double strongest = 0;
    for (int lag = w.rate / 400; lag <= w.rate / 70; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = from; i + static_cast<std::size_t>(lag) < from + span; ++i) {
            xy += x[i] * x[i + lag];
            xx += x[i] * x[i];
            yy += x[i + lag] * x[i + lag];
        }
        if (xx > 0 && yy > 0) strongest = std::max(strongest, xy / std::sqrt(xx * yy));
    }
    return strongest;
}

TEST(Recordings, TheThSoundIsVoicedWhereTheFSoundIsAHiss) {
    const auto& t = assets::recordingTable();
    const auto find = [&](std::string_view name) {
        return *std::find_if(t.begin(), t.end(), [&](const assets::Recording& x) { return x.name == name; });
    };
    const double th = voicing(load(find("SFXsound_TH")));
    const double f = voicing(load(find("SFXsound_F")));
    EXPECT_GT(th, 0.35) << "th " << th << " f " << f;
    EXPECT_LT(f, 0.25) << "f " << f;
}

TEST(Recordings, EveryFileSoundsAsLoudAsEveryOther) {
    double quietest = 0, loudest = -100;
    std::string quietestName, loudestName;
    for (const auto& r : assets::recordingTable()) {
        const Wav wav = load(r);
        std::vector<float> x;
        for (auto v : wav.samples) x.push_back(static_cast<float>(v / 32768.0));
        const double lufs = assets::loudness(x, wav.rate);
        if (lufs < quietest) quietest = lufs, quietestName = r.name;
        if (lufs > loudest) loudest = lufs, loudestName = r.name;
    }
    EXPECT_LE(loudest - quietest, kLoudnessSpread)
        << "quietest " << quietestName << " " << quietest << " LUFS, loudest " << loudestName << " " << loudest;
    RecordProperty("loudness", quietestName + " " + std::to_string(quietest) + " to " + loudestName + " " +
                                   std::to_string(loudest) + " LUFS");
}

// Each recording is made on its own: the same names made alone, in another order, come out byte for
// byte as the build made them in the table's order.
TEST(Recordings, ARecordingMadeAloneOrInAnotherOrderIsTheSameFile) {
    const std::vector<std::string> names = {"sfxten", "SFXsound_TH", "Apple", "Cow", "SFXsound_highA", "CardsPop"};
    const auto out = std::filesystem::path(::testing::TempDir()) / "recordings_alone";
    std::filesystem::remove_all(out);
    std::string command = std::string(QV_MAKE_RECORDINGS) + " --out " + out.string();
    for (const auto& n : names) command += " --only " + n;
    ASSERT_EQ(std::system((command + " > /dev/null").c_str()), 0) << command;
    const auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    for (const auto& n : names) {
        const auto file = assets::recordingFile(n);
        ASSERT_TRUE(file.has_value()) << n;
        const auto alone = bytes(out / *file);
        EXPECT_FALSE(alone.empty()) << n;
        EXPECT_TRUE(alone == bytes(*assets::recordingPath(n))) << n << " differs when made alone";
    }
    std::filesystem::remove_all(out);
}

} // namespace
} // namespace qv::test
