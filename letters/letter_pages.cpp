#include "letters/letter_pages.h"

#include "letters/drawings/screens.h"
#include "engine/clip.h"
#include "letters/frames.h"
#include "letters/layout.h"
#include "letters/letter_table.h"
#include "letters/screen_buttons.h"
#include "sound/requests.h"

#include <string>

namespace qv::letters {

namespace {

void stop(Clip& page) { page.stop(); }
void play(Clip& page) { page.play(); }

// A frame that stops and says one recording: a replay frame.
// The bank and the label are constants of the sound tables, which outlive every page.
Action sayOnRest(std::string_view bank, std::string_view label) {
    return [bank, label](Clip& page) {
        page.stop();
        sound::askBank(page, bank, label);
    };
}

// A frame of the sequence: it plays on, then asks.
Action sayAndPlay(std::string_view bank, std::string_view label) {
    return [bank, label](Clip& page) {
        page.play();
        sound::askBank(page, bank, label);
    };
}

// A wrap frame: the page never rests here, it jumps on to a resting frame at once.
Action wrapTo(std::string_view label) {
    return [label = std::string(label)](Clip& page) {
        page.stop();
        page.gotoAndStop(label);
    };
}

void finishSequence(Clip& page) {
    page.stop();
    sound::askEffect(page, sound::kComplete);
    page.gotoAndStop(kRestLabel);
}

void pageBody(ClipType& t, const LetterMember& m) {
    const std::string word(pictureWord(m));
    const auto page = [letter = m.letter, word](art::PageMark mark) -> DrawingMaker {
        return [=] { return art::letterPage(letter, word, mark); };
    };
    t.drawingAll(page(art::PageMark::None))
        .drawing(kPageReplayName, page(art::PageMark::Name))
        .drawing(kPageReplaySound, page(art::PageMark::Sound))
        .drawing(kPageReplayWord, page(art::PageMark::Word));

    t.label(kPageQuiet, std::string(kRestLabel))
        .label(kPageReplayName, std::string(kFirstLabel))
        .label(kPageReplaySound, std::string(kSecondLabel))
        .label(kPageReplayWord, std::string(kLastLabel));

    t.action(1, play)
        .action(kPageWait, stop)
        .action(kPageStart, sayAndPlay(sound::kLetterNameBank, nameLabel(m)))
        .action(kPageSound, sayAndPlay(sound::kLetterSoundBank, soundLabel(m)))
        .action(kPageWord, sayAndPlay(sound::kPictureWordBank, wordLabel(m)))
        .action(kPageEnd, finishSequence)
        .action(kPageWrapBeforeName, wrapTo(kLastLabel))
        .action(kPageReplayName, sayOnRest(sound::kLetterNameBank, nameLabel(m)))
        .action(kPageReplaySound, sayOnRest(sound::kLetterSoundBank, soundLabel(m)))
        .action(kPageReplayWord, sayOnRest(sound::kPictureWordBank, wordLabel(m)))
        .action(kPageWrapAfterWord, wrapTo(kFirstLabel))
        .action(kPageWrapBeforeQuiet, wrapTo(kSecondLabel))
        .action(kPageQuiet, stop)
        .action(kPageWrapAfterQuiet, wrapTo(kFirstLabel));

    // One span over every frame after the sequence: the arrows stay the same instances while the page
    // steps and wraps (it never rests on the wrap frames), and are absent while it speaks.
    for (std::string_view arrow : {kLeftArrow, kRightArrow}) {
        const Point at = arrow == kLeftArrow ? kLeftArrowAt : kRightArrowAt;
        t.place({.type = std::string(arrow), .name = "", .first = kPageWrapBeforeName, .last = kPageWrapAfterQuiet,
                 .x = at.x, .y = at.y});
    }
}

// Built when the letter is first chosen.
void definePage(Library& library, const LetterMember& m) {
    library.defineLater(std::string(m.pageClass), kPageFrames, [m](ClipType& t) { pageBody(t, m); });
}

} // namespace

void definePages(Library& library) {
    for (const LetterMember& m : kLetters) definePage(library, m);
}

} // namespace qv::letters
