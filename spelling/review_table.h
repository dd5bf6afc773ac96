#pragma once
// The word review: one review clip per page of the level choice, one word list per level of the
// page and one word frame per word of the level's board, after a four-frame entrance.

#include "spelling/level_table.h"

#include <array>
#include <string>
#include <string_view>

namespace qv::spelling {

struct ReviewMember {
    int page;
    std::string_view clipClass;
    std::string_view label;  // the spelling clip's segment that shows it
};

inline constexpr std::array<ReviewMember, 3> kReviews{{
    {1, "SpellingWordSelectMov1_573", "wordSelect1"},
    {2, "SpellingWordSelectMov2_704", "wordSelect2"},
    {3, "SpellingWordSelectMov3_776", "wordSelect3"},
}};

inline constexpr int kReviewEntranceFrames = 4;
inline constexpr int kFirstWordFrame = kReviewEntranceFrames + 1;

// The skip bars, bar 1 to 22. Bar N stands on list N of every page; bar 22 on page 2's last list.
// clang-format off
inline constexpr std::array<std::string_view, 22> kSkipBars{{
    "SpellingbtnSkip1_576", "SpellingbtnSkip2_585", "SpellingbtnSkip3_592", "SpellingbtnSkip4_598",
    "SpellingbtnSkip5_604", "SpellingbtnSkip6_610", "SpellingbtnSkip7_616", "SpellingbtnSkip8_622",
    "SpellingbtnSkip9_628", "SpellingbtnSkip10_634", "SpellingbtnSkip11_639", "SpellingbtnSkip12_645",
    "SpellingbtnSkip13_651", "SpellingbtnSkip14_657", "SpellingbtnSkip15_663", "SpellingbtnSkip16_669",
    "SpellingbtnSkip17_675", "SpellingbtnSkip18_681", "SpellingbtnSkip19_687", "SpellingbtnSkip20_693",
    "SpellingbtnSkip21_699", "SpellingbtnSkip22_771",
}};
// clang-format on

// The picture clip kinds, by the arrows they show once the word has come in.
struct PictureKind {
    std::string_view className;
    bool showsNext;
    bool showsBack;
};
inline constexpr PictureKind kNextAndBack{"Symbol100_697", true, true};
inline constexpr PictureKind kNextAndBackLastPage{"Symbol191_783", true, true};
inline constexpr PictureKind kBackOnly{"Symbol105_703", false, true};
inline constexpr PictureKind kNextOnly{"Symbol106_705", true, false};

constexpr int listCount(int page) { return levelPage(page).lastLevel - levelPage(page).firstLevel + 1; }
constexpr int levelOfList(int page, int list) { return levelPage(page).firstLevel + list - 1; }

// The first word frame of list `list`, which carries the label "wordList" + list.
constexpr int listFrame(int page, int list) {
    int frame = kFirstWordFrame;
    for (int k = 1; k < list; ++k) frame += levelMember(levelOfList(page, k)).blocks;
    return frame;
}
constexpr int lastWordFrame(int page) { return listFrame(page, listCount(page) + 1) - 1; }

// The bar on list `list` of `page`: the last list of page 2 has a bar of its own.
constexpr int skipBarOfList(int page, int list) { return page == 2 && list == listCount(2) ? 22 : list; }
// Where a bar's arrows lead (0: nowhere): the next and the previous list.
constexpr int skipForwardList(int bar) { return bar >= 21 ? 0 : bar + 1; }
constexpr int skipRewindList(int bar) { return bar == 22 ? 14 : bar - 1; }

inline std::string listLabel(int list) { return "wordList" + std::to_string(list); }

} // namespace qv::spelling
