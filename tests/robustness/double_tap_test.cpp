// Two or three taps within one frame on the controls that say something again. A tap that stops every
// sound and asks again is heard, however fast the taps come; without a stop-all between them, one
// label is asked, and heard, once.

#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qv::test {
namespace {

using Audio = std::vector<std::string>;

bool waitFor(App& app, std::string_view button, int ticks = 400) {
    return app.tickUntil([&] { return app.button(button) != nullptr; }, ticks);
}

// Each brings the app to the control and lets every sound of the way there end.
void animalShown(App& app) {
    ASSERT_NO_FATAL_FAILURE(app.reachMainMenu("BtnAccess_5"));
    app.mustTap("BtnAccess_5");
    ASSERT_TRUE(waitFor(app, "AnaimalframDolphin"));
    app.mustTap("AnaimalframDolphin");
    ASSERT_TRUE(waitFor(app, "playSoundAgain"));
    app.tick(30);
}

void letterPageOnItsName(App& app) {
    ASSERT_NO_FATAL_FAILURE(app.reachMainMenu("BtnAccess_1"));
    app.mustTap("BtnAccess_1");
    ASSERT_TRUE(waitFor(app, "myBtnAlphabetLetters_A"));
    app.mustTap("myBtnAlphabetLetters_A");
    ASSERT_TRUE(waitFor(app, "myBtnAlphabetNextBtn"));
    app.mustTap("myBtnAlphabetNextBtn");  // from the quiet rest onto the name
    app.tick(30);
}

void letterPairs(App& app) {
    ASSERT_NO_FATAL_FAILURE(app.reachMainMenu("BtnAccess_1"));
    app.mustTap("BtnAccess_1");
    ASSERT_TRUE(waitFor(app, "nwSoundBackBtn"));
    app.mustTap("nwSoundBackBtn");
    ASSERT_TRUE(waitFor(app, "myBtnAlphabetLetters_CH"));
    app.tick(30);
}

void spelledFirstWord(App& app) {
    ASSERT_NO_FATAL_FAILURE(app.reachMainMenu("BtnAccess_2"));
    app.mustTap("BtnAccess_2");
    ASSERT_TRUE(waitFor(app, "myGameLevelSelect_1"));
    app.mustTap("myGameLevelSelect_1");
    ASSERT_TRUE(waitFor(app, "SpellingNextBtn_1", 600));
    app.tick(60);
}

struct DoubleTap {
    const char* place;
    std::function<void(App&)> reach;
    std::vector<const char*> taps;  // all within one frame
    int listen;                     // ticks to hear what follows
    // What the audio is asked from the taps on. Empty: as a single tap gives it, after the last stop-all.
    Audio heard;
};

Audio afterLastStopAll(Audio audio) {
    for (std::size_t i = audio.size(); i-- > 0;)
        if (audio[i] == "stop-all") return Audio(audio.begin() + static_cast<long>(i) + 1, audio.end());
    return audio;
}

Audio tapAndListen(const DoubleTap& t, std::size_t taps) {
    App app;
    t.reach(app);
    if (::testing::Test::HasFatalFailure()) return {};
    const auto from = app.mark();
    for (std::size_t i = 0; i < taps; ++i) EXPECT_TRUE(app.tap(t.taps[i])) << t.place << ": " << t.taps[i];
    app.tick(t.listen);
    return app.audioSince(from, SoundText::Name);
}

TEST(DoubleTap, EveryReplayControlIsHeardWhenTappedTwiceInOneFrame) {
    const DoubleTap cases[] = {
        {"animal replay", animalShown, {"playSoundAgain", "playSoundAgain"}, 40, {}},
        {"animal replay three times", animalShown, {"playSoundAgain", "playSoundAgain", "playSoundAgain"}, 40, {}},
        {"spelling hear-again", spelledFirstWord, {"playSpellingSoundAgain", "playSpellingSoundAgain"}, 300, {}},
        {"spelling say-word", spelledFirstWord, {"VolumeBtnController_3", "VolumeBtnController_3"}, 40, {}},
        // The letter page's arrows stop nothing: each recording it steps onto is asked once.
        {"letter page on", letterPageOnItsName, {"myBtnAlphabetNextBtn", "myBtnAlphabetNextBtn"}, 40,
         {"SFXsound_A", "Apple"}},
        {"letter page on, back, on", letterPageOnItsName,
         {"myBtnAlphabetNextBtn", "myBtnAlphabetBackBtn", "myBtnAlphabetNextBtn"}, 40,
         {"SFXsound_A", "SFXsound_highA"}},
        {"letter pair", letterPairs, {"myBtnAlphabetLetters_CH", "myBtnAlphabetLetters_CH"}, 40, {"SFXsound_CH"}},
    };
    for (const DoubleTap& t : cases) {
        SCOPED_TRACE(t.place);
        const Audio fast = tapAndListen(t, t.taps.size());
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        if (!t.heard.empty()) {
            EXPECT_EQ(fast, t.heard);
            continue;
        }
        const Audio once = tapAndListen(t, 1);
        ASSERT_FALSE(afterLastStopAll(once).empty()) << "a single tap says nothing";
        EXPECT_EQ(afterLastStopAll(fast), afterLastStopAll(once));
    }
}

} // namespace
} // namespace qv::test
