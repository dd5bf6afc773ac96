// The numbered start marks of a tracing page: for every glyph each one sits clear of the glyph's grey
// band (so the child's ink never covers it), of every arrow with its pulsing halo (so a waiting "1"
// and a mark "1" never read as one), of the other marks (no "21" for two strokes that start
// together) and of the paper's rim.

#include "writing/drawings/tracing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
                const Rect inside{art::kSheetPanel.x + art::kSheetPanelRim, art::kSheetPanel.y + art::kSheetPanelRim,
                                  art::kSheetPanel.w - 2 * art::kSheetPanelRim,
                                  art::kSheetPanel.h - 2 * art::kSheetPanelRim};
                EXPECT_TRUE(k.centre.x - k.radius > inside.x + kGap && k.centre.x + k.radius < inside.right() - kGap &&
                            k.centre.y - k.radius > inside.y + kGap && k.centre.y + k.radius < inside.bottom() - kGap)
                    << glyph << " mark " << k.number << " on the paper's rim";
            }
        }
    }
}

} // namespace
} // namespace qv::writing::test
