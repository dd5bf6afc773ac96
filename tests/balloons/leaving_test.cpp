// Leaving the game: the main-menu button, the closing frames and, on "ARM" devices, the guard.

#include "shell/player_info.h"
#include "tests/balloons/balloons_app.h"

#include <gmock/gmock.h>

namespace qv::balloons::test {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

// Every holder field's record as a save writes it.
Lines savedFields(BalloonsApp& app) {
    Lines out;
    for (const auto& f : shell::kHolderFields) out.push_back(std::string(f.record) + "=" + app.field(f.field));
    return out;
}

class Leaving : public ::testing::Test {
protected:
    void start(const std::string& architecture = "x86_64") {
        app.setArchitecture(architecture);
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enterAndArm());
        app.clearSkyExcept({1});
    }
    void popOne() {
        app.balloonAt(1, kSkySpot);
        app.shootAt(kSkySpot);
        app.tick();
        ASSERT_TRUE(app.popping(1));
    }
    // After leaving: ticks and presses change nothing more.
    void expectNothingMore() {
        const auto from = app.mark();
        app.tick(40);
        // A press and release that no main-menu button takes.
        app.press(-50, -50);
        app.release(-50, -50);
        app.tick(5);
        EXPECT_EQ(app.sounds(from), Lines{});
        EXPECT_EQ(app.recordsWritten(from), Lines{});
        EXPECT_EQ(app.runtime().root().frame(), 38);
    }
    BalloonsApp app;
};

TEST_F(Leaving, TheMenuButtonClicksSavesEveryFieldAndClosesTheGameOntoTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(popOne());
    app.tick(3);
    const Lines expected = savedFields(app);
    ASSERT_THAT(expected, ::testing::Contains("myBalloonStarCount=1"));
    ASSERT_THAT(expected, ::testing::Contains("myBalloonCount=1"));
    const auto from = app.mark();
    app.tapMenuButton();
    // The press over the button fired no shot, so the one sound is the click.
    EXPECT_THAT(app.effectsSince(from), ElementsAre("sound BubblePopSound"));
    EXPECT_EQ(app.recordsWritten(from), expected);
    EXPECT_TRUE(app.onMainMenu());
    EXPECT_EQ(app.clip("myGameSound").label(), "Click");
    ASSERT_NO_FATAL_FAILURE(expectNothingMore());
}

TEST_F(Leaving, TheMenuButtonWorksFromTheScreensFirstFrame) {
    ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
    ASSERT_NO_FATAL_FAILURE(app.enter());
    const auto from = app.mark();
    ASSERT_TRUE(app.tap("myMainMenuBaloon"));
    EXPECT_TRUE(app.onMainMenu());
    EXPECT_THAT(app.sounds(from), ElementsAre(kPop));
    // Left before the root reached its stop frame: the visit was not counted, and the save says so.
    EXPECT_THAT(app.recordsWritten(from), ::testing::Contains("myBalloonCount=0"));
}

TEST_F(Leaving, LeavingInTheMiddleOfAShotLeavesNothingFiring) {
    ASSERT_NO_FATAL_FAILURE(start());
    app.shootAt(kSkySpot);  // a shot under way, the shooter recovering, the tester testing
    app.tapMenuButton();
    EXPECT_TRUE(app.onMainMenu());
    ASSERT_NO_FATAL_FAILURE(expectNothingMore());
}

TEST_F(Leaving, TheClosingFramesAloneSendTheRootToTheMainMenuWithoutClickOrSave) {
    ASSERT_NO_FATAL_FAILURE(start());
    const auto from = app.mark();
    app.runtime().deliver([&] { app.game().gotoAndStop(6); });
    EXPECT_TRUE(app.onMainMenu());
    EXPECT_EQ(app.effectsSince(from), Lines{});
    EXPECT_EQ(app.recordsWritten(from), Lines{});
}

// The app's life-cycle events while the game runs.
struct Event {
    const char* name;
    std::function<void(BalloonsApp&)> send;
    bool leaves;  // on "ARM"
};
const Event kEvents[] = {
    {"Activate", [](BalloonsApp& a) { a.activate(); }, true},
    {"Deactivate", [](BalloonsApp& a) { a.deactivate(); }, true},
    {"BackKey", [](BalloonsApp& a) { a.key(Key::Back); }, true},
    {"OtherKey", [](BalloonsApp& a) { a.key(Key::Other); }, false},
};

