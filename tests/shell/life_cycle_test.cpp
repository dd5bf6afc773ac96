// The root's life-cycle guard, the quit button, and the guard component as other hosts use it.
#include "tests/shell/shell_app.h"

#include "shell/life_cycle_guard.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using Lines = std::vector<std::string>;

// Sends life-cycle events and keys to the app and compares the exact order of the trace lines they
// cause. The table cases cover the root's guard and the quit button's guard together, on the main
// menu and in a section, for several architecture names. HostedGuard then runs the guard component
// alone in a tiny library, where its host can be taken off the screen. Answers depend on the
// architecture given before the app starts, and on which guards are on screen when the event
// arrives.
enum class Event { Activate, Deactivate, BackKey, OtherKey };

void send(ShellApp& app, Event e) {
    switch (e) {
    case Event::Activate: app.activate(); break;
    case Event::Deactivate: app.deactivate(); break;
    case Event::BackKey: app.key(Key::Back); break;
    case Event::OtherKey: app.key(Key::Other); break;
    }
}

// The name becomes part of the GoogleTest test name, so it must be unique and hold only letters,
// digits and underscores. An empty expected list means that no guard may answer at all.
struct GuardCase {
    const char* name;
    const char* architecture;
    bool onMainMenu;
    Event event;
    Lines expected;
};

// The answer of a single guard. kBoth is the same pair twice, once for the root and once for the
// quit button. In kRootThenQuit the root answers first and the quit button then ends the app. The
// table below copies these lists during start-up, so they must stay defined above it.
const Lines kStayAwake{"stop-all", "keep-awake"};
const Lines kBoth{"stop-all", "keep-awake", "stop-all", "keep-awake"};
const Lines kRootThenQuit{"stop-all", "keep-awake", "stop-all", "exit"};

const GuardCase kGuardCases[] = {
    {"ArmMenuActivate", "ARM", true, Event::Activate, kBoth},
    {"ArmMenuDeactivate", "ARM", true, Event::Deactivate, kBoth},
    {"ArmMenuBackKey", "ARM", true, Event::BackKey, kRootThenQuit},
    {"ArmMenuOtherKey", "ARM", true, Event::OtherKey, {}},
    {"ArmSectionActivate", "ARM", false, Event::Activate, kStayAwake},
    {"ArmSectionDeactivate", "ARM", false, Event::Deactivate, kStayAwake},
    {"ArmSectionBackKey", "ARM", false, Event::BackKey, kStayAwake},
    {"ArmSectionOtherKey", "ARM", false, Event::OtherKey, {}},
    {"X86MenuActivate", "x86_64", true, Event::Activate, {}},
    {"X86MenuDeactivate", "x86_64", true, Event::Deactivate, {}},
    {"X86MenuBackKey", "x86_64", true, Event::BackKey, {}},
    {"X86SectionBackKey", "x86_64", false, Event::BackKey, {}},
    // Only the exact name counts.
    {"Arm64MenuBackKey", "ARM64", true, Event::BackKey, {}},
    {"LowerCaseArmMenuDeactivate", "arm", true, Event::Deactivate, {}},
};

// The cases run as Table/Guards. The plain TEST with the suite name Guards further down is
// separate and runs once, without a parameter.
class Guards : public ::testing::TestWithParam<GuardCase> {};

