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

#include <unistd.h>

namespace qv::test {
namespace {

// Loud enough to hear: the RMS of the whole file, in full scale, is at least this (about -34 dBFS).
constexpr double kRmsFloor = 0.02;
// Trimmed: the first sample above this part of the peak lies close to the file's start, and the last
// one above kSilent close to its end.
constexpr double kAudible = 0.03;
constexpr double kSilent = 0.002;   // about 54 dB under the peak
constexpr double kMaxLead = 0.10;   // seconds: a stop consonant begins with its quiet closure
constexpr double kMaxTail = 0.15;   // seconds
// A word's end is often quiet ("-t", "-s", a dying "-l"): every file read from text keeps at least
// this long after its last sample above kAudible, or the listener loses the ending.
constexpr double kMinQuietEnd = 0.10;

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
    {"effects/", 0.02, 0.05}, {"letters/sound_", 0.08, 0.2}, {"pairs/", 0.08, 0.2}, {"letters/name_", 0.05, 0.2},
    {"words/", 0.1, 0.2},
    {"animals/", 0.1, 0.2},   {"numbers/", 0.1, 0.2}, {"cheers/", 0.1, 0.2}, {"spelling/", 0.08, 0.15},
};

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
        std::size_t first = wav.samples.size(), lastAudible = 0, lastSound = 0;
        const double peak = peakOf(wav);
        for (std::size_t i = 0; i < wav.samples.size(); ++i) {
            const double x = wav.samples[i] / 32768.0;
            energy += x * x;
            if (std::fabs(x) > kAudible * peak) {
                first = std::min(first, i);
                lastAudible = i;
            }
            if (std::fabs(x) > kSilent * peak) lastSound = i;
        }
        const double rms = std::sqrt(energy / static_cast<double>(wav.samples.size()));
        const auto secondsAfter = [&](std::size_t i) { return static_cast<double>(wav.samples.size() - 1 - i) / wav.rate; };
        EXPECT_GT(rms, kRmsFloor) << r.name;
        EXPECT_LT(static_cast<double>(first) / wav.rate, kMaxLead) << r.name << ": silent lead-in";
        EXPECT_LT(secondsAfter(lastSound), kMaxTail) << r.name << ": silent tail";
        if (r.source == assets::Source::Speech) {
            EXPECT_GE(secondsAfter(lastAudible), kMinQuietEnd) << r.name << ": its quiet end is cut";
        }
    }
    RecordProperty("longest", longestName + " " + std::to_string(longest) + " s");
}

// How a letter or pair sound is said, as phonics teaches it.
enum class Said {
    Clipped,    // a stop, "ch", "j", "h", "x": a short pop or puff with no vowel after it
    KW,         // "q", "qu": "kw", the voice of its "w" alone
    HeldVoice,  // a voiced continuant, held: "mmm", "zzz"
    HeldHiss,   // an unvoiced continuant, held: "sss", pure noise
    Vowel,      // a vowel, or a glide said with one
};

struct LetterSound {
    std::string_view name;
    Said said;
};
constexpr LetterSound kLetterSounds[] = {
    {"SFXsound_A", Said::Vowel},      {"SFXsound_B", Said::Clipped},    {"SFXsound_C", Said::Clipped},
    {"SFXsound_D", Said::Clipped},    {"SFXsound_E", Said::Vowel},      {"SFXsound_F", Said::HeldHiss},
    {"SFXsound_G", Said::Clipped},    {"SFXsound_H", Said::Clipped},    {"SFXsound_I", Said::Vowel},
    {"SFXsound_J", Said::Clipped},    {"SFXsound_K", Said::Clipped},    {"SFXsound_L", Said::HeldVoice},
    {"SFXsound_M", Said::HeldVoice},  {"SFXsound_N", Said::HeldVoice},  {"SFXsound_O", Said::Vowel},
    {"SFXsound_P", Said::Clipped},    {"SFXsound_Q", Said::KW},         {"SFXsound_R", Said::HeldVoice},
    {"SFXsound_S", Said::HeldHiss},   {"SFXsound_T", Said::Clipped},    {"SFXsound_U", Said::Vowel},
    {"SFXsound_V", Said::HeldVoice},  {"SFXsound_W", Said::Vowel},      {"SFXsound_X", Said::Clipped},
    {"SFXsound_Y", Said::Vowel},      {"SFXsound_Z", Said::HeldVoice},
    {"SFXsound_CK", Said::Clipped},   {"SFXsound_AI", Said::Vowel},     {"SFXsound_OA", Said::Vowel},
    {"SFXsound_IE", Said::Vowel},     {"SFXsound_EE", Said::Vowel},     {"SFXsound_OR", Said::Vowel},
    {"SFXsound_NG", Said::HeldVoice}, {"SFXsound_OO", Said::Vowel},     {"SFXsound_CH", Said::Clipped},
    {"SFXsound_SH", Said::HeldHiss},  {"SFXsound_TH", Said::HeldVoice}, {"SFXsound_QU", Said::KW},
    {"SFXsound_OU", Said::Vowel},     {"SFXsound_OI", Said::Vowel},     {"SFXsound_UE", Said::Vowel},
    {"SFXsound_ER", Said::Vowel},     {"SFXsound_AR", Said::Vowel},
};

