// The item table against the counts and rules the activity is built on, and the glyph drawings
// against what tracing needs of them: arrows in reach of the pen one at a time, on the sheet, clear of
// the buttons.

#include "writing/drawings/glyphs.h"
#include "writing/drawings/screens.h"
#include "writing/drawings/tracing.h"
#include "engine/clip_type.h"
#include "writing/layout.h"
#include "writing/tracing_table.h"
#include "writing/writing_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace qv::writing {
namespace {

// Checks static data without starting the app: the table of tracing items, the pen operations and
// arrow places of the glyphs, and the types defined for the activity. The fixed rows are looked up
// among the items by glyph, and the step counts they yield become the only counts any other item
// may have. The same count per item then has to match the number of arrows its glyph drawing
// produces. The tests share only constant tables, so they can run in any order.
struct GivenStroke {
    char glyph;
    const char* strokeClass;
    int lastStepFrame;
    int lastFrame;
};

// The stroke clips whose frames are fixed: class, last step frame and last frame.
constexpr GivenStroke kGiven[] = {
    {'a', "Writing_LetterMovieLowA_896", 13, 18},  {'b', "Writing_LetterMovieLowB_908", 15, 18},
    {'c', "Writing_LetterMovieLowC_911", 11, 18},  {'e', "Writing_LetterMovieLowE_915", 14, 18},
    {'f', "Writing_LetterMovieLowF_917", 16, 18},  {'g', "Writing_LetterMovieLowG_919", 17, 20},
    {'h', "Writing_LetterMovieLowH_921", 20, 22},  {'i', "Writing_LetterMovieLowI_923", 9, 18},
    {'p', "Writing_LetterMovieLowP_937", 20, 23},  {'q', "Writing_LetterMovieLowQ_939", 20, 24},
    {'u', "Writing_LetterMovieLowU_947", 16, 20},  {'v', "Writing_LetterMovieLowV_949", 12, 18},
    {'A', "Writing_LetterMovieHighA_961", 19, 25}, {'B', "Writing_LetterMovieHighB_963", 20, 25},
    {'C', "Writing_LetterMovieHighC_965", 18, 25}, {'F', "Writing_LetterMovieHighF_971", 16, 25},
    {'I', "Writing_LetterMovieHighI_977", 15, 25}, {'J', "Writing_LetterMovieHighJ_979", 14, 25},
    {'V', "Writing_LetterMovieHighV_1003", 17, 25}, {'2', "Writing_NumberMovie2_1015", 18, 20},
    {'4', "Writing_NumberMovie4_1019", 19, 21},    {'6', "Writing_NumberMovie6_1023", 19, 24},
    {'7', "Writing_NumberMovie7_1025", 16, 19},    {'9', "Writing_NumberMovie9_1029", 18, 21},
};

// A miss is recorded as a non-fatal failure, and the first item is returned just to keep the
// reference valid. The caller goes on comparing against that item, so the mismatches that follow a
// "no item" message are only its echo.
const TracingItem& itemFor(char glyph) {
    for (const TracingItem& item : kTracingItems)
        if (item.glyph == glyph) return item;
    ADD_FAILURE() << "no item for " << glyph;
    return kTracingItems[0];
}

TEST(WritingTable, TheFixedStrokeClipsAreAsGivenAndEveryOtherCountIsOneOfTheirs) {
    std::set<int> counts;
    for (const GivenStroke& g : kGiven) {
        const TracingItem& item = itemFor(g.glyph);
        EXPECT_EQ(item.strokeClass, g.strokeClass) << g.glyph;
        EXPECT_EQ(item.lastStepFrame, g.lastStepFrame) << g.glyph;
        EXPECT_EQ(item.lastFrame, g.lastFrame) << g.glyph;
        // The count is the last step frame less 5: 'i' gives 9 - 5 = 4 and 'h' gives 20 - 5 = 15.
        // The rows together yield 4 and 6 to 15, so an item with 5 arrows fails below even though
        // it is under the limit of 15.
        counts.insert(g.lastStepFrame - 5);
    }
    std::set<std::string_view> classes;
    for (const TracingItem& item : kTracingItems) {
        EXPECT_TRUE(counts.count(arrowsOf(item))) << item.glyph << " counts " << arrowsOf(item);
        EXPECT_LE(arrowsOf(item), 15) << item.glyph;
        EXPECT_LT(item.lastStepFrame, item.lastFrame) << item.glyph;
        // Item and stroke classes go into one set, and insert reports false for a name already
        // there. A name used twice fails, even when one use is an item and the other a stroke
        // clip.
        EXPECT_TRUE(classes.insert(item.itemClass).second) << item.itemClass;
        EXPECT_TRUE(classes.insert(item.strokeClass).second) << item.strokeClass;
    }
}

TEST(WritingTable, ItemsStandOnTheirScreenFramesSetBySetAndCapitalsRunTheirSmallLettersKind) {
    int index[3] = {0, 0, 0};
    // First screen frame of each set. With 26, 26 and 9 items the sets fill frames 6 to 31, 34 to
    // 59 and 62 to 70; the capital C, at index 2, stands on 34 + 2 = 36.
    const int base[3] = {6, 34, 62};
    for (const TracingItem& item : kTracingItems) {
        // The set's numeric value indexes both arrays and picks the first character, so lower
        // case, upper case and digits must keep the values 0, 1 and 2.
        const auto s = static_cast<std::size_t>(setOf(item));
        const char expected = s == 0 ? static_cast<char>('a' + index[s]) : s == 1 ? static_cast<char>('A' + index[s])
                                                                                  : static_cast<char>('1' + index[s]);
        EXPECT_EQ(item.glyph, expected);
        EXPECT_EQ(item.screenFrame, base[s] + index[s]) << item.glyph;
        // Only the item's own set advances, so the order within a set is checked while the sets
        // themselves could be interleaved in the table.
        ++index[s];

        const TracingKind& kind = kindOf(item);
        if (setOf(item) == GlyphSet::Digits) {
            EXPECT_EQ(kind.glyph, item.glyph);
            EXPECT_EQ(kind.bank, "NumberSounds");
            EXPECT_EQ(kind.nameLabel, std::string("Number") + item.glyph);
        } else {
            // Both cases lead to one kind: 'a' and 'A' each expect the kind glyph 'a' and the
            // label soundSFX_highA. Digits have a kind of their own.
            const char lower = static_cast<char>(std::tolower(item.glyph));
            const char upper = static_cast<char>(std::toupper(item.glyph));
            EXPECT_EQ(kind.glyph, lower);
            EXPECT_EQ(kind.bank, "mySoundsA_Z");
            EXPECT_EQ(kind.nameLabel, std::string("soundSFX_high") + upper);
        }
        const bool first = item.glyph == 'a' || item.glyph == 'A' || item.glyph == '1';
        const bool last = item.glyph == 'z' || item.glyph == 'Z' || item.glyph == '9';
        EXPECT_EQ(kind.place, first ? Place::First : last ? Place::Last : Place::Middle) << item.glyph;
    }
    // A set that stops early would pass every check in the loop, so the final counts are what
    // prove that no item is missing at its end.
    EXPECT_THAT(index, ::testing::ElementsAre(26, 26, 9));
    // The done frame follows each set's last item.
    EXPECT_EQ(kDoneFrames[0].frame, 32);
    EXPECT_EQ(kDoneFrames[1].frame, 60);
    EXPECT_EQ(kDoneFrames[2].frame, 71);
}

// Each glyph's arrows: as many as its stroke clip counts; one after another never both under the
// pencil tip (so each arrow takes a move of its own); on the sheet and clear of every button.
TEST(WritingGlyphs, EveryPathHasItsCountOfArrowsEachInReachAloneOnTheSheet) {
    // Two squares overlap only when their centres are closer than the sum of their half sides on
    // both axes. This sum is therefore the distance at which a tip centred on one arrow just
    // touches the box of another.
    const double reach = art::kArrowHitHalf + art::kPenTipHalf;
    const Rect buttons[] = {
        {kItemMenuAt.x, kItemMenuAt.y, art::kSmallButtonBox.w, art::kSmallButtonBox.h},
        {kSkipAt.x, kSkipAt.y, art::kSmallButtonBox.w, art::kSmallButtonBox.h},
        {kBackAt.x, kBackAt.y, art::kSmallButtonBox.w, art::kSmallButtonBox.h},
        {kNextAt.x, kNextAt.y, art::kNextButtonBox.w, art::kNextButtonBox.h},
    };
    for (const TracingItem& item : kTracingItems) {
        const art::TracingShape shape = art::tracingShape(item.glyph);
        ASSERT_EQ(static_cast<int>(shape.arrows.size()), arrowsOf(item)) << item.glyph;
        for (std::size_t n = 0; n < shape.arrows.size(); ++n) {
            const Point p = shape.arrows[n].at;
            const Rect hit{p.x - art::kArrowHitHalf, p.y - art::kArrowHitHalf, 2 * art::kArrowHitHalf,
                           2 * art::kArrowHitHalf};
            // The whole hit box has to fit, not just its centre, so an arrow's centre must stay
            // half a box further in than these limits.
            EXPECT_TRUE(hit.x >= 130 && hit.right() <= 670 && hit.y >= 12 && hit.bottom() <= 468)
                << item.glyph << " arrow " << n + 1;
            for (const Rect& b : buttons) EXPECT_FALSE(hit.overlaps(b)) << item.glyph << " arrow " << n + 1;
            if (n + 1 == shape.arrows.size()) continue;
            const Point q = shape.arrows[n + 1].at;
            // One axis beyond the reach is enough. If the reach were 30, offsets of 31 and 4 would
            // pass, while 29 and 29 would fail although the straight distance is about 41. Only
            // successive arrows are compared, so a path may come back close to an earlier arrow.
            EXPECT_GT(std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)), reach) << item.glyph << " arrows " << n + 1;
        }
    }
}

