// Two or three taps within one frame on the controls that say something again. A tap that stops every
// sound and asks again is heard, however fast the taps come; without a stop-all between them, one
// label is asked, and heard, once.

#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

using Audio = std::vector<std::string>;

// From the main menu, each button in turn as soon as it takes taps; then the control the taps go to
// is waited for, and every sound of the way there left to end.
struct Route {
    std::vector<const char*> taps;
    const char* control;
};

void follow(App& app, const Route& route) {
    ASSERT_NO_FATAL_FAILURE(app.reachMainMenu(route.taps.front()));
    auto waitFor = [&](const char* button) {
        return app.tickUntil([&] { return app.button(button) != nullptr; }, 600);
    };
    for (const char* button : route.taps) {
        ASSERT_TRUE(waitFor(button)) << button;
        app.mustTap(button);
    }
    ASSERT_TRUE(waitFor(route.control)) << route.control;
    app.tick(60);
}

const Route kAnimalShown{{"BtnAccess_5", "AnaimalframDolphin"}, "playSoundAgain"};
// The page's arrow takes it from the quiet rest onto the letter's name.
const Route kLetterPageOnItsName{{"BtnAccess_1", "myBtnAlphabetLetters_A", "myBtnAlphabetNextBtn"},
                                 "myBtnAlphabetNextBtn"};
const Route kLetterPairs{{"BtnAccess_1", "nwSoundBackBtn"}, "myBtnAlphabetLetters_CH"};
const Route kSpelledFirstWord{{"BtnAccess_2", "myGameLevelSelect_1"}, "SpellingNextBtn_1"};

struct DoubleTap {
    const char* place;
    Route reach;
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
    follow(app, t.reach);
    if (::testing::Test::HasFatalFailure()) return {};
    const auto from = app.mark();
    for (std::size_t i = 0; i < taps; ++i) EXPECT_TRUE(app.tap(t.taps[i])) << t.place << ": " << t.taps[i];
    app.tick(t.listen);
    return app.audioSince(from, SoundText::Name);
}

TEST(DoubleTap, EveryReplayControlIsHeardWhenTappedTwiceInOneFrame) {
    const DoubleTap cases[] = {
        {"animal replay", kAnimalShown, {"playSoundAgain", "playSoundAgain"}, 40, {}},
        {"animal replay three times", kAnimalShown, {"playSoundAgain", "playSoundAgain", "playSoundAgain"}, 40, {}},
        {"spelling hear-again", kSpelledFirstWord, {"playSpellingSoundAgain", "playSpellingSoundAgain"}, 300, {}},
        {"spelling say-word", kSpelledFirstWord, {"VolumeBtnController_3", "VolumeBtnController_3"}, 40, {}},
        // The letter page's arrows stop nothing: each recording it steps onto is asked once.
        {"letter page on", kLetterPageOnItsName, {"myBtnAlphabetNextBtn", "myBtnAlphabetNextBtn"}, 40,
         {"SFXsound_A", "Apple"}},
        {"letter page on, back, on", kLetterPageOnItsName,
         {"myBtnAlphabetNextBtn", "myBtnAlphabetBackBtn", "myBtnAlphabetNextBtn"}, 40,
         {"SFXsound_A", "SFXsound_highA"}},
        {"letter pair", kLetterPairs, {"myBtnAlphabetLetters_CH", "myBtnAlphabetLetters_CH"}, 40, {"SFXsound_CH"}},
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