constexpr double kMostClippedVoice = 0.12;  // seconds of voice after the burst: a pop, not "buh"
constexpr double kMostKWVoice = 0.20;       // the "w" of "kw"; a vowel after it would add 0.2 s more
constexpr double kMinClipped = 0.08;        // seconds audible (within 20 dB of the loudest 10 ms)
constexpr double kMinHeld = 0.45;           // seconds steady (within 10 dB)
constexpr double kMostHeld = 1.2;           // seconds in all: a held sound does not run on
constexpr double kMinVoicedShare = 0.6;
constexpr double kMostHissVoice = 0.02;     // seconds: at most a stray window that chance lines up

// Voicing, 10 ms step by step: a 30 ms window is voiced when its autocorrelation at some lag of a
// speaking voice's pitch (70-400 Hz) is above half its energy. Only the steps within 35 dB of the
// loudest count; the voice "after the burst" is the voiced time from the first of them on.
struct Voicing {
    double voicedSeconds = 0;
    double countedSeconds = 0;
    double share() const { return countedSeconds > 0 ? voicedSeconds / countedSeconds : 0; }
};

Voicing voicingOf(const Wav& w) {
    std::vector<double> x;
    for (auto v : w.samples) x.push_back(v / 32768.0);
    const auto window = static_cast<std::size_t>(w.rate * 3 / 100), step = static_cast<std::size_t>(w.rate / 100);
    std::vector<double> level;
    std::vector<bool> voiced;
    for (std::size_t at = 0; at + window <= x.size(); at += step) {
        double energy = 0, strongest = 0;
        for (std::size_t i = at; i < at + window; ++i) energy += x[i] * x[i];
        for (std::size_t lag = static_cast<std::size_t>(w.rate / 400); lag <= static_cast<std::size_t>(w.rate / 70); ++lag) {
            double r = 0;
            for (std::size_t i = at; i < at + window && i + lag < x.size(); ++i) r += x[i] * x[i + lag];
            strongest = std::max(strongest, r);
        }
        level.push_back(10 * std::log10(energy / static_cast<double>(window) + 1e-12));
        voiced.push_back(energy > 0 && strongest > 0.5 * energy);
    }
    Voicing out;
    if (level.empty()) return out;
    const double loudest = *std::max_element(level.begin(), level.end());
    for (std::size_t k = 0; k < level.size(); ++k) {
        if (level[k] <= loudest - 35) continue;
        out.countedSeconds += 0.01;
        if (voiced[k]) out.voicedSeconds += 0.01;
    }
    return out;
}

