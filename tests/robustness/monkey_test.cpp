// The monkey over a few seeds. QV_MONKEY_SEEDS, QV_MONKEY_FIRST_SEED, QV_MONKEY_STEPS and
// QV_MONKEY_STRETCH run other or longer streams; a failure names the seed that replays it.

#include "tests/platform/temp_folder.h"
#include "tests/robustness/monkey.h"

#include <gtest/gtest.h>

#include <iostream>

namespace qv::test {
namespace {

TEST(Monkey, NoStreamOfInputLeavesTheAppBrokenStuckOrItsCountersSmaller) {
    const MonkeyRun run = monkeyRunFromEnvironment({.firstSeed = 1, .seeds = 4, .steps = 25000, .stretch = 2500});
    for (int i = 0; i < run.seeds; ++i) {
        const std::uint32_t seed = run.firstSeed + static_cast<std::uint32_t>(i);
        const TempFolder folder;
        Monkey monkey({.seed = seed, .steps = run.steps, .stretch = run.stretch}, folder.path());
        const std::string fault = monkey.run();
        EXPECT_EQ(fault, "") << monkey.summary() << "\nreplay: QV_MONKEY_FIRST_SEED=" << seed
                             << " QV_MONKEY_SEEDS=1 QV_MONKEY_STEPS=" << run.steps
                             << " QV_MONKEY_STRETCH=" << run.stretch;
        if (::testing::Test::HasFailure()) break;
        std::cout << monkey.summary() << std::endl;
    }
}

} // namespace
} // namespace qv::test
