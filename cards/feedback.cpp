/*
 * Answers the player's moves with pictures and sounds. The feedback clip rests on frame 5 until a
 * jump starts one of its two runs, and both runs end by going back to frame 1 and playing up to
 * the rest again. The right-answer run brings in a cheer clip, which asks the card bank for its
 * sound, while the wrong-answer run asks for its own.
 */
#include "cards/feedback.h"

#include "cards/drawings/cards.h"
#include "cards/drawings/screens.h"
#include "cards/frames.h"
#include "shell/random_pick.h"
#include "sound/requests.h"

#include <string>

namespace qv::cards {

namespace {

constexpr const char* kOpeningWords = "Find two cards\nthat match!";

// Hides the opening text for good: the first verdict replaces it.
void hideOpeningText(Clip& feedback) { feedback.child(kOpeningText).setVisible(false); }

// Frames count from 1 and kCheers from 0, so frame 4 asks kCheers[3], "the best", as do frames 9
// and 11. The table must hold an entry for each of the kCheerFrames frames.
void defineCheer(Library& library) {
    ClipType& cheer = shell::definePickClip(library, kCheerType, kCheerFrames, [](Clip& c, int frame) {
        sound::askBank(c, sound::kCardBank, kCheers[static_cast<std::size_t>(frame - 1)]);
    });
    // Each frame's look made when first shown: a run shows few of them.
    for (int f = 1; f <= kCheerFrames; ++f) cheer.drawing(f, [f] { return art::cheerFrame(f); });
}

// Plays once: the sound is asked on frame 2, the rays are drawn up to frame 4, and the clip stops
// on 6 with nothing drawn.
void defineCardClick(Library& library) {
    ClipType& click = library.define(kCardClickType, kCardClickFrames);
    for (int f = 1; f <= kCardClickFrames; ++f) click.drawing(f, [f] { return art::cardPop(f); });
    click.action(kCardClickAsks, [](Clip& c) { sound::askBank(c, sound::kCardBank, sound::kCardPop); })
        .action(kCardClickFrames, [](Clip& c) { c.stop(); });
}

void defineFeedbackClip(Library& library) {
    const Rect box = art::kOpeningTextBox;
    library.define(kOpeningTextType, 1)
        .textField({.box = {0, 0, box.w, box.h}, .fontSize = 22, .color = {60, 40, 30, 255}, .align = Align::Center},
                   kOpeningWords);

    ClipType& t = library.define(kFeedbackType, kFeedbackFrames);
    for (int f = 1; f <= kFeedbackFrames; ++f) t.drawing(f, [f] { return art::feedbackFrame(f); });
    // The text spans all 75 frames because both runs look it up by name on their first frame to
    // hide it.
    t.place({.type = kOpeningTextType, .name = std::string(kOpeningText), .first = 1, .last = kFeedbackFrames,
             .x = box.x, .y = box.y})
        // Only on the run's first frame: every found pair brings a cheer clip of its own.
        .place({.type = kCheerType, .name = "", .first = kRightRunFirst, .last = kRightRunFirst});
    // The reset clips jump here with the literal text "wrongAnswer", so the label cannot change on
    // its own.
    t.label(kWrongRunFirst, std::string(kWrongAnswerLabel));

    // The jump on frame 40 also keeps the right-answer run from playing on into the wrong-answer
    // run, which starts on 41.
    t.action(1, [](Clip& c) { c.play(); })
        .action(kFeedbackRest, [](Clip& c) { c.stop(); })
        .action(kRightRunFirst,
                [](Clip& c) {
                    c.play();
                    hideOpeningText(c);
                })
        .action(kRightRunLast, [](Clip& c) { c.gotoAndPlay(1); })
        .action(kWrongRunFirst,
                [](Clip& c) {
                    c.play();
                    sound::askBank(c, sound::kCardBank, sound::kWrongPair);
                    hideOpeningText(c);
                })
        .action(kWrongRunLast, [](Clip& c) { c.gotoAndPlay(1); });
}

} // namespace

void defineFeedback(Library& library) {
    defineCheer(library);
    defineCardClick(library);
    defineFeedbackClip(library);
}

} // namespace qv::cards