TEST(Recordings, EveryLetterAndPairSoundIsSaidAsPhonicsTeachesIt) {
    const auto& t = assets::recordingTable();
    std::set<std::string> listed;
    for (const auto& [name, said] : kLetterSounds) {
        listed.insert(std::string(name));
        const auto r = std::find_if(t.begin(), t.end(), [&](const assets::Recording& x) { return x.name == name; });
        ASSERT_NE(r, t.end()) << name;
        const Wav wav = load(*r);
        const auto levels = frameLevels(wav);
        const Voicing v = voicingOf(wav);
        switch (said) {
        case Said::Clipped:
        case Said::KW:
            EXPECT_LE(v.voicedSeconds, said == Said::KW ? kMostKWVoice : kMostClippedVoice)
                << name << ": a vowel after the burst";
            EXPECT_GE(secondsWithin(levels, 20), kMinClipped) << name << ": too short to hear";
            break;
        case Said::HeldVoice:
        case Said::HeldHiss:
            if (said == Said::HeldVoice) {
                EXPECT_GE(v.share(), kMinVoicedShare) << name << ": voiced in " << v.voicedSeconds << " of " << v.countedSeconds << " s";
            } else {
                EXPECT_LE(v.voicedSeconds, kMostHissVoice) << name << ": a buzz in the hiss";
            }
            break;
        case Said::Vowel:
            break;
        }
        RecordProperty(std::string(name), std::to_string(v.voicedSeconds) + " s voiced of " + std::to_string(v.countedSeconds));
    }
    for (const auto& r : t) {
        if (!r.file.starts_with("letters/sound_") && !r.file.starts_with("pairs/")) continue;
        EXPECT_TRUE(listed.count(r.name)) << r.name << ": a letter or pair sound the table here does not say how to check";
    }
}

TEST(Recordings, EveryContinuantIsHeldAtASteadyLevel) {
    const auto& t = assets::recordingTable();
    for (const auto& [name, said] : kLetterSounds) {
        if (said != Said::HeldVoice && said != Said::HeldHiss) continue;
        const auto r = std::find_if(t.begin(), t.end(), [&](const assets::Recording& x) { return x.name == name; });
        ASSERT_NE(r, t.end()) << name;
        const Wav wav = load(*r);
        EXPECT_GE(secondsWithin(frameLevels(wav), 10), kMinHeld) << name;
        EXPECT_LE(static_cast<double>(wav.samples.size()) / wav.rate, kMostHeld) << name << ": runs on";
    }
}

// The measure itself, on sounds whose answer is known: a steady 120 Hz buzz is voiced throughout,
// noise nowhere, and a buzz that stops leaves only its own length voiced.
TEST(Recordings, TheVoicingMeasureTellsABuzzFromAHiss) {
    const auto make = [](double buzzSeconds, double noiseSeconds) {
        Wav w{assets::kSampleRate, 1, 16, {}};
        std::uint32_t seed = 1;
        for (int i = 0; i < static_cast<int>(buzzSeconds * w.rate); ++i) {
            const double phase = std::fmod(i * 120.0 / w.rate, 1.0);
            w.samples.push_back(static_cast<std::int16_t>(8000 * (phase < 0.1 ? 1.0 : -0.1)));
        }
        for (int i = 0; i < static_cast<int>(noiseSeconds * w.rate); ++i) {
            seed = seed * 1664525u + 1013904223u;
            w.samples.push_back(static_cast<std::int16_t>(static_cast<int>(seed >> 20) - 2048));
        }
        return w;
    };
    EXPECT_GT(voicingOf(make(0.5, 0)).share(), 0.95);
    EXPECT_EQ(voicingOf(make(0, 0.5)).voicedSeconds, 0);
    const Voicing half = voicingOf(make(0.2, 0.3));
    EXPECT_NEAR(half.voicedSeconds, 0.2, 0.03);
}

// A voice starts softly; a click does not. The first 30 ms of a spoken recording are no louder than
// the loudest 10 ms after them, give or take a little. A clipped stop is the exception: its burst
// comes first and is the loudest part of it.
TEST(Recordings, NoSpokenRecordingStartsWithAClick) {
    constexpr std::size_t kOnsetFrames = 3;
    constexpr double kAllowedDb = 3.0;
    const auto clipped = [](const std::string& name) {
        return std::any_of(std::begin(kLetterSounds), std::end(kLetterSounds),
                           [&](const LetterSound& l) { return l.name == name && l.said == Said::Clipped; });
    };
    for (const auto& r : assets::recordingTable()) {
        if (r.source == assets::Source::Effect || clipped(r.name)) continue;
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
    const std::vector<std::string> names = {"sfxten", "SFXsound_TH", "Apple", "Cow", "SFXsound_highA", "CardsPop",
                                            "SFXsound_S", "SFXsound_Z", "SFXsound_SH"};
    // One folder per process: two builds' tests may run at once.
    const auto out = std::filesystem::path(::testing::TempDir()) / ("recordings_alone_" + std::to_string(getpid()));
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
