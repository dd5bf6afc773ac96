/*
 * Feeds scenario scripts through the parser and the runner and compares what comes out. parse
 * turns the text into either a Script or a ParseError with a line number; a Script is then run
 * against a Session built on a Library, and its trace gathers in a string stream. Clips are
 * defined in the library before the Session opens its root by name. Two tests use the
 * demonstration library, one defines small clips that fail on purpose, and two stop at parsing.
 */
#include "tools/scenario/demo_library.h"
#include "tools/scenario/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qv::scenario {
namespace {

std::string runDemo(const std::string& text) {
    std::istringstream in(text);
    auto parsed = parse(in);
    const auto* script = std::get_if<Script>(&parsed);
    // A parse failure comes back as text too, so it shows up in the caller's comparison together
    // with its line number.
    if (!script) return "parse error on line " + std::to_string(std::get<ParseError>(parsed).line);
    Library lib;
    defineDemo(lib);
    Session session(lib, kDemoRoot);
    std::ostringstream out;
    run(*script, session, out);
    return out.str();
}

TEST(Scenario, DemonstrationScriptPrintsItsTrace) {
    const std::string trace = runDemo(
        "# a child rings the bell twice\n"
        "record demoScore \"\"\n"
        "tick 9\n"
        "show score\n"
        "tap ringBell\n"
        "tap bell   # by instance name\n"
        "tick 2\n"
        "show /\n"
        "key back\n"
        "tap nothing\n");
    // Each trace line starts with the tick count: 9 after the first tick command, 9 + 2 = 11 after
    // the second. Both taps reach the same button, so the record goes from 1 to 2. A tap that
    // finds no button is traced and the run ends normally.
    EXPECT_EQ(trace,
              "0 sound DemoHello 0.5\n"
              "9 show score: frame 1 label \"\" playing visible x 20 y 20 text \"0\"\n"
              "9 sound DemoBellSound 1\n"
              "9 record demoScore gameinfo \"1\"\n"
              "9 sound DemoBellSound 1\n"
              "9 record demoScore gameinfo \"2\"\n"
              "11 show /: frame 10 label \"rest\" stopped visible x 0 y 0 text \"\"\n"
              "11 log back key on the demo\n"
              "11 tap nothing: no shown, bound button of that name\n");
}

TEST(Scenario, AnAbortedActionIsTracedWhereItHappens) {
    Library lib;
    lib.define("Broken", 1).drawingAll({draw::rect({0, 0, 40, 40}, {})}).action(1, [](Clip& c) {
        c.stop();
        c.bind("brokenTap", [](Clip& b) { b.root().child("nowhere").play(); });
    });
    // The session opens on frame 1, so the first tick enters frame 2, where the jump to an unknown
    // label aborts.
    lib.define("Root", 3).place({.type = "Broken", .name = "broken", .first = 1, .last = 3}).action(2, [](Clip& c) {
        c.gotoAndStop("missing");
    });
    std::istringstream in("tick 1\ntap brokenTap\ntick 1\n");
    auto parsed = parse(in);
    ASSERT_TRUE(std::holds_alternative<Script>(parsed));
    Session session(lib, "Root");
    std::ostringstream out;
    run(std::get<Script>(parsed), session, out);
    // Both lines carry tick 1: the first abort does not end the run, so the tap still reaches its
    // handler. The closing tick adds nothing.
    EXPECT_EQ(out.str(),
              "1 aborted root frame 2: root has no label missing\n"
              "1 aborted root/broken frame 1: no nowhere in root\n");
}

TEST(Scenario, MalformedLinesAreReportedWithTheirNumber) {
    const struct {
        std::string script;
        int line;
    } cases[] = {
        {"tick 1\njump 3\n", 2},          {"tick x\n", 1},         {"tick -2\n", 1},
        {"press 1\n", 1},                 {"key home\n", 1},       {"tick 1\narch ARM\n", 2},
        {"random 1.5\n", 1},              {"\n\nshow\n", 3},       {"network sideways\n", 1},
        {"record\n", 1},                 {"tick 9999999999\n", 1}, {"tick 1000001\n", 1},
        {"press 10001 0\n", 1},          {"move 0 -10001\n", 1},  {"release 0 1" + std::string(400, '0') + "\n", 1},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.script);
        auto parsed = parse(in);
        ASSERT_TRUE(std::holds_alternative<ParseError>(parsed)) << c.script;
        EXPECT_EQ(std::get<ParseError>(parsed).line, c.line) << c.script;
    }
}

TEST(Scenario, NumbersAtTheEndsOfTheirRangesAreAccepted) {
    // The limits themselves are inside the range: 1000000 ticks pass here, while 1000001 is
    // refused above, as is a coordinate of 10001.
    std::istringstream in("tick 0\ntick 1000000\npress -10000 10000\nmove 0.5 -0.5\nrelease 10000 -10000\n");
    EXPECT_TRUE(std::holds_alternative<Script>(parse(in)));
}

TEST(Scenario, RecordsPresetBeforeStartAreReadBack) {
    std::istringstream in("record demoScore 41\narch ARM\nrandom 0.25 0.5\ntick 1\n");
    auto parsed = parse(in);
    ASSERT_TRUE(std::holds_alternative<Script>(parsed));
    Library lib;
    defineDemo(lib);
    Session session(lib, kDemoRoot);
    std::ostringstream out;
    run(std::get<Script>(parsed), session, out);
    EXPECT_EQ(session.platform().store().get("demoScore", "gameinfo"), "41");
    EXPECT_EQ(session.platform().life.architecture(), "ARM");
    // The first scripted number is still waiting, so neither the start nor the one tick drew from
    // the list.
    EXPECT_EQ(session.platform().random.next(), 0.25);
}

} // namespace
} // namespace qv::scenario
