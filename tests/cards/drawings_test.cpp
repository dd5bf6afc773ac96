// The card game's feedback is kind: a pair that does not match meets a thinking face in soft colours,
// never a red cross; a found pair keeps its happy face and tick; the win screen's confetti is
// confetti (many tilted slips, dots and streamers in many colours), clear of the star and the words.

#include "cards/drawings/screens.h"

#include "assets/drawing_kit/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace qv::art {
namespace {

bool reddish(Color c) { return c.r > 170 && c.g < 130 && c.b < 130; }

bool anyRed(const Primitive& p) {
    return (p.fill && reddish(*p.fill)) || (p.stroke && reddish(*p.stroke));
}

// Do segments ab and cd cross (not just touch at an end)?
bool cross(Point a, Point b, Point c, Point d) {
    auto side = [](Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

bool linesCross(const Primitive& p, const Primitive& q) {
    for (std::size_t i = 1; i < p.points.size(); ++i)
        for (std::size_t j = 1; j < q.points.size(); ++j)
            if (cross(p.points[i - 1], p.points[i], q.points[j - 1], q.points[j])) return true;
    return false;
}

TEST(CardDrawings, APairThatDoesNotMatchIsMetWithoutRedOrACross) {
    for (int frame = 41; frame <= 75; ++frame) {
        const Drawing d = feedbackFrame(frame);
        for (const Primitive& p : d) EXPECT_FALSE(anyRed(p)) << "frame " << frame;
        std::vector<const Primitive*> lines;
        for (const Primitive& p : d)
            if (p.shape == Shape::Line) lines.push_back(&p);
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                EXPECT_FALSE(linesCross(*lines[i], *lines[j])) << "frame " << frame << ": two strokes make an X";
    }
}

TEST(CardDrawings, AFoundPairKeepsItsTickAndTheWaitingFaceItsCalm) {
    for (int frame = 6; frame <= 40; ++frame) {
        int ticks = 0;
        for (const Primitive& p : feedbackFrame(frame))
            if (p.shape == Shape::Line && p.points.size() == 3 && p.strokeWidth >= 12) ++ticks;
        EXPECT_EQ(ticks, 1) << "frame " << frame;
    }
    for (int frame = 1; frame <= 5; ++frame)
        for (const Primitive& p : feedbackFrame(frame)) EXPECT_FALSE(anyRed(p)) << "frame " << frame;
}

TEST(CardDrawings, TheWinScreensConfettiIsManyTiltedPiecesClearOfTheStarAndWords) {
    const Drawing d = winScreen();
    const Rect felt = d.front().box;
    // The star is the first polygon after the panel; the words are the last shape.
    const Rect star = *boundsOf({d[1]});
    const Rect words = d.back().box;
    ASSERT_EQ(d.back().shape, Shape::Text);
    std::set<std::tuple<int, int, int>> colours;
    int pieces = 0, tilted = 0, round = 0, curled = 0;
    for (std::size_t i = 2; i + 1 < d.size(); ++i) {
        const Primitive& p = d[i];
        const Color c = p.fill ? *p.fill : *p.stroke;
        if (c.r == 255 && c.g == 230) continue;  // the star's light inner part
        if (p.fill && p.fill->r == kBrownInk.r && p.fill->g == kBrownInk.g) continue;  // its face
        if (p.stroke && p.stroke->r == kBrownInk.r && p.stroke->g == kBrownInk.g) continue;
        const Rect b = *boundsOf({p});
        ++pieces;
        colours.insert({c.r, c.g, c.b});
        if (p.shape == Shape::Polygon && p.points.size() == 4 && p.points[0].y != p.points[1].y) ++tilted;
        if (p.shape == Shape::Ellipse) ++round;
        if (p.shape == Shape::Line) ++curled;
        EXPECT_FALSE(b.overlaps(star)) << "piece " << i;
        EXPECT_FALSE(b.overlaps(words)) << "piece " << i;
        EXPECT_TRUE(b.x > felt.x + 8 && b.right() < felt.right() - 8 && b.y > felt.y + 8) << "piece " << i;
    }
    EXPECT_GE(pieces, 20);
    EXPECT_GE(colours.size(), 5u);
    EXPECT_GE(tilted, pieces / 3);
    EXPECT_GT(round, 0);
    EXPECT_GT(curled, 0);
}

} // namespace
} // namespace qv::art