TEST_P(Guards, AnswerOnlyOnArmAndOnlyWhileOnScreen) {
    const GuardCase& c = GetParam();
    ShellApp app(c.architecture);
    app.startOnMainMenu();
    if (!c.onMainMenu) {
        app.mustTap("BtnAccess_1");
        app.tick(5);
    }
    // Frame and mark are taken after the way into the section, so that only the event's own
    // effects are compared.
    const int frame = app.runtime().root().frame();
    const auto from = app.mark();
    send(app, c.event);
    EXPECT_EQ(app.lifeCycleLines(from), c.expected);
    // No guard moves the screen; only the quit button's back key ends the app.
    EXPECT_EQ(app.runtime().root().frame(), frame);
    // Only the ArmMenuBackKey row expects kRootThenQuit, so in every other row the app must still
    // be running.
    EXPECT_EQ(app.platform().life.exited(), c.expected == kRootThenQuit);
    EXPECT_TRUE(app.recordsWritten(from, "gameinfo").empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Guards, ::testing::ValuesIn(kGuardCases),
                         [](const auto& item) { return std::string(item.param.name); });

// A tap on the button does not depend on the architecture, unlike its guard: x86_64 gives the same
// two lines as ARM. There is no keep-awake line, since the root's guard has no part in a tap.
TEST(QuitButton, ATapStopsEverySoundAndEndsTheAppOnEveryArchitecture) {
    for (const char* arch : {"ARM", "x86_64", "aarch64"}) {
        ShellApp app(arch);
        app.startOnMainMenu();
        const auto from = app.mark();
        app.mustTap("myQuiteBtn");
        EXPECT_EQ(app.lifeCycleLines(from), (Lines{"stop-all", "exit"})) << arch;
        EXPECT_TRUE(app.platform().life.exited()) << arch;
        EXPECT_TRUE(app.recordsWritten(from, "gameinfo").empty()) << arch;
    }
}

// Three rounds through seven sections make 21 visits. If a guard that had left the screen still
// listened, its lines would be added to the four of kBoth.
TEST(Guards, AfterManyVisitsEachGuardOnScreenAnswersAnEventOnce) {
    ShellApp app("ARM");
    app.startOnMainMenu();
    const char* sections[] = {"BtnAccess_1", "BtnAccess_2", "BtnAccess_3", "BtnAccess_4",
                              "BtnAccess_5", "BtnAccess_6", "BtnMoreGames"};
    const char* members[] = {"myMainMenuSounds", "myMainMenuSpelling", "myMainMenuWriting", "myMainMenuBaloon",
                             "myMainMenuAnimal", "myMainMenuCards",    "myMainMenuMainMnu"};
    for (int round = 0; round < 3; ++round) {
        for (int s = 0; s < 7; ++s) {
            app.mustTap(sections[s]);
            app.tick(5);
            app.mustTap(members[s]);
            app.tick(kTitleEntranceTicks);
        }
    }
    auto from = app.mark();
    app.deactivate();
    EXPECT_EQ(app.lifeCycleLines(from), kBoth);

    app.mustTap("BtnAccess_5");
    app.tick(5);
    from = app.mark();
    app.key(Key::Back);
    // In a section the quit button's guard is off the screen, so the back key gets the root's
    // answer alone and does not end the app.
    EXPECT_EQ(app.lifeCycleLines(from), kStayAwake);
    EXPECT_FALSE(app.platform().life.exited());
}

// The component as the spelling menu's and the balloon game's guards use it.
struct HostedGuard {
    // The host action stores this pointer, so the struct must not be copied or moved. The session
    // comes last because it is built on the library, and so it is destroyed first.
    Library lib;
    std::vector<std::string> hosted;
    std::unique_ptr<Session> session;

    explicit HostedGuard(const std::string& arch) {
        shell::defineLifeCycleGuard(lib, {.className = "TestGuard_7",
                                          .number = 7,
                                          .hostAction = [this](Clip& g) { hosted.push_back(g.parent().name()); },
                                          .stopsSoundsOnActivate = false});
        lib.define("Host_8", 1).place({.type = "TestGuard_7", .name = "endgame1"});
        // The host is placed on frame 1 only. Sending the root to frame 2 therefore removes the
        // host and the guard inside it.
        lib.define("TestRoot_9", 2)
            .action(1, [](Clip& c) { c.stop(); })
            .place({.type = "Host_8", .name = "host", .first = 1, .last = 1});
        session = std::make_unique<Session>(lib, "TestRoot_9");
        // Must come before start, since start already puts the guard on the screen.
        session->setArchitecture(arch);
        session->start();
    }
    Lines lines() { return session->lines(); }
};

TEST(GuardComponent, StopsThenKeepsAwakeThenRunsTheHostActionWhileOnScreen) {
    HostedGuard g("ARM");
    Clip& guard = g.session->clip("host/endgame1");
    EXPECT_FALSE(guard.visible());
    EXPECT_FALSE(guard.playing());
    // The handler names end in the number given in the definition, here 7.
    EXPECT_TRUE(guard.listening(Listen::Activate, "handleActivate7"));
    EXPECT_TRUE(guard.listening(Listen::KeyDown, "handleKeys7"));

    g.session->activate();
    EXPECT_EQ(g.lines(), (Lines{"keep-awake"}));  // this host's guard does not silence on activation
    // The action receives the guard clip, and its parent's name shows that the guard sits inside
    // its host.
    EXPECT_EQ(g.hosted, (std::vector<std::string>{"host"}));
    g.session->trace().clear();
    g.session->deactivate();
    g.session->key(Key::Back);
    g.session->key(Key::Other);
    EXPECT_EQ(g.lines(), (Lines{"stop-all", "keep-awake", "stop-all", "keep-awake"}));
    // One call each for the activation, the deactivation and the back key. The other key adds
    // neither a call nor a trace line.
    EXPECT_EQ(g.hosted.size(), 3u);

    // Once its host has left the screen it hears nothing.
    g.session->runtime().deliver([&] { g.session->runtime().root().gotoAndStop(2); });
    g.session->trace().clear();
    g.session->deactivate();
    g.session->key(Key::Back);
    EXPECT_TRUE(g.lines().empty());
    EXPECT_EQ(g.hosted.size(), 3u);
}

// On another architecture the guard clip is still placed and still hidden, but it does not
// register its handlers, so neither the trace nor the host action shows anything.
TEST(GuardComponent, ListensForNothingElsewhere) {
    HostedGuard g("x86_64");
    Clip& guard = g.session->clip("host/endgame1");
    EXPECT_FALSE(guard.visible());
    EXPECT_FALSE(guard.listening(Listen::Deactivate, "handleDeactivate7"));
    g.session->deactivate();
    g.session->key(Key::Back);
    EXPECT_TRUE(g.lines().empty());
    EXPECT_TRUE(g.hosted.empty());
}

} // namespace
} // namespace qv::test
