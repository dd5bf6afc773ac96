/*
 * Runs answerCommandLine on ready-made argument lists and checks the exit status and the text for
 * output and for errors, with no process started.
 */
#include "app/desktop/command_line.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CommandLineTest, NoArgumentStartsTheGameAndEveryArgumentIsUnderstoodBeforeAnyIsAnswered) {
    EXPECT_EQ(answerCommandLine({}, "1.0"), std::nullopt);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* outStarts;
        const char* err;
    };
    // The whole list decides the answer: `--help` followed by `-x` gives status 2 and no help
    // text. In the last row the tab and the escape byte each come back as `?`, so a typed argument
    // cannot send control codes to the terminal.
    const std::vector<Case> cases{
        {{"--version"}, 0, "quorvelle 2.5\n", ""},
        {{"--help"}, 0, "Usage: quorvelle [--help | --version]\n", ""},
        {{"--version", "--help"}, 0, "Usage: ", ""},
        {{"--help", "--help"}, 0, "Usage: ", ""},
        {{"--vers"}, 2, "", "quorvelle: unknown option '--vers' (try 'quorvelle --help')\n"},
        {{"--help", "-x"}, 2, "", "quorvelle: unknown option '-x' (try 'quorvelle --help')\n"},
        {{""}, 2, "", "quorvelle: unexpected argument '' (try 'quorvelle --help')\n"},
        {{"a\tb\x1b[2J"}, 2, "", "quorvelle: unexpected argument 'a?b?[2J' (try 'quorvelle --help')\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto answer = answerCommandLine(c.args, "2.5");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_TRUE(answer->out.starts_with(c.outStarts)) << answer->out;
        // Every string starts with an empty one, so the check above proves nothing for the error
        // rows; this one makes their output empty.
        EXPECT_EQ(answer->out.empty(), std::string(c.outStarts).empty());
        EXPECT_EQ(answer->err, c.err);
    }
}

} // namespace
} // namespace qv
