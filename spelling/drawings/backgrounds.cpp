/*
 * Builds each level background as a list of plain shapes on an 800 by 480 field. A picture number
 * selects a row of the scene table; its two colours fill the field above and below the horizon,
 * and its motif adds the shapes that tell the pictures apart. Shapes pushed later cover earlier
 * ones, and the crescent moon and the rainbow depend on that order. Nothing is kept between calls,
 * so the same number gives the same drawing again.
 */
#include "spelling/drawings/backgrounds.h"

#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <array>

namespace qv::art {

using namespace qv::draw;

namespace {

// The order of the names carries no meaning, since the table and the switch use them by name; a
// picture's number comes from its row in the table.
enum class Motif {
    Sun, Moon, Snow, Trees, Sea, Desert, City, Fish, Mountains, Barn, Flowers,
    Rainbow, Stars, Autumn, Boat, Hills, Castle, Jungle, Rain, Sunset, Balloons
};

// The two colours are simply the fills above and below the horizon, whatever they stand for: the
// fish swim in the upper one, the boat floats on the lower one.
struct Scene {
    Color sky;
    Color ground;
    Motif motif;
};

// clang-format off
constexpr std::array<Scene, kSpellingBackgrounds> kScenes{{
    {{170, 220, 250, 255}, {130, 205, 110, 255}, Motif::Sun},
    {{40, 50, 100, 255}, {60, 90, 70, 255}, Motif::Moon},
    {{200, 225, 240, 255}, {245, 250, 255, 255}, Motif::Snow},
    {{185, 225, 245, 255}, {95, 160, 85, 255}, Motif::Trees},
    {{160, 215, 245, 255}, {60, 140, 210, 255}, Motif::Sea},
    {{250, 225, 170, 255}, {235, 195, 120, 255}, Motif::Desert},
    {{175, 205, 235, 255}, {125, 200, 120, 255}, Motif::City},
    {{70, 150, 200, 255}, {215, 195, 140, 255}, Motif::Fish},
    {{190, 215, 240, 255}, {120, 170, 110, 255}, Motif::Mountains},
    {{180, 220, 250, 255}, {170, 200, 90, 255}, Motif::Barn},
    {{195, 230, 250, 255}, {120, 200, 120, 255}, Motif::Flowers},
    {{175, 215, 245, 255}, {125, 200, 120, 255}, Motif::Rainbow},
    {{20, 25, 60, 255}, {50, 45, 80, 255}, Motif::Stars},
    {{225, 220, 200, 255}, {200, 150, 80, 255}, Motif::Autumn},
    {{185, 225, 245, 255}, {80, 150, 200, 255}, Motif::Boat},
    {{200, 235, 250, 255}, {140, 210, 120, 255}, Motif::Hills},
    {{195, 215, 245, 255}, {110, 180, 100, 255}, Motif::Castle},
    {{170, 215, 170, 255}, {60, 140, 70, 255}, Motif::Jungle},
    {{165, 205, 245, 255}, {115, 195, 95, 255}, Motif::Rain},
    {{250, 180, 120, 255}, {120, 90, 110, 255}, Motif::Sunset},
    {{185, 225, 250, 255}, {140, 205, 120, 255}, Motif::Balloons},
}};
// clang-format on

constexpr double kHorizon = 360;

// x is the middle of the trunk. The trunk runs from 300 to 364, four units into the ground, and
// the crown, 240 to 316, comes second so that it hides the trunk's top.
void tree(Drawing& d, double x, Color leaves) {
    d.push_back(rect({x - 6, kHorizon - 60, 12, 64}, kBrown));
    d.push_back(ellipse({x - 34, kHorizon - 120, 68, 76}, leaves));
}

// x and y place the lower puff, not the whole cloud: the upper puff starts 14 higher and reaches x
// + 82, so a cloud at 120, 40 covers 120 to 202 across and 26 to 70 down.
void cloud(Drawing& d, double x, double y) {
    d.push_back(ellipse({x, y, 70, 30}, kWhite));
    d.push_back(ellipse({x + 26, y - 14, 56, 36}, kWhite));
}

// There is no default case, so a motif without a case of its own would show just the two fills.
void motif(Drawing& d, Motif m) {
    switch (m) {
    case Motif::Sun:
        d.push_back(ellipse({680, 24, 80, 80}, kSun));
        cloud(d, 120, 40);
        break;
    case Motif::Moon:
        d.push_back(ellipse({660, 30, 70, 70}, {245, 240, 200, 255}));
        // This disc repeats the sky colour of the Moon row and covers the right part of the first
        // disc, leaving a crescent; if that sky changes, this colour must change with it.
        d.push_back(ellipse({680, 22, 64, 64}, {40, 50, 100, 255}));
        for (int i = 0; i < 6; ++i)
            d.push_back(polygon(starPoints(80.0 + i * 100, 40.0 + (i % 2) * 30, 7, 3), kYellow));
        break;
    case Motif::Snow:
        for (int i = 0; i < 14; ++i) d.push_back(ellipse({30.0 + i * 55, 20.0 + (i % 4) * 60, 10, 10}, kWhite));
        d.push_back(ellipse({640, 300, 70, 70}, kWhite, kGrey, 2));
        // The head overlaps the body by 6 and comes second, so its outline stays whole.
        d.push_back(ellipse({650, 256, 50, 50}, kWhite, kGrey, 2));
        break;
    case Motif::Trees:
        tree(d, 80, {60, 140, 60, 255});
        tree(d, 700, {70, 150, 70, 255});
        cloud(d, 330, 30);
        break;
    case Motif::Sea:
        for (int i = 0; i < 8; ++i)
            d.push_back(line({{i * 100.0, 400}, {i * 100.0 + 50, 388}, {i * 100.0 + 100, 400}}, kWhite, 3));
        d.push_back(ellipse({60, 30, 70, 70}, kSun));
        break;
    case Motif::Desert:
        d.push_back(ellipse({660, 30, 80, 80}, {255, 200, 60, 255}));
        d.push_back(rect({90, kHorizon - 90, 20, 94}, kGreen));
        d.push_back(rect({70, kHorizon - 60, 16, 10}, kGreen));
        d.push_back(rect({114, kHorizon - 70, 16, 10}, kGreen));
        break;
    case Motif::City: {
        // A toy town: houses in bright paint with lit windows, on a park.
        constexpr Color kPaint[] = {{235, 110, 90, 255}, {250, 200, 70, 255}, {90, 180, 200, 255},
                                    {170, 120, 210, 255}, {245, 150, 60, 255}, {230, 110, 160, 255}};
        for (int i = 0; i < 6; ++i) {
            const double h = 90.0 + (i % 3) * 40;
            const double x = i < 3 ? 10.0 + i * 60 : 600.0 + (i - 3) * 64;
            d.push_back(rect({x, kHorizon - h, 52, h}, kPaint[i]));
            // Rows start 12 below the roof and repeat every 26 while a window ends more than 8
            // above the horizon. A house 90 high has its roof at 270 and gets rows at 282, 308 and
            // 334; a row at 360 fails the test.
            for (double wy = kHorizon - h + 12; wy + 14 < kHorizon - 8; wy += 26)
                for (const double wx : {x + 9, x + 29}) d.push_back(rect({wx, wy, 14, 14}, {255, 245, 190, 255}));
        }
        break;
    }
    case Motif::Fish:
        for (int i = 0; i < 3; ++i) {
            const double x = i == 1 ? 640 : 60.0 + i * 30, y = 80.0 + i * 90;
            d.push_back(ellipse({x, y, 60, 30}, kOrange));
            d.push_back(polygon({{x + 58, y + 15}, {x + 78, y}, {x + 78, y + 30}}, kOrange));
        }
        break;
    case Motif::Mountains:
        d.push_back(polygon({{-40, kHorizon}, {150, 120}, {340, kHorizon}}, {150, 150, 170, 255}));
        d.push_back(polygon({{460, kHorizon}, {650, 100}, {840, kHorizon}}, {140, 140, 165, 255}));
        // The cap must stay within the slopes: 40 below this peak the mountain is about 32 wide on
        // either side, and the cap takes 30.
        d.push_back(polygon({{150, 120}, {180, 160}, {120, 160}}, kWhite));
        d.push_back(polygon({{650, 100}, {684, 146}, {616, 146}}, kWhite));
        break;
    case Motif::Barn:
        d.push_back(rect({620, kHorizon - 110, 140, 110}, kRed));
        d.push_back(polygon({{606, kHorizon - 110}, {690, kHorizon - 170}, {774, kHorizon - 110}}, {150, 50, 50, 255}));
        d.push_back(rect({670, kHorizon - 60, 40, 60}, kWhite));
        break;
    case Motif::Flowers:
        for (int i = 0; i < 10; ++i) {
            const double x = 30.0 + i * 80;
            d.push_back(line({{x, 470}, {x, 420}}, kGreen, 3));
            d.push_back(ellipse({x - 10, 404, 20, 20}, i % 2 ? kPink : kYellow));
        }
        break;
    case Motif::Rainbow: {
        const Color bands[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
        for (int i = 0; i < 6; ++i) {
            // Each disc is 16 smaller in radius than the one before and covers its middle, so a
            // ring 16 wide stays visible of each colour; the radii run from 380 down to 300.
            const double r = 380 - i * 16;
            d.push_back(ellipse({400 - r, kHorizon - r, 2 * r, 2 * r}, bands[i]));
        }
        // Radius 284 is one more step of 16, which leaves purple its ring. This disc and the
        // rectangle below repeat the Rainbow row's sky and ground, so the colours must change
        // together.
        d.push_back(ellipse({400 - 284, kHorizon - 284, 568, 568}, {175, 215, 245, 255}));
        d.push_back(rect({0, kHorizon, 800, 480 - kHorizon}, {125, 200, 120, 255}));  // the bow ends at the grass
        break;
    }
    case Motif::Stars:
        // The remainder runs 0, 2, 4, 1, 3 and repeats, which scatters the stars over heights 30,
        // 110, 190, 70 and 150, all above the planet's top at 240.
        for (int i = 0; i < 12; ++i)
            d.push_back(polygon(starPoints(40.0 + i * 65, 30.0 + (i * 37 % 5) * 40, 8, 3), kYellow));
        d.push_back(ellipse({640, 240, 90, 90}, {230, 120, 80, 255}));
        break;
    case Motif::Autumn:
        tree(d, 90, kOrange);
        tree(d, 710, kRed);
        for (int i = 0; i < 5; ++i) d.push_back(ellipse({200.0 + i * 90, 400.0 + (i % 2) * 20, 16, 10}, kOrange));
        break;
    case Motif::Boat:
        d.push_back(polygon({{560, 372}, {720, 372}, {690, 400}, {590, 400}}, kBrown));
        d.push_back(polygon({{640, 366}, {640, 270}, {700, 366}}, kWhite));
        cloud(d, 100, 50);
        break;
    case Motif::Hills:
        d.push_back(ellipse({-120, 300, 500, 260}, {110, 190, 100, 255}));
        d.push_back(ellipse({420, 290, 520, 280}, {120, 200, 105, 255}));
        d.push_back(ellipse({360, 20, 70, 70}, kSun));
        break;
    case Motif::Castle:
        d.push_back(rect({600, kHorizon - 120, 150, 120}, kGrey));
        for (int i = 0; i < 4; ++i) d.push_back(rect({600.0 + i * 40, kHorizon - 140, 24, 20}, kGrey));
        d.push_back(rect({655, kHorizon - 60, 40, 60}, kBrown));
        d.push_back(polygon({{676, kHorizon - 200}, {676, kHorizon - 170}, {710, kHorizon - 185}}, kRed));
        d.push_back(line({{676, kHorizon - 140}, {676, kHorizon - 200}}, kInk, 2));
        break;
    case Motif::Jungle:
        for (int i = 0; i < 4; ++i) {
            const double x = i < 2 ? 20.0 + i * 70 : 640.0 + (i - 2) * 80;
            d.push_back(rect({x + 20, 120, 14, 244}, kBrown));
            d.push_back(ellipse({x - 10, 80, 80, 60}, {40, 120, 50, 255}));
        }
        break;
    case Motif::Rain: {
        // A happy shower: white clouds, bright drops, a red umbrella and puddles to jump in.
        cloud(d, 80, 30);
        cloud(d, 560, 40);
        constexpr Color kDrop{60, 140, 230, 255};
        for (int i = 0; i < 16; ++i) {
            const double x = 24.0 + i * 50, y = 96.0 + (i % 3) * 34;
            // The triangle's base lies across the middle of the circle pushed next, so the two
            // join into one drop 15 high with its tip at x, y.
            d.push_back(polygon({{x, y}, {x + 5, y + 10}, {x - 5, y + 10}}, kDrop));
            d.push_back(ellipse({x - 5, y + 5, 10, 10}, kDrop));
        }
        const double ux = 700, uy = kHorizon - 80;
        d.push_back(line({{ux, uy}, {ux, uy + 70}, {ux - 8, uy + 78}, {ux - 14, uy + 72}}, kInk, 4));
        d.push_back(polygon({{ux - 56, uy + 6}, {ux - 40, uy - 24}, {ux, uy - 38}, {ux + 40, uy - 24}, {ux + 56, uy + 6},
                             {ux + 28, uy}, {ux, uy + 6}, {ux - 28, uy}},
                            kRed));
        d.push_back(polygon({{ux, uy - 38}, {ux - 12, uy + 3}, {ux + 12, uy + 3}}, kYellow));
        d.push_back(ellipse({230, kHorizon + 60, 130, 26}, {150, 205, 250, 255}));
        d.push_back(ellipse({560, kHorizon + 80, 110, 22}, {150, 205, 250, 255}));
        break;
    }
    case Motif::Sunset:
        // Centred on the horizon and pushed after the ground fill, so the lower half of the disc
        // shows over the ground.
        d.push_back(ellipse({340, kHorizon - 60, 120, 120}, {250, 120, 70, 255}));
        break;
    case Motif::Balloons: {
        const Color colours[] = {kRed, kBlue, kYellow};
        for (int i = 0; i < 3; ++i) {
            const double x = i == 2 ? 690 : 40.0 + i * 60, y = 60.0 + i * 40;
            d.push_back(line({{x + 20, y + 50}, {x + 20, y + 110}}, kInk, 1));
            d.push_back(ellipse({x, y, 40, 52}, colours[i]));
        }
        break;
    }
    }
}

} // namespace

Drawing spellingBackground(int scene) {
    // Numbers count from 1 and must not be lower: 1 gives row 0, 21 gives row 20, and with 21 rows
    // 22 would wrap to row 0.
    const Scene& s = kScenes[static_cast<std::size_t>((scene - 1) % kSpellingBackgrounds)];
    Drawing d{rect({0, 0, 800, 480}, s.sky), rect({0, kHorizon, 800, 480 - kHorizon}, s.ground)};
    motif(d, s.motif);
    return d;
}

} // namespace qv::art
