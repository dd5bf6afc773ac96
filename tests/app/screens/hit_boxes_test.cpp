// Every button of every screen takes taps exactly where it always has: a new look for a control never
// moves or resizes its hit box. The boxes are kept in hit_boxes.txt, one line per shown, bound button:
// screen, handler, x, y, w, h (rounded to a tenth of a pixel). Run with QV_WRITE_HIT_BOXES set to
// write the file anew after a change of layout that is meant.

#include "tools/screens/screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace qv {
namespace {

std::string tenths(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.1f", std::round(v * 10) / 10 + 0.0);
    return out;
}

std::set<std::string> boxesOfEveryScreen() {
    std::set<std::string> lines;
    for (const screens::Screen& screen : screens::all()) {
        const auto session = screens::at(screen);
        session->runtime().forEachClip([&](Clip& c) {
            if (!c.bound() || !c.shown() || !c.bounds()) return;
            const Rect b = *c.bounds();
            for (const std::string& handler : c.bindingNames())
                lines.insert(screen.name + " " + handler + " " + tenths(b.x) + " " + tenths(b.y) + " " + tenths(b.w) +
                             " " + tenths(b.h));
        });
    }
    return lines;
}

TEST(HitBoxes, EveryButtonOfEveryScreenKeepsItsBox) {
    const std::set<std::string> now = boxesOfEveryScreen();
    if (std::getenv("QV_WRITE_HIT_BOXES")) {
        std::ofstream out(QV_HIT_BOXES_FILE);
        for (const std::string& line : now) out << line << "\n";
        GTEST_SKIP() << "wrote " << QV_HIT_BOXES_FILE;
    }
    std::ifstream in(QV_HIT_BOXES_FILE);
    ASSERT_TRUE(in) << QV_HIT_BOXES_FILE;
    std::set<std::string> kept;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) kept.insert(line);
    std::ostringstream moved;
    for (const std::string& line : kept)
        if (!now.count(line)) moved << "was:  " << line << "\n";
    for (const std::string& line : now)
        if (!kept.count(line)) moved << "now:  " << line << "\n";
    EXPECT_TRUE(moved.str().empty()) << moved.str();
    EXPECT_GT(kept.size(), 100u);
}

} // namespace
} // namespace qv
