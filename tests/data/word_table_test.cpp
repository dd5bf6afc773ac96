// The word table: every say-word label the word clips ask, once each, and the level boards' blocks.

#include "data/word_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace qv::test {
namespace {

// The labels of the spelled words as the spelling-word bank must answer them.
const char* const kListed[] = {
    "sfxa", "sfxat", "sfxbat", "sfxcat", "sfxrat", "sfxsat", "sfxan", "sfxcan", "sfxfan", "sfxman", "sfxpan",
    "sfxran", "sfxcap", "sfxmap", "sfxnap", "sfxtap", "sfxbag", "sfxwag", "sfxtag", "sfxrag", "sfxam", "sfxjam",
    "sfxram", "sfxyam", "sfxbad", "sfxdad", "sfxpet", "sfxwet", "sfxden", "sfxhen", "sfxpen", "sfxbeg", "sfxleg",
    "sfxpeg", "sfxit", "sfxbit", "sfxfit", "sfxhit", "sfxsit", "sfxbig", "sfxdig", "sfxfig", "sfxwig", "sfxin",
    "sfxfin", "sfxwin", "sfxpin", "sfxbid", "sfxdid", "sfxhid", "sfxrid", "sfxif", "sfxis", "sfxhis", "sfxher",
    "sfxhim", "sfxhip", "sfxsip", "sfxtip", "sfxlip", "sfxhop", "sfxmop", "sfxpop", "sfxtop", "sfxdot", "sfxgot",
    "sfxhot", "sfxnot", "sfxpot", "sfxjob", "sfxmob", "sfxsob", "sfxbun", "sfxfun", "sfxrun", "sfxsun", "sfxbut",
    "sfxcut", "sfxgut", "sfxnut", "sfxup", "sfxcup", "sfxpup", "sfxcub", "sfxrub", "sfxtub", "sfxbug", "sfxdug",
    "sfxhug", "sfxrug", "sfxtug", "sfxzoo", "sfxbe", "sfxhe", "sfxme", "sfxbee", "sfxsee", "sfxshe", "sfxwe",
    "sfxgo", "sfxso", "sfxdo", "sfxchat", "sfxbar", "sfxcar", "sfxfar", "sfxcow", "sfxhow", "sfxnow", "sfxwow",
    "sfxhi", "sfxbye", "sfxdry", "sfxox", "sfxbox", "sfxfox", "sfxpox", "sfxegg", "sfxbay", "sfxday", "sfxmay",
    "sfxsay", "sfxway", "sfxball", "sfxcall", "sfxfall", "sfxtall", "sfxwall", "sfxas", "sfxask", "sfxbask",
    "sfxtask", "sfxwith", "sfxhave", "sfxbell", "sfxfell", "sfxbook", "sfxcook", "sfxtook", "sfxband", "sfxhand",
    "sfxland", "sfxsaid", "sfxare", "sfxjar", "sfxtar", "sfxbest", "sfxpest", "sfxrest", "sfxtest", "sfxbump",
    "sfxhump", "sfxjump", "sfxclump", "sfxbaby", "sfxgirl", "sfxboy", "sfxdog", "sfxname", "sfxfray", "sfxgray",
    "sfxplay", "sfxbake", "sfxcake", "sfxlake", "sfxmake", "sfxtake", "sfxate", "sfxdate", "sfxgate", "sfxmate",
    "sfxrate", "sfxage", "sfxcage", "sfxgive", "sfxgift", "sfxpage", "sfxdamp", "sfxlamp", "sfxstamp", "sfxhere",
    "sfxthere", "sfxtie", "sfxpie", "sfxbike", "sfxhike", "sfxlike", "sfxkite", "sfxcry", "sfxfry", "sfxtry",
    "sfxpaw", "sfxraw", "sfxsaw", "sfxtoe", "sfxhoe", "sfxbow", "sfxlow", "sfxmow", "sfxcrow", "sfxbent",
    "sfxdent", "sfxtent", "sfxfeet", "sfxbeep", "sfxdeep", "sfxjeep", "sfxpeep", "sfxgreen", "sfxbold", "sfxcold",
    "sfxfold", "sfxhold", "sfxtold", "sfxcone", "sfxbone", "sfxcube", "sfxtube", "sfxeat", "sfxheat", "sfxseat",
    "sfxdust", "sfxgust", "sfxmust", "sfxfind", "sfxkind", "sfxmind", "sfxbird", "sfxduck", "sfxfrog", "sfxdoll",
    "sfxgame", "sfxtoy", "sfxtrain", "sfxboat", "sfxplane", "sfxtruck", "sfxride", "sfxhide", "sfxwide",
    "sfxmine", "sfxours", "sfxthey", "sfxthem", "sfxbowl", "sfxfork", "sfxspoon", "sfxhome", "sfxpond", "sfxroom",
    "sfxneck", "sfxone", "sfxtwo", "sfxthree", "sfxfour", "sfxfive", "sfxsix", "sfxseven", "sfxeight", "sfxnine",
    "sfxten",
};

TEST(WordTable, HoldsEveryListedLabelAndOneLabelPerWordBlock) {
    // A set drops repeats, so its size equals the row count only when every label is different.
    std::set<std::string> labels;
    for (const auto& w : words::kWords) labels.insert(std::string(w.label));
    EXPECT_EQ(labels.size(), words::kWords.size()) << "two word blocks share a label";
    // The count guards the list itself: a label lost from it would otherwise just go unchecked.
    EXPECT_EQ(std::size(kListed), 261u);
    for (const char* l : kListed) EXPECT_TRUE(labels.count(l)) << l;
    // Besides those: had, by and or, and the fifteen places the levels leave open.
    EXPECT_EQ(words::kWords.size(), 261u + 3 + 15);
    // The total above, 261 + 3 + 15 = 279, is the same number the level test reaches by adding up
    // blocks.
    for (const char* l : {"sfxhad", "sfxby", "sfxor"}) EXPECT_TRUE(labels.count(l)) << l;
}

TEST(WordTable, RowsAreWellFormed) {
    int lastNumber = 0;
    for (const auto& w : words::kWords) {
        // Starting from 0, each number must exceed the one before, so numbers are positive, unique
        // and in table order. Gaps are allowed: 279 rows end at number 290, and the 11 numbers
        // skipped are those listed in the last test.
        EXPECT_GT(w.number, lastNumber) << w.word;
        lastNumber = w.number;
        EXPECT_EQ(w.label, "sfx" + std::string(w.word));
        EXPECT_GE(w.word.size(), 1u);
        EXPECT_LE(w.word.size(), 5u) << w.word;
        // islower is undefined for a negative char, hence the cast to unsigned char.
        for (char ch : w.word) EXPECT_TRUE(std::islower(static_cast<unsigned char>(ch))) << w.word;
        // The lookup has to lead back to the same row; comparing the number shows this, since no
        // two rows share one.
        EXPECT_TRUE(words::wordOfLabel(w.label).has_value());
        EXPECT_EQ(words::wordOfLabel(w.label)->number, w.number);
    }
    EXPECT_EQ(lastNumber, 290);
    // The bare prefix with no word behind it must find nothing.
    EXPECT_FALSE(words::wordOfLabel("sfx").has_value());
}

TEST(WordTable, LevelBoardsHaveTheirBlocksInOrder) {
    // Levels not listed here have five blocks. With 47 levels of 5, seven of 4, two of 3 and one
    // of 10, the sum is 235 + 28 + 6 + 10 = 279, as checked after the loop.
    const std::map<int, int> shortLevels{{10, 4}, {26, 4}, {29, 4}, {31, 4}, {33, 4}, {34, 4},
                                         {43, 4}, {46, 3}, {51, 3}, {57, 10}};
    int total = 0;
    for (int level = 1; level <= 57; ++level) {
        const int expected = shortLevels.count(level) ? shortLevels.at(level) : 5;
        EXPECT_EQ(words::blocksOfLevel(level), expected) << "level " << level;
        total += expected;
        // Rows are visited in table order, so this counter demands that a level's blocks read 1,
        // 2, 3 and so on, with no gap, repeat or swap.
        int block = 0;
        for (const auto& w : words::kWords) {
            if (w.level == level) {
                EXPECT_EQ(w.block, ++block) << w.word;
            }
        }
    }
    EXPECT_EQ(total, 279);
    // 57 is the last level; asking past it gives 0 blocks.
    EXPECT_EQ(words::blocksOfLevel(58), 0);
}

TEST(WordTable, OurWordsFillExactlyTheOpenPlaces) {
    std::set<int> ours;
    for (const auto& w : words::kWords)
        if (w.ourChoice) ours.insert(w.number);
    // Five single numbers and the run 34 to 43 make 15 places, the 15 counted in the first test.
    // Comparing whole sets catches both an open place without a word of ours and a word marked as
    // ours elsewhere.
    std::set<int> open{28, 29, 31, 32, 158};
    for (int n = 34; n <= 43; ++n) open.insert(n);
    EXPECT_EQ(ours, open);
    // Level 32: bell, fell, then our word in its third block, then book and cook.
    EXPECT_EQ(words::wordOfLabel("sfxbook")->block, 4);
    // The set comparison above already demands a row numbered 158, so here only its place is
    // checked: block 3, just before book in block 4.
    for (const auto& w : words::kWords) {
        if (w.number == 158) {
            EXPECT_EQ(w.level, 32);
            EXPECT_EQ(w.block, 3);
        }
    }
    // Numbers that no word bears.
    for (const auto& w : words::kWords)
        for (int none : {49, 130, 143, 154, 165, 170, 214, 226, 227, 252, 253}) EXPECT_NE(w.number, none);
}

} // namespace
} // namespace qv::test
