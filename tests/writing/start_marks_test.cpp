// The numbered start marks of a tracing page: for every glyph each one sits clear of the glyph's grey
// band (so the child's ink never covers it), of every arrow with its pulsing halo (so a waiting "1"
// and a mark "1" never read as one), of the other marks (no "21" for two strokes that start
// together) and of the paper's rim, and outside the letter (never in a bowl). The orange guide is the
// pen's place and carries no number; its halo keeps off the rim, and no two chevrons cross.

#include "writing/drawings/tracing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace qv::writing::test {
namespace {

struct Mark {
    Point centre;
    double radius;
    std::string number;
};

// The marks are the small discs with a number on them.
std::vector<Mark> marksOf(const Drawing& guide) {
    std::vector<Mark> out;
    for (std::size_t i = 0; i + 1 < guide.size(); ++i)
        if (guide[i].shape == Shape::Ellipse && guide[i + 1].shape == Shape::Text)
            out.push_back({{guide[i].box.x + guide[i].box.w / 2, guide[i].box.y + guide[i].box.h / 2},
                           guide[i].box.w / 2 + guide[i].strokeWidth / 2, guide[i + 1].text});
    return out;
}

double toPath(Point p, const std::vector<Point>& path) {
    double best = std::hypot(p.x - path.front().x, p.y - path.front().y);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Point a = path[i - 1], b = path[i];
        const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
        const double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

// The paper in cells of kCell pixels; those under the grey band are ink.
class Sheet {
public:
    static constexpr double kCell = 2;
    explicit Sheet(const art::TracingShape& shape) : w_(int(art::kSheetPanel.w / kCell)), h_(int(art::kSheetPanel.h / kCell)) {
        ink_.assign(std::size_t(w_ * h_), false);
        for (const art::TracingStroke& s : shape.strokes)
            for (const Point& p : s.path)
                for (int y = cellY(p.y - 16); y <= cellY(p.y + 16); ++y)
                    for (int x = cellX(p.x - 16); x <= cellX(p.x + 16); ++x)
                        if (x >= 0 && y >= 0 && x < w_ && y < h_ &&
                            std::hypot(centreX(x) - p.x, centreY(y) - p.y) < 16)
                            ink_[std::size_t(y * w_ + x)] = true;
        // Flood the paper from its edge.
        reached_.assign(ink_.size(), false);
        std::deque<int> todo;
        for (int x = 0; x < w_; ++x) todo.insert(todo.end(), {x, (h_ - 1) * w_ + x});
        for (int y = 0; y < h_; ++y) todo.insert(todo.end(), {y * w_, y * w_ + w_ - 1});
        while (!todo.empty()) {
            const int i = todo.front();
            todo.pop_front();
            if (reached_[std::size_t(i)] || ink_[std::size_t(i)]) continue;
            reached_[std::size_t(i)] = true;
            const int x = i % w_, y = i / w_;
            if (x > 0) todo.push_back(i - 1);
            if (x + 1 < w_) todo.push_back(i + 1);
            if (y > 0) todo.push_back(i - w_);
            if (y + 1 < h_) todo.push_back(i + w_);
        }
    }
    // Can the point be reached from the paper's edge without crossing ink (outside every bowl)?
    bool open(Point p) const { return reached_[std::size_t(cellY(p.y) * w_ + cellX(p.x))]; }

private:
    int cellX(double x) const { return int(std::floor((x - art::kSheetPanel.x) / kCell)); }
    int cellY(double y) const { return int(std::floor((y - art::kSheetPanel.y) / kCell)); }
    double centreX(int x) const { return art::kSheetPanel.x + (x + 0.5) * kCell; }
    double centreY(int y) const { return art::kSheetPanel.y + (y + 0.5) * kCell; }
    int w_, h_;
    std::vector<bool> ink_, reached_;
};

const Rect kInsideRim{art::kSheetPanel.x + art::kSheetPanelRim, art::kSheetPanel.y + art::kSheetPanelRim,
                      art::kSheetPanel.w - 2 * art::kSheetPanelRim, art::kSheetPanel.h - 2 * art::kSheetPanelRim};

constexpr double kGuideHalf = 16;  // half the grey band
constexpr double kHalo = 27;       // a waiting arrow's pulse
constexpr double kGap = 3;

TEST(StartMarks, EveryGlyphsMarksStandClearOfItsStrokesArrowsRimAndEachOther) {
    for (const art::GlyphPaths& g : art::glyphTable()) {
        const art::TracingShape shape = art::tracingShape(g.glyph);
        for (const bool finished : {false, true}) {
            const std::vector<Mark> marks = marksOf(art::tracingGuide(g.glyph, finished));
            const std::string glyph(1, g.glyph);
            ASSERT_EQ(marks.size(), shape.strokes.size()) << glyph;
            const Sheet sheet(shape);
            for (std::size_t m = 0; m < marks.size(); ++m) {
                const Mark& k = marks[m];
                EXPECT_EQ(k.number, std::to_string(m + 1)) << glyph;
                for (const art::TracingStroke& s : shape.strokes)
                    EXPECT_GE(toPath(k.centre, s.path), kGuideHalf + k.radius + kGap) << glyph << " mark " << k.number;
                for (const art::TracingArrow& a : shape.arrows)
                    EXPECT_GE(std::hypot(k.centre.x - a.at.x, k.centre.y - a.at.y), kHalo + k.radius + kGap)
                        << glyph << " mark " << k.number;
                for (std::size_t n = m + 1; n < marks.size(); ++n)
                    EXPECT_GE(std::hypot(k.centre.x - marks[n].centre.x, k.centre.y - marks[n].centre.y),
                              k.radius + marks[n].radius + 8)
                        << glyph << " marks " << k.number << " and " << marks[n].number;
                EXPECT_TRUE(sheet.open(k.centre)) << glyph << " mark " << k.number << " inside the letter";
                const Rect& inside = kInsideRim;
                EXPECT_TRUE(k.centre.x - k.radius > inside.x + kGap && k.centre.x + k.radius < inside.right() - kGap &&
                            k.centre.y - k.radius > inside.y + kGap && k.centre.y + k.radius < inside.bottom() - kGap)
                    << glyph << " mark " << k.number << " on the paper's rim";
            }
        }
    }
}

bool crosses(Point a, Point b, Point c, Point d) {
    auto side = [](Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

TEST(StartMarks, EveryGlyphsGuideIsTheUnnumberedPensPlaceWithChevronsThatNeverCross) {
    for (const art::GlyphPaths& g : art::glyphTable()) {
        const art::TracingShape shape = art::tracingShape(g.glyph);
        const std::string glyph(1, g.glyph);
        for (const art::TracingArrow& a : shape.arrows)
            for (const bool glow : {true, false}) {
                const Drawing face = art::arrowFace(a.heading, glow);
                for (const Primitive& p : face) EXPECT_NE(p.shape, Shape::Text) << glyph << ": a number on the guide";
                const Rect b = boundsOf(face)->translated(a.at.x, a.at.y);
                EXPECT_TRUE(b.x > kInsideRim.x + kGap && b.right() < kInsideRim.right() - kGap &&
                            b.y > kInsideRim.y + kGap && b.bottom() < kInsideRim.bottom() - kGap)
                    << glyph << " guide at " << a.at.x << "," << a.at.y << " touches the paper's rim";
            }
        std::vector<const Primitive*> chevrons;
        const Drawing guide = art::tracingGuide(g.glyph, false);
        for (const Primitive& p : guide)
            if (p.shape == Shape::Line && p.points.size() == 3 && p.strokeWidth < 5) chevrons.push_back(&p);
        for (std::size_t i = 0; i < chevrons.size(); ++i)
            for (std::size_t j = i + 1; j < chevrons.size(); ++j)
                for (std::size_t s = 1; s < 3; ++s)
                    for (std::size_t t = 1; t < 3; ++t)
                        EXPECT_FALSE(crosses(chevrons[i]->points[s - 1], chevrons[i]->points[s],
                                             chevrons[j]->points[t - 1], chevrons[j]->points[t]))
                            << glyph << ": chevrons " << i << " and " << j << " cross";
    }
}

} // namespace
} // namespace qv::writing::test
