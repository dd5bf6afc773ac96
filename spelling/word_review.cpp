/*
 * Builds the word review, in which the review clip stands still on a word frame while a picture
 * clip on that frame runs the change of words. The picture plays in, rests and shows the arrows; a
 * tapped arrow sends it into one of its two exits, whose end steps the review by one frame. A skip
 * bar bypasses the picture and jumps the review to a list's label. The clips reach each other by
 * instance name and through their parents, so names, nesting and the frames on which a child is
 * placed must stay in step.
 */
#include "spelling/word_review.h"

#include "spelling/drawings/review.h"
#include "engine/clip.h"
#include "engine/number_text.h"
#include "shell/player_info.h"
#include "shell/screen_button.h"
#include "spelling/layout.h"
#include "spelling/level_boards.h"
#include "spelling/names.h"
#include "spelling/review_table.h"
#include "sound/requests.h"

#include <string>

namespace qv::spelling {

using sound::click;

namespace {

constexpr const char* kNextFaceType = "SpellingReviewNextFace";
constexpr const char* kBackFaceType = "SpellingReviewBackFace";
constexpr const char* kSkipForwardType = "SpellingSkipForwardArrow";
constexpr const char* kSkipForwardEndType = "SpellingSkipForwardArrowEnd";
constexpr const char* kSkipRewindType = "SpellingSkipRewindArrow";

// The 33 frames form three runs: 1 to 10 bring the word in, 11 to 21 leave forward and 22 to 33
// leave backward. Each run ends in a stop, without which the forward exit would play on into the
// backward one.
void pictureKindBody(ClipType& t, const PictureKind& kind) {
    for (int f = 1; f <= kPictureFrames; ++f)
        if (f != kPictureShownFrame) t.drawing(f, [f] { return art::reviewCurtain(f); });
    t.action(1, [](Clip& c) { c.play(); })
        .action(kPictureShownFrame,
                [kind](Clip& c) {
                    c.stop();
                    // Below stage 1 the picture still rests here, but the arrows stay hidden as
                    // the word frame left them.
                    if (!numtext::atLeast(shell::holderField(c, holder::kLevelStage).text(), 1)) return;
                    if (kind.showsNext) c.parent().child(kReviewNextName).setVisible(true);
                    if (kind.showsBack) c.parent().child(kReviewBackName).setVisible(true);
                })
        .label(kPictureShownFrame + 1, "nextWord")
        .action(kPictureShownFrame + 1, [](Clip& c) { c.play(); })
        .action(kPictureForwardEnd,
                [](Clip& c) {
                    c.stop();
                    // The step comes last because this clip is placed on just the one word frame
                    // that the review now leaves.
                    c.parent().nextFrame();
                })
        .label(kPictureForwardEnd + 1, "backWord")
        .action(kPictureForwardEnd + 1, [](Clip& c) { c.play(); })
        .action(kPictureBackEnd, [](Clip& c) {
            c.stop();
            c.parent().prevFrame();
        });
}

// The review's clips are built when it is first opened.
void definePictureKind(Library& library, const PictureKind& kind) {
    library.defineLater(std::string(kind.className), kPictureFrames, [kind](ClipType& t) { pictureKindBody(t, kind); });
}

// A word arrow sends the picture clip of the word shown into its exit, which then steps the review.
void defineWordArrow(Library& library, const char* className, const char* faceType, bool next) {
    const std::string exit = next ? "nextWord" : "backWord";
    shell::defineScreenButton(library, {.className = className,
                                        .faceType = faceType,
                                        .face = art::reviewArrow(next),
                                        .inner = kSelectName,
                                        .handler = next ? "SpellingSelectNextBtn_1" : "SpellingSelectBackBtn_1",
                                        .onTap = [exit](Clip& button) {
                                            click(button);
                                            // The button sits in the arrow clip and that in the
                                            // review clip, so the picture beside the arrow is
                                            // found two parents up.
                                            button.parent().parent().child(kPictureName).gotoAndPlay(exit);
                                        }});
}

// The arrow sits in the bar and the bar in the review clip, hence the two parents. Playing on from
// the label does no harm to the rest, since the list's first word frame stops the review again.
Handler jumpToList(int list) {
    return [label = listLabel(list)](Clip& arrow) {
        click(arrow);
        arrow.parent().parent().gotoAndPlay(label);
    };
}

// Bars 21 and 22 lead nowhere forward and get the end arrow, which is left unbound; bar 1 has no
// rewind arrow. Bar 22 stands on list 15 of page 2, where bar 15 would lead on to a list 16 that
// the page does not have, and it rewinds to list 14.
void skipBarBody(ClipType& t, int bar) {
    const int forward = skipForwardList(bar);
    const bool rewinds = bar > 1;
    for (int f = 1; f <= kSkipBarBindFrame; ++f) t.drawing(f, [f] { return art::skipBar(f); });
    // The arrows come with the bar's resting frame, where they take taps.
    t.place({.type = forward > 0 ? kSkipForwardType : kSkipForwardEndType, .name = std::string(kReviewNextName),
             .first = kSkipBarBindFrame, .last = kSkipBarBindFrame, .x = art::kSkipForwardAt.x,
             .y = art::kSkipForwardAt.y});
    if (rewinds) {
        t.place({.type = kSkipRewindType, .name = std::string(kReviewBackName), .first = kSkipBarBindFrame,
                 .last = kSkipBarBindFrame, .x = art::kSkipRewindAt.x, .y = art::kSkipRewindAt.y});
    }
    // Binding waits for this frame because the arrows are placed on it alone and could not be
    // found earlier.
    t.action(kSkipBarBindFrame, [bar, forward, rewinds](Clip& c) {
        c.stop();
        const std::string n = std::to_string(bar);
        if (forward > 0) c.child(kReviewNextName).bind("SpellingSelectFastFBtn_" + n, jumpToList(forward));
        if (rewinds) c.child(kReviewBackName).bind("SpellingSelectReWindBtn_" + n, jumpToList(skipRewindList(bar)));
    });
}

void defineSkipBar(Library& library, int bar) {
    library.defineLater(std::string(kSkipBars[static_cast<std::size_t>(bar - 1)]), kSkipBarBindFrame,
                        [bar](ClipType& t) { skipBarBody(t, bar); });
}

// The ends of a page decide first: on page 2, frame 5 gets Next only, frame 74 Back only, and
// frames 6 to 73 both.
const PictureKind& pictureKind(int page, int frame) {
    if (frame == kFirstWordFrame) return kNextOnly;
    if (frame == lastWordFrame(page)) return kBackOnly;
    return page == 3 ? kNextAndBackLastPage : kNextAndBack;
}

void reviewClipBody(ClipType& t, const ReviewMember& r) {
    // Page 1 has 104 words, so its last word frame is 5 + 104 - 1 = 108.
    const int last = lastWordFrame(r.page);
    // Page 1's last word frame holds a Next arrow too, which stays hidden there.
    const int nextLast = r.page == 1 ? last : last - 1;
    for (int f = 1; f <= kReviewEntranceFrames; ++f) t.drawing(f, [f] { return art::reviewEntrance(f); });
    t.action(1, [](Clip& c) { c.play(); });

    for (int list = 1; list <= listCount(r.page); ++list) {
        const int level = levelOfList(r.page, list);
        const auto words = wordsOfLevel(level);
        // The start adds up the blocks of the lists before, while the count comes from the level's
        // words; the two must agree, or lists would overlap or leave gaps. On page 1, list 11
        // starts on 5 + 9 * 5 + 4 = 54.
        const int first = listFrame(r.page, list);
        const int count = static_cast<int>(words.size());
        t.label(first, listLabel(list));
        for (int i = 0; i < count; ++i) {
            const int f = first + i;
            t.drawing(f, [word = words[static_cast<std::size_t>(i)].word, level, i, count] {
                return art::reviewWord(word, level, i + 1, count);
            });
            // Both arrows are hidden until the word's picture has come in. The bounds mirror the
            // placements after the loop, so that an arrow is looked up only on frames that hold
            // it.
            t.action(f, [f, nextLast](Clip& c) {
                c.stop();
                if (f <= nextLast) c.child(kReviewNextName).setVisible(false);
                if (f > kFirstWordFrame) c.child(kReviewBackName).setVisible(false);
            });
            t.place({.type = std::string(pictureKind(r.page, f).className), .name = std::string(kPictureName),
                     .first = f, .last = f});
        }
        // One placement spans the whole list, so the bar stays while the words change, unlike the
        // picture, which is placed anew on each word frame.
        t.place({.type = std::string(kSkipBars[static_cast<std::size_t>(skipBarOfList(r.page, list) - 1)]),
                 .name = std::string(kSkipBarName), .first = first, .last = first + count - 1, .x = kSkipBarAt.x,
                 .y = kSkipBarAt.y, .depth = 1});
    }
    t.place({.type = kReviewNextType, .name = std::string(kReviewNextName), .first = kFirstWordFrame, .last = nextLast,
             .x = kReviewNextAt.x, .y = kReviewNextAt.y, .depth = 1});
    t.place({.type = kReviewBackType, .name = std::string(kReviewBackName), .first = kFirstWordFrame + 1, .last = last,
             .x = kReviewBackAt.x, .y = kReviewBackAt.y, .depth = 1});
}

void defineReviewClip(Library& library, const ReviewMember& r) {
    library.defineLater(std::string(r.clipClass), lastWordFrame(r.page), [r](ClipType& t) { reviewClipBody(t, r); });
}

} // namespace

void defineWordReview(Library& library) {
    for (const PictureKind* kind : {&kNextAndBack, &kNextAndBackLastPage, &kBackOnly, &kNextOnly})
        definePictureKind(library, *kind);
    defineWordArrow(library, kReviewNextType, kNextFaceType, true);
    defineWordArrow(library, kReviewBackType, kBackFaceType, false);
    library.define(kSkipForwardType, 1).drawingAll(art::skipArrow(true, true));
    library.define(kSkipForwardEndType, 1).drawingAll(art::skipArrow(true, false));
    library.define(kSkipRewindType, 1).drawingAll(art::skipArrow(false, true));
    // One set of bars serves all three pages, since a bar jumps to list labels and each review
    // clip carries its own.
    for (int bar = 1; bar <= static_cast<int>(kSkipBars.size()); ++bar) defineSkipBar(library, bar);
    for (const ReviewMember& r : kReviews) defineReviewClip(library, r);
}

} // namespace qv::spelling
