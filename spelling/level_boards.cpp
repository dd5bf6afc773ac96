/*
 * Defines the clip of each level as a run of equal blocks, one per word. defineBoard fetches and
 * checks the words at once and leaves boardBody to lay out the frames later. In play, a block's
 * start frame hides the controls and, in the last block, records the level; its sound frame starts
 * the word clip; its rest frame stops the board until another clip moves it on. Progress is kept
 * as text in the holder's fields, which the level choice reads.
 */
#include "spelling/level_boards.h"

#include "spelling/drawings/controls.h"
#include "engine/clip.h"
#include "engine/number_text.h"
#include "shell/player_info.h"
#include "spelling/board_frames.h"
#include "spelling/controls.h"
#include "spelling/layout.h"
#include "spelling/names.h"
#include "spelling/words/words_library.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qv::spelling {

namespace {

// The board's `NextBtn` and the spelling clip's `mymenu_btn` and `myVolBtn`: hidden from a word's
// start until its word clip has spelled it.
void hideWordControls(Clip& board) {
    board.parent().child(kMenuButtonName).setVisible(false);
    board.child(kNextName).setVisible(false);
    board.root().child(kSpellingInstance).child(kSayWordName).setVisible(false);
}

// The level counts as played once its last word is under way: count it, open the next level the
// first time, have the level choice open on the next level's page, and save all of it.
void recordLevel(Clip& board, int level) {
    // The replay button is placed only in the last block, so this function can be used from that
    // block alone.
    board.child(kReplayName).gotoAndPlay(1);
    shell::raiseHolderField(board, holder::kSpellingCount);
    Clip& stage = shell::holderField(board, holder::kLevelStage);
    // Only the level that equals the stored stage moves it: with 12 stored, playing level 12
    // writes 13, while playing level 5 again changes nothing.
    if (numtext::equals(stage.text(), level)) stage.setText(numtext::write(level + 1));
    shell::holderField(board, holder::kZoneSelect).setText(numtext::write(recordedPage(level)));
    // Comes last, so the save is asked for after the fields have their new values.
    board.root().child(holder::kHolderName).child(shell::kSaveControllerName).gotoAndPlay(shell::kSaveRequestLabel);
}

Action blockStartAction(int level, int block, int blocks) {
    return [level, first = block == 1, last = block == blocks](Clip& board) {
        if (first) board.parent().child(kBackgroundHolderName).child(kBackgroundName).gotoAndPlay(1);
        hideWordControls(board);
        if (last) recordLevel(board, level);
        board.play();
    };
}

void soundFrameAction(Clip& board) {
    // Hiding them here too means that entering at the sound frame is enough to start a word with
    // the controls out of sight.
    hideWordControls(board);
    board.child(kWordName).gotoAndPlay(kWordStartFrame);
    board.nextFrame();
}

const char* nextButtonType(int level, bool lastBlock) {
    if (!lastBlock) return kNextWordType;
    return endsWithFinalButton(level) ? kFinalLevelType : kNextLevelType;
}

void boardBody(ClipType& t, const LevelMember& m, const std::vector<words::WordRow>& words);

void defineBoard(Library& library, const LevelMember& m) {
    const auto words = wordsOfLevel(m.level);
    // boardBody indexes the words by block without a check, so a mismatch stops here, while the
    // boards are being defined, and not in the middle of play.
    if (static_cast<int>(words.size()) != m.blocks)
        throw std::logic_error("level " + std::to_string(m.level) + " has " + std::to_string(words.size()) +
                               " words for " + std::to_string(m.blocks) + " blocks");
    // Built when its level is first played.
    library.defineLater(std::string(m.boardClass), kBlockFrames * m.blocks,
                        [m, words](ClipType& t) { boardBody(t, m, words); });
}

void boardBody(ClipType& t, const LevelMember& m, const std::vector<words::WordRow>& words) {
    for (int k = 1; k <= m.blocks; ++k) {
        const int s = blockStart(k), rest = restFrame(k);
        const bool last = k == m.blocks;
        t.action(s, blockStartAction(m.level, k, m.blocks))
            .action(soundFrame(k), soundFrameAction)
            .action(rest, [](Clip& board) { board.stop(); })
            .drawingSpan(s, rest, [level = m.level, k, blocks = m.blocks] { return art::boardOverlay(level, k, blocks); });
        // Every block gives its own word clip the same name, which is how soundFrameAction finds
        // the current word without knowing the block.
        t.place({.type = words::wordClipClass(words[static_cast<std::size_t>(k - 1)]), .name = std::string(kWordName),
                 .first = s, .last = rest, .x = kWordAt.x, .y = kWordAt.y});
        t.place({.type = kHearAgainType, .name = "", .first = s, .last = rest, .x = kHearAgainAt.x,
                 .y = kHearAgainAt.y, .depth = 1});
        if (last) {
            t.place({.type = kReplayType, .name = std::string(kReplayName), .first = s, .last = rest,
                     .x = kReplayAt.x, .y = kReplayAt.y, .depth = 1});
        }
        t.place({.type = nextButtonType(m.level, last), .name = std::string(kNextName), .first = s, .last = rest,
                 .x = kNextAt.x, .y = kNextAt.y, .depth = 1});
    }
}

} // namespace

std::vector<words::WordRow> wordsOfLevel(int level) {
    std::vector<words::WordRow> rows;
    std::copy_if(words::kWords.begin(), words::kWords.end(), std::back_inserter(rows),
                 [level](const words::WordRow& r) { return r.level == level; });
    // A word's place comes from the order of the block numbers, not their values: 1, 2 and 4 would
    // become words 1, 2 and 3.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.block < b.block; });
    return rows;
}

void defineLevelBoards(Library& library) {
    for (const LevelMember& m : kLevels) defineBoard(library, m);
}

} // namespace qv::spelling
