/*
 * Remakes a sound as noise: each overlapping frame is windowed, reduced to the magnitudes of its
 * Fourier transform, given random phases and turned back into samples. The frames are added up in
 * a separate buffer and divided by their summed window weights, and only then replace the input.
 * The sound keeps its length and rate.
 */
#include "assets/generator/hiss.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace qv::assets {

namespace {

constexpr std::size_t kFrame = 128;  // samples: 8 ms at 16 kHz, shorter than a pitch period's harmonics resolve
// Frames overlap by three quarters, so a sample away from the ends is rebuilt from four of them.
constexpr std::size_t kHop = kFrame / 4;
constexpr std::size_t kBins = kFrame / 2 + 1;
constexpr unsigned kPhaseSeed = 2;

} // namespace

// A sound shorter than one frame is left unchanged.
void keepOnlyNoise(SoundBuffer& sound) {
    const auto& in = sound.samples;
    if (in.size() < kFrame) return;
    constexpr double tau = 2 * std::numbers::pi;
    std::vector<double> window(kFrame);
    for (std::size_t n = 0; n < kFrame; ++n) window[n] = 0.5 - 0.5 * std::cos(tau * static_cast<double>(n) / kFrame);
    // cos and sin of 2 pi k n / N, looked up by k n mod N.
    std::vector<double> cosOf(kFrame), sinOf(kFrame);
    for (std::size_t n = 0; n < kFrame; ++n) {
        cosOf[n] = std::cos(tau * static_cast<double>(n) / kFrame);
        sinOf[n] = std::sin(tau * static_cast<double>(n) / kFrame);
    }
    std::minstd_rand phases(kPhaseSeed);
    const auto randomPhase = [&] {
        return tau * static_cast<double>(phases() - std::minstd_rand::min()) /
               static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
    };

    // Later frames still read samples that earlier ones cover, so writing into the sound here
    // would feed new noise back into the analysis.
    std::vector<double> out(in.size(), 0.0), weight(in.size(), 0.0);
    std::vector<double> magnitude(kBins), phase(kBins);
    for (std::size_t at = 0; at + kFrame <= in.size(); at += kHop) {
        for (std::size_t k = 0; k < kBins; ++k) {
            double re = 0, im = 0;
            for (std::size_t n = 0; n < kFrame; ++n) {
                const double x = in[at + n] * window[n];
                re += x * cosOf[(k * n) % kFrame];
                im -= x * sinOf[(k * n) % kFrame];
            }
            magnitude[k] = std::hypot(re, im);
            // The first and last bins of a real signal have no free phase, so they draw no random
            // number.
            phase[k] = (k == 0 || k == kBins - 1) ? 0.0 : randomPhase();
        }
        for (std::size_t n = 0; n < kFrame; ++n) {
            double y = magnitude[0] + magnitude[kBins - 1] * ((n % 2) ? -1.0 : 1.0);
            // Each of these bins also stands for its mirror image above kBins, hence the factor 2.
            for (std::size_t k = 1; k + 1 < kBins; ++k) {
                const double c = std::cos(phase[k]), s = std::sin(phase[k]);
                const std::size_t kn = (k * n) % kFrame;
                // cos(2 pi k n / N + phase)
                y += 2 * magnitude[k] * (cosOf[kn] * c - sinOf[kn] * s);
            }
            out[at + n] += y / kFrame * window[n];
            weight[at + n] += window[n] * window[n];
        }
    }
    // Samples with almost no weight become zero: the very ends, and a tail no whole frame covers,
    // such as the last 8 of 200.
    for (std::size_t i = 0; i < in.size(); ++i)
        sound.samples[i] = weight[i] > 1e-6 ? static_cast<float>(out[i] / weight[i]) : 0.0f;
}

} // namespace qv::assets
