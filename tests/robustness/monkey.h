#pragma once
// A monkey at the whole app: a long, seeded stream of presses, moves, releases, taps on whatever button
// is shown, back keys, activations, network reports and ticks, from good or from spoilt saved records.
// Between stretches of the stream it checks that no counter shrank or turned into something that is
// neither a number nor the text it was saved as, and that the child can still find the way back to
// the main menu by the buttons on the screen, and that no action ended on an abort. A quit, or the end of a stretch, may start the app anew
// on the same records file.

#include "tests/support/harness.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qv::test {

struct MonkeyPlan {
    std::uint32_t seed = 1;
    long steps = 20000;
    long stretch = 2500;  // steps between checks
};

class Monkey {
public:
    // The records file lives in `folder`, which must be the monkey's own.
    Monkey(MonkeyPlan plan, std::filesystem::path folder);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Runs the whole stream. Returns the first fault found, or "" when there was none.
    std::string run();

    // What the stream did, for a message: starts of the app, steps, ticks.
    std::string summary() const;

private:
    std::string runStream();
    void presetRecords();
    void startApp();
    void step();
    void tapSomething();
    void pointerGesture();
    std::string checkFields() const;
    std::string checkSaved() const;
    std::string findTheWayHome();
    std::string checkAborts();
    std::string screen() const;

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

    MonkeyPlan plan_;
    std::filesystem::path records_;
    std::mt19937 rng_;
    std::string architecture_;
    std::unique_ptr<App> app_;
    // Per holder field: the text it was saved as at the start, and the least value a counter may
    // hold now.
    std::map<std::string, std::string> saved_;
    std::map<std::string, std::string> floor_;
    long starts_ = 0;
    long steps_ = 0;
    long ticks_ = 0;
    long homeTrips_ = 0;
    std::string homeFault_;  // a trip home that found no way
    std::string abortFault_;  // an aborted action of an app since closed
    std::map<std::string, long> stepsOn_;  // by the root's label
};

// Runs the monkey over the seeds, steps and stretch the environment asks for (QV_MONKEY_SEEDS: a count
// of seeds from QV_MONKEY_FIRST_SEED; QV_MONKEY_STEPS; QV_MONKEY_STRETCH), or over the defaults given.
struct MonkeyRun {
    std::uint32_t firstSeed;
    int seeds;
    long steps;
    long stretch;
};
MonkeyRun monkeyRunFromEnvironment(MonkeyRun defaults);

} // namespace qv::test
