/*
 * Builds the letter board as one timeline whose frame ranges serve as its pages: the grid, the
 * pairs, then a section per letter. Frame actions drive it: each range plays from its first frame
 * and stops on its last, where the grid and pair keys get their handlers. A letter key jumps to
 * its section by label, and that section's first frame sets the letter's page going. Placements
 * and lookups meet through the name helpers of the letter and pair tables, so both sides must keep
 * using the same helper.
 */
#include "letters/letter_board.h"

#include "letters/drawings/screens.h"
#include "engine/clip.h"
#include "letters/frames.h"
#include "letters/layout.h"
#include "letters/letter_table.h"
#include "letters/pair_table.h"
#include "assets/drawing_kit/shapes.h"
#include "letters/screen_buttons.h"
#include "shell/player_info.h"
#include "sound/requests.h"
#include "sound/voices.h"

#include <string>

namespace qv::letters {

namespace {

void countOne(const Clip& anyClip) { shell::raiseHolderField(anyClip, holder::kSoundCount); }

Placement at(std::string type, std::string name, int first, int last, Point p) {
    return {std::move(type), std::move(name), first, last, p.x, p.y, 0};
}

// Frame 5: the grid at rest, its letter buttons bound. The buttons come anew with every visit to the
// grid, so each carries its handler once.
void restOnGrid(Clip& board) {
    // Without this stop the board would play on into the pairs range at frame 6.
    board.stop();
    for (const LetterMember& m : kLetters) {
        // The keys stand from frame 1 but get this handler only here. For C it counts one, then
        // plays the board from label "LC", frame 21.
        board.child(buttonName(m)).bind(buttonHandler(m), [label = sectionLabel(m)](Clip& button) {
            Clip& b = button.parent();
            countOne(b);
            b.gotoAndPlay(label);
        });
    }
}

// Frame 10: the letter-pair page at rest; a pair button only asks for its sound.
void restOnPairs(Clip& board) {
    board.stop();
    for (std::string_view pair : kPairs) {
        board.child(pairButtonName(pair)).bind(pairHandler(pair), [label = pairSoundLabel(pair)](Clip& button) {
            sound::askBank(button, sound::kPairSoundBank, label);
        });
    }
}

// Counts on entering the range, whereas letters are counted in their key's handler; a pair key
// adds nothing.
void openPairs(Clip& board) {
    countOne(board);
    board.play();
}

// A section's first frame starts the page that has just come onto the screen with it.
void startPage(Clip& board) {
    board.play();
    // The page holds on its own frame 5 until sent on. Sections share one instance name but never
    // overlap, so this finds the current letter's page.
    board.child(kPageInstance).gotoAndPlay(kPageStart);
}

// Slots are table positions and colours repeat after six, so G (6) has A's colour. The lighting
// test keeps its own copy of `voices`, so the caller's object need not outlive this call.
void defineButtons(Library& library, const sound::Voices& voices) {
    for (int i = 0; i < static_cast<int>(kLetters.size()); ++i)
        library.define(letterButtonType(kLetters[i].letter), 1)
            .drawingAll([letter = kLetters[i].letter, i] { return art::letterButton(letter, i); });
    // A pair key is lit while its sound, the pair bank's last, plays.
    for (int i = 0; i < static_cast<int>(kPairs.size()); ++i)
        library.define(pairButtonType(kPairs[i]), 1)
            .drawingAll([pair = kPairs[i], i] { return art::letterPairButton(pair, i); })
            .litWhen([voices, label = pairSoundLabel(kPairs[i])](
                         const Clip& key) { return voices.says(key, sound::kPairSoundBank, label); },
                     [pair = kPairs[i], i] { return art::lit(art::letterPairButton(pair, i)); });
}

void defineFrames(ClipType& board) {
    for (int f = kGridFirst; f <= kGridStop; ++f) board.drawing(f, [f] { return art::letterGridScreen(f); });
    board.drawingSpan(kPairsFirst, kPairsStop, art::letterPairScreen());
    board.drawingSpan(sectionFirst(0), kBoardFrames, art::letterSectionScreen());

    board.label(kGridFirst, std::string(kGridLabel))
        .action(kGridFirst, [](Clip& c) { c.play(); })
        .action(kGridStop, restOnGrid)
        .label(kPairsFirst, std::string(kPairsLabel))
        .action(kPairsFirst, openPairs)
        .action(kPairsStop, restOnPairs);
    // C (k = 2) takes frames 21 to 25; Z (k = 25) takes 136 to 140, ending exactly on
    // `kBoardFrames`. The stop keeps one letter from running into the next.
    for (int k = 0; k < static_cast<int>(kLetters.size()); ++k) {
        board.label(sectionFirst(k), sectionLabel(kLetters[k]))
            .action(sectionFirst(k), startPage)
            .action(sectionStop(k), [](Clip& c) { c.stop(); });
    }
}

void placeChildren(ClipType& board) {
    // Z, index 25, falls in row 3, column 4, and lands at (562, 306) with the short row's indent.
    for (int i = 0; i < static_cast<int>(kLetters.size()); ++i)
        board.place(at(letterButtonType(kLetters[i].letter), buttonName(kLetters[i]), kGridFirst, kGridStop,
                       letterPosition(i)));
    board.place(at(std::string(kPairsButton), "", kGridFirst, kGridStop, kPairsButtonAt));
    board.place(at(std::string(kMainMenuButton), "mymenu_btn", kGridFirst, kGridStop, kMainMenuAt));

    for (int i = 0; i < static_cast<int>(kPairs.size()); ++i)
        board.place(at(pairButtonType(kPairs[i]), pairButtonName(kPairs[i]), kPairsFirst, kPairsStop,
                       pairPosition(i)));
    board.place(at(std::string(kPairsBackButton), "", kPairsFirst, kPairsStop, kGridButtonAt));

    // Each section holds its own letter's page from its first frame, so the start there reaches it.
    for (int k = 0; k < static_cast<int>(kLetters.size()); ++k)
        board.place(at(std::string(kLetters[k].pageClass), std::string(kPageInstance), sectionFirst(k),
                       sectionStop(k), {0, 0}));
    // One placement across all the sections, unlike the pages, which change with each letter.
    board.place(at(std::string(kLetterBackButton), "", sectionFirst(0), kBoardFrames, kGridButtonAt));
}

} // namespace

// Starts from a `std::string` because adding a `char` to a bare literal would move the pointer
// instead of appending.
std::string letterButtonType(char letter) { return std::string("SoundLetterButton") + letter + "_1"; }
std::string pairButtonType(std::string_view pair) { return "SoundPairButton" + std::string(pair) + "_1"; }

void defineBoard(Library& library, const sound::Voices& voices) {
    defineButtons(library, voices);
    ClipType& board = library.define(std::string(kBoardType), kBoardFrames);
    defineFrames(board);
    placeChildren(board);
}

} // namespace qv::letters