class Guard : public Leaving, public ::testing::WithParamInterface<Event> {};

TEST_P(Guard, OnArmEachEventStopsSoundsKeepsAwakeClicksSavesAndLeaves) {
    const Event& e = GetParam();
    ASSERT_NO_FATAL_FAILURE(start("ARM"));
    ASSERT_NO_FATAL_FAILURE(popOne());
    const Lines expected = savedFields(app);
    const auto from = app.mark();
    e.send(app);
    if (!e.leaves) {
        EXPECT_EQ(app.effectsSince(from), Lines{});
        EXPECT_NE(app.find("ballGame"), nullptr);
        return;
    }
    // The root's guard first, then the game's: the click comes after its stop, so it is heard.
    EXPECT_THAT(app.effectsSince(from),
                ElementsAre("stop-all", "keep-awake", "stop-all", "keep-awake", "sound BubblePopSound"));
    EXPECT_EQ(app.recordsWritten(from), expected);
    EXPECT_TRUE(app.onMainMenu());
    EXPECT_FALSE(app.platform().life.exited()) << "the back key that left the game does not also quit";

    // The game's guard left with the game: a later event reaches only the root's guard and the quit button.
    ASSERT_TRUE(app.tickUntil([&] { return app.button("BtnAccess_4") != nullptr; }, 10));
    const auto later = app.mark();
    app.activate();
    EXPECT_THAT(app.effectsSince(later), ElementsAre("stop-all", "keep-awake", "stop-all", "keep-awake"));
    EXPECT_EQ(app.recordsWritten(later), Lines{});
}

TEST_P(Guard, ElsewhereNoEventDoesAnythingInTheGame) {
    ASSERT_NO_FATAL_FAILURE(start("x86_64"));
    const auto from = app.mark();
    GetParam().send(app);
    app.tick(3);
    EXPECT_EQ(app.effectsSince(from), Lines{});
    EXPECT_EQ(app.recordsWritten(from), Lines{});
    EXPECT_NE(app.find("ballGame"), nullptr);
    EXPECT_EQ(app.game().frame(), 5);
}

INSTANTIATE_TEST_SUITE_P(Events, Guard, ::testing::ValuesIn(kEvents),
                         [](const auto& item) { return std::string(item.param.name); });

// Who in the game listens to the app's life cycle.
std::vector<std::string> lifeCycleListeners(BalloonsApp& app) {
    std::vector<std::string> out;
    app.runtime().forEachClip([&](Clip& c) {
        for (const Clip* p = &c; p; p = p->attached() && p != &app.runtime().root() ? &p->parent() : nullptr) {
            if (p->name() == "ballGame") break;
            if (p == &app.runtime().root()) return;
        }
        for (int n = 0; n <= 3; ++n) {
            const std::string k = std::to_string(n);
            if (c.listening(Listen::Activate, "handleActivate" + k)) out.push_back(c.name() + " handleActivate" + k);
            if (c.listening(Listen::Deactivate, "handleDeactivate" + k))
                out.push_back(c.name() + " handleDeactivate" + k);
            if (c.listening(Listen::KeyDown, "handleKeys" + k)) out.push_back(c.name() + " handleKeys" + k);
        }
    });
    return out;
}

TEST(GuardListening, OnlyTheGamesGuardListensAndOnlyOnArm) {
    for (const std::string arch : {"ARM", "x86_64", "arm64"}) {
        BalloonsApp app;
        app.setArchitecture(arch);
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enterAndArm());
        const std::vector<std::string> expected =
            arch == "ARM" ? std::vector<std::string>{"endgame1 handleActivate3", "endgame1 handleDeactivate3",
                                                     "endgame1 handleKeys3"}
                          : std::vector<std::string>{};
        EXPECT_EQ(lifeCycleListeners(app), expected) << arch;
    }
}

} // namespace
} // namespace qv::balloons::test