// Arcs that go on from a stroke begin where the pen is, so the drawn path has no stray jump.
TEST(WritingGlyphs, EveryArcStartsWhereThePenIsAndEveryStrokeEndsOnAnArrow) {
    constexpr double kDegree = std::numbers::pi / 180;
    for (const art::GlyphPaths& g : art::glyphTable()) {
        Point pen{};
        bool open = false;  // segments drawn since the last arrow
        for (const art::GlyphOp& op : g.ops) {
            // An arc has its centre at a, b and its radii in c and d; e and f are the start and
            // end angles in degrees. As y grows downwards, 90 degrees gives the lowest point, (a,
            // b + d).
            const auto arcAt = [&](double deg) {
                return Point{op.a + op.c * std::cos(deg * kDegree), op.b + op.d * std::sin(deg * kDegree)};
            };
            switch (op.op) {
            case art::PenOp::Start:
            case art::PenOp::Dot:
                EXPECT_FALSE(open) << g.glyph;
                pen = {op.a, op.b};
                break;
            case art::PenOp::StartArc:
                // This operation places the pen itself, so there is no join to check, but it also
                // draws, which leaves the stroke open until arrows follow.
                EXPECT_FALSE(open) << g.glyph;
                pen = arcAt(op.f);
                open = true;
                break;
            case art::PenOp::Line:
                pen = {op.a, op.b};
                open = true;
                break;
            case art::PenOp::Arc: {
                const Point s = arcAt(op.e);
                // The arc's start is computed from its angle and compared with where the last
                // operation left the pen; a gap of less than 3 is accepted.
                EXPECT_LT(std::hypot(s.x - pen.x, s.y - pen.y), 3.0) << g.glyph;
                pen = arcAt(op.f);
                open = true;
                break;
            }
            case art::PenOp::Arrows:
                // Here a is a number of arrows and not a coordinate. It must be at least 1, since
                // this operation is what closes the segments drawn so far.
                EXPECT_GE(op.a, 1) << g.glyph;
                open = false;
                break;
            }
        }
        EXPECT_FALSE(open) << g.glyph << " ends without its last arrows";
    }
}

// The library is filled by defineWriting alone, so the writing types are checked without any
// others beside them. The two names are asked for separately because an empty list of problems
// does not by itself show that these types were defined.
TEST(WritingLibrary, EveryPlacementNamesATypeTheActivityDefines) {
    Library library;
    writing::defineWriting(library);
    EXPECT_THAT(library.problems(), ::testing::IsEmpty());
    EXPECT_TRUE(library.has("WritingMovie_883"));
    EXPECT_TRUE(library.has("WritingLetters_MainMenuMov_889"));
}

} // namespace
} // namespace qv::writing
