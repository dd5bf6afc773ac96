#include "assets/generator/effects.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace qv::assets {

namespace {

constexpr int kRate = kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;

SoundBuffer silence(double seconds) {
    SoundBuffer b;
    b.rate = kRate;
    b.samples.assign(static_cast<std::size_t>(seconds * kRate), 0.0f);
    return b;
}

// A bell-like note from `start`: a quick attack, an exponential decay and a short release at its end
// (so a note cut off early does not click); a quiet octave on top.
void addNote(SoundBuffer& b, double start, double freq, double length, double decay, double gain) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < b.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double release = std::min(1.0, (length - t) / 0.01);
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / decay) * release;
        const double v = std::sin(kTwoPi * freq * t) + 0.3 * std::sin(kTwoPi * 2 * freq * t);
        b.samples[first + i] += static_cast<float>(gain * env * v);
    }
}

// A bubble: a sine whose pitch rises fast while it dies away.
SoundBuffer bubblePop() {
    SoundBuffer b = silence(0.09);
    double phase = 0;
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double freq = 350 + 1600 * std::min(1.0, t / 0.05);
        phase += kTwoPi * freq / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.022);
        b.samples[i] = static_cast<float>(env * std::sin(phase));
    }
    return b;
}

// A card turning: a short thump under a burst of softened noise.
SoundBuffer cardPop() {
    SoundBuffer b = silence(0.08);
    std::uint32_t seed = 12345u;
    double smooth = 0;
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        seed = seed * 1664525u + 1013904223u;
        const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        smooth += 0.35 * (white - smooth);
        const double noise = smooth * std::exp(-t / 0.008);
        const double thump = std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.02);
        b.samples[i] = static_cast<float>(std::min(1.0, t / 0.001) * (0.6 * thump + 0.7 * noise));
    }
    return b;
}

// Two rising notes: a step of the tracing done.
SoundBuffer semiComplete() {
    SoundBuffer b = silence(0.42);
    addNote(b, 0.0, 880.0, 0.2, 0.07, 0.6);
    addNote(b, 0.12, 1318.5, 0.3, 0.09, 0.6);
    return b;
}

// A rising arpeggio that rings out: the whole thing done.
SoundBuffer complete() {
    SoundBuffer b = silence(1.0);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        addNote(b, 0.12 * i, notes[i], last ? 0.6 : 0.3, last ? 0.2 : 0.09, 0.45);
    }
    return b;
}

} // namespace

std::optional<SoundBuffer> synthesise(std::string_view recipe) {
    if (recipe == "bubble-pop") return bubblePop();
    if (recipe == "card-pop") return cardPop();
    if (recipe == "semi-complete") return semiComplete();
    if (recipe == "complete") return complete();
    return std::nullopt;
}

} // namespace qv::assets
