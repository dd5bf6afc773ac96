#include "assets/generator/hold.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>

namespace qv::assets {

namespace {

constexpr double kFrame = 0.010;     // seconds
constexpr double kSteadyDb = 10.0;   // within this of the loudest frame
constexpr double kMostStretch = 8.0;
constexpr int kTries = 3;
constexpr double kEvenBelowTop = 4.0;     // dB: the held level, under the loudest frame
constexpr double kSoundFloorBelow = 20.0; // dB under the held level: quieter frames are left alone
constexpr double kMostRaise = 12.0;       // dB
constexpr double kEvenSmooth = 0.08;      // seconds
// What is held is the sound alone: the breath or pause around it, stretched, would run on.
constexpr Trim kSoundOnly{-30.0, 0.010, -30.0, 0.030};

SoundBuffer stretched(const SoundBuffer& in, double ratio) {
    using RB = RubberBand::RubberBandStretcher;
    RB rb(static_cast<std::size_t>(in.rate), 1,
          RB::OptionProcessOffline | RB::OptionEngineFiner | RB::OptionThreadingNever |
              RB::OptionFormantPreserved | RB::OptionPitchHighConsistency,
          ratio, 1.0);
    const auto n = in.samples.size();
    rb.setExpectedInputDuration(n);
    rb.setMaxProcessSize(n);
    const float* input = in.samples.data();
    rb.study(&input, n, true);
    rb.process(&input, n, true);
    SoundBuffer out;
    out.rate = in.rate;
    std::vector<float> block;
    for (int ready = rb.available(); ready > 0; ready = rb.available()) {
        block.resize(static_cast<std::size_t>(ready));
        float* dest = block.data();
        const auto got = rb.retrieve(&dest, block.size());
        out.samples.insert(out.samples.end(), block.begin(), block.begin() + static_cast<long>(got));
    }
    return out;
}

std::vector<double> frameLevels(const SoundBuffer& sound, std::size_t frame) {
    std::vector<double> level;
    for (std::size_t at = 0; at + frame <= sound.samples.size(); at += frame) {
        double energy = 0;
        for (std::size_t i = at; i < at + frame; ++i) energy += double(sound.samples[i]) * sound.samples[i];
        level.push_back(10 * std::log10(energy / static_cast<double>(frame) + 1e-12));
    }
    return level;
}

// A voice starts a lone consonant strong and lets it fade ("Vvvv"): a slow leveller brings the
// held part to one level, raising a quieter stretch by at most kMostRaise and lowering a louder one,
// with the gain eased over kEvenSmooth so that it is never heard to move.
void evenOut(SoundBuffer& sound) {
    const auto frame = static_cast<std::size_t>(kFrame * sound.rate);
    const auto level = frameLevels(sound, frame);
    if (level.empty()) return;
    const double target = *std::max_element(level.begin(), level.end()) - kEvenBelowTop;
    std::vector<double> gainDb(level.size());
    for (std::size_t k = 0; k < level.size(); ++k)
        gainDb[k] = level[k] > target - kSoundFloorBelow ? std::clamp(target - level[k], -kEvenBelowTop, kMostRaise) : 0.0;
    const auto half = static_cast<std::ptrdiff_t>(kEvenSmooth / kFrame / 2);
    const auto count = static_cast<std::ptrdiff_t>(gainDb.size());
    std::vector<double> eased(gainDb.size());
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        double sum = 0;
        for (std::ptrdiff_t j = k - half; j <= k + half; ++j) sum += (j >= 0 && j < count) ? gainDb[static_cast<std::size_t>(j)] : 0.0;
        eased[static_cast<std::size_t>(k)] = sum / static_cast<double>(2 * half + 1);
    }
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // Between the centres of two frames the gain moves in a straight line.
        const double at = static_cast<double>(i) / static_cast<double>(frame) - 0.5;
        const auto k = static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(eased.size() - 1)));
        const std::size_t next = std::min(k + 1, eased.size() - 1);
        const double t = std::clamp(at - static_cast<double>(k), 0.0, 1.0);
        const double db = eased[k] * (1 - t) + eased[next] * t;
        sound.samples[i] = static_cast<float>(sound.samples[i] * std::pow(10.0, db / 20.0));
    }
}

} // namespace

double steadySeconds(const SoundBuffer& sound) {
    const auto frame = static_cast<std::size_t>(kFrame * sound.rate);
    if (frame == 0 || sound.samples.size() < frame) return 0;
    const auto level = frameLevels(sound, frame);
    const double loudest = *std::max_element(level.begin(), level.end());
    const auto steady = std::count_if(level.begin(), level.end(), [&](double l) { return l > loudest - kSteadyDb; });
    return static_cast<double>(steady) * kFrame;
}

void holdFor(SoundBuffer& sound, double seconds) {
    trim(sound, kSoundOnly);  // the pauses around the sound are not stretched
    evenOut(sound);
    const double steady = steadySeconds(sound);
    if (steady <= 0 || steady >= seconds) return;
    // Stretching does not lengthen every part alike, so the ratio is corrected from what came out.
    const SoundBuffer said = sound;
    double ratio = seconds / steady;
    for (int i = 0; i < kTries; ++i) {
        sound = stretched(said, std::min(kMostStretch, ratio));
        const double now = steadySeconds(sound);
        if (now >= seconds || now <= 0 || ratio >= kMostStretch) return;
        ratio *= seconds / now;
    }
}

} // namespace qv::assets
