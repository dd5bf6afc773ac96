// Every word clip of the 57 levels, run as its level board runs it: from frame 5 to its finish frame,
// then asked to say its word.

#include "tests/words/words_fixture.h"

#include <gtest/gtest.h>

namespace qv::words::test {
namespace {

TEST(AllWords, EachWordSpellsInTurnShowsTheControlsAndSaysItself) {
    WordsApp app;
    for (const WordRow& row : kWords) {
        SCOPED_TRACE(row.word);
        const ExpectedRun expected = expectedRun(row);
        const int finish = planOf(row)->finish;
        app.startWord(row);
        ASSERT_TRUE(app.controlsHidden());

        app.tick(static_cast<int>(expected.finishTick) - 1);
        ASSERT_TRUE(app.controlsHidden());
        ASSERT_NE(app.word().frame(), finish);
        app.tick();
        ASSERT_EQ(app.word().frame(), finish);
        ASSERT_FALSE(app.word().playing());
        ASSERT_TRUE(app.controlsShown());
        ASSERT_EQ(app.heard(), expected.heard);

        const std::size_t before = app.mark();
        ASSERT_TRUE(app.sayWord());
        ASSERT_EQ(app.heardSince(before), (std::vector<Heard>{{expected.finishTick, std::string(row.label)}}));
        ASSERT_EQ(app.word().frame(), finish + 1);
        app.tick(3);
        ASSERT_EQ(app.heardSince(before).size(), 1u);
    }
}

} // namespace
} // namespace qv::words::test
