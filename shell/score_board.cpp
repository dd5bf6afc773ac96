#include "shell/score_board.h"

#include "shell/drawings/screens.h"
#include "engine/number_text.h"
#include "shell/main_menu_family.h"
#include "shell/player_info.h"

#include <string>

namespace qv::shell {

namespace {

constexpr const char* kCountType = "ScoreBoardCount_1160";
constexpr const char* kMenuButtonType = "MainMenu_MainMenuMov_1163";

// A count too long for its box (a saved record can hold any text) shows as its last characters
// after an ellipsis: drawn whole, a megabyte of digits came out blank and stalled the frame.
constexpr std::size_t kLongestShownCount = 12;

std::string shownCount(const std::string& count) {
    if (count.size() <= kLongestShownCount) return count;
    std::size_t from = count.size() - (kLongestShownCount - 1);
    // Never from the middle of a character.
    while (from < count.size() && (static_cast<unsigned char>(count[from]) & 0xC0) == 0x80) ++from;
    return "\u2026" + count.substr(from);
}

void fill(Clip& board) {
    board.stop();
    Clip& holder = board.root().child(holder::kHolderName);
    for (const ScoreCount& c : kScoreCounts) board.child(c.text).setText(shownCount(holder.child(c.field).text()));
    for (const ScoreStar& s : kScoreStars) {
        const std::string& value = holder.child(s.field).text();
        for (int i = 0; i < s.testCount; ++i) {
            const StarTest& t = s.tests[static_cast<std::size_t>(i)];
            if (numtext::atLeast(value, t.atLeast)) board.child(s.star).gotoAndStop(t.frame);
        }
    }
    board.nextFrame();
}

} // namespace

std::string scoreStarType(int slots) {
    return slots == 4 ? std::string(kScoreStarType) : std::string(kScoreStarType) + "_" + std::to_string(slots);
}

void defineScoreBoard(Library& library) {
    library.define(kCountType, 1)
        .textField({.box = art::kScoreCountBox, .fontSize = 30, .color = {40, 40, 60, 255}, .align = Align::Center});

    // An untouched star rests on its first frame rather than playing through its progress frames.
    for (const ScoreStar& s : kScoreStars) {
        const std::string type = scoreStarType(starSlots(s));
        if (library.has(type)) continue;
        ClipType& star = library.define(type, 9).action(1, [](Clip& c) { c.stop(); });
        for (int f = 1; f <= 9; ++f) star.drawing(f, [f, slots = starSlots(s)] { return art::scoreStar(f, slots); });
    }

    if (!library.has(kMenuButtonType)) defineMainMenuMember(library, *mainMenuMember(kMenuButtonType));

    ClipType& board = library.define(kScoreBoardType, 6)
                          .drawingAll(art::scoreBoardBackground())
                          .action(1, [](Clip& c) { c.play(); })
                          .action(5, fill)
                          .action(6, [](Clip& c) { c.stop(); });
    for (const ScoreCount& c : kScoreCounts)
        board.place({.type = kCountType, .name = std::string(c.text), .first = 1, .last = 6, .x = art::kScoreCountX,
                     .y = art::scoreRowY(c.row) + 7});
    for (const ScoreStar& s : kScoreStars)
        board.place({.type = scoreStarType(starSlots(s)), .name = std::string(s.star), .first = 1, .last = 6,
                     .x = art::scoreStarX(s.slot), .y = art::scoreRowY(s.row) + 12});
    board.place({.type = kMenuButtonType, .name = "mymenu_btn", .first = 1, .last = 6, .x = 715, .y = 402});
}

} // namespace qv::shell
