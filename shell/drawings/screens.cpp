#include "shell/drawings/screens.h"

#include "assets/drawing_kit/controls.h"
#include "assets/drawing_kit/palette.h"
#include "assets/drawing_kit/shapes.h"

#include <algorithm>
#include <array>
#include <string>

namespace qv::art {

using namespace qv::draw;

namespace {

constexpr std::string_view kAppName = "Quorvelle";
constexpr std::array<Color, 5> kLetterColours{kRed, kOrange, kGreen, kBlue, kPurple};

Color activityColour(Icon activity) {
    switch (activity) {
    case Icon::LetterSounds: return {255, 236, 170, 255};
    case Icon::Spelling: return {190, 225, 255, 255};
    case Icon::Handwriting: return {255, 215, 225, 255};
    case Icon::Balloons: return {200, 240, 255, 255};
    case Icon::Animals: return {210, 240, 190, 255};
    case Icon::Cards: return {230, 215, 255, 255};
    default: return {250, 240, 210, 255};
    }
}

Drawing landscape() {
    return {
        rect({0, 0, 800, 480}, kSky),
        ellipse({-120, 330, 560, 300}, kGrass),
        ellipse({360, 350, 600, 280}, {100, 185, 95, 255}),
    };
}

} // namespace

Drawing openingFrame(int frame) {
    Drawing d = landscape();
    // The sun rises over the first twenty frames.
    const double rise = std::min(1.0, (frame - 1) / 20.0);
    const double sunY = 300 - 240 * rise;
    d.push_back(ellipse({620, sunY, 90, 90}, kSun));
    // The letters of the name drop in one after another on white blocks and land in a row.
    for (int i = 0; i < static_cast<int>(kAppName.size()); ++i) {
        const int from = 6 + 2 * i;
        if (frame < from) continue;
        const double fall = std::min(1.0, (frame - from) / 4.0);
        const double y = -80 + 230 * fall;
        const double x = 400 - kAppName.size() * 28.0 + i * 56;
        const Rect block{x + 2, y + 6, 52, 68};
        d.push_back(roundRect(block, 10, kWhite, kInk, 2));
        d.push_back(text(block, std::string(1, kAppName[static_cast<std::size_t>(i)]), 52,
                         kLetterColours[static_cast<std::size_t>(i) % kLetterColours.size()]));
    }
    // Sparkles come out around the name at the end.
    for (int s = 0; s < frame - 27 && s < 10; ++s) {
        const double x = 150 + s * 55;
        const double y = s % 2 == 0 ? 110 : 260;
        d.push_back(polygon(starPoints(x, y, 12, 5), kSun));
    }
    return d;
}

Drawing mainMenuBackground() { return landscape(); }

Drawing sectionBackground(Icon activity) {
    Drawing d{rect({0, 0, 800, 480}, activityColour(activity))};
    append(d, fitted(icon(activity), {300, 140, 200, 200}));
    return d;
}

Drawing titleFrame(int frame) {
    const double y = -70 + (std::clamp(frame, 1, 5) - 1) * 19.5;
    // The name on a cloud: a sign in the sky, with no rim a finger would take for a button's.
    return {
        ellipse({196, y + 8, 120, 52}, kWhite),
        ellipse({484, y + 8, 120, 52}, kWhite),
        ellipse({250, y - 10, 150, 64}, kWhite),
        ellipse({390, y - 8, 160, 62}, kWhite),
        roundRect({216, y + 6, 368, 54}, 27, kWhite),
        text({200, y, 400, 60}, std::string(kAppName), 44, kBlue),
    };
}

Drawing titleButton(Icon activity) {
    Drawing d{roundRect(kTitleButtonBox, 18, activityColour(activity), kInk, 3)};
    append(d, fitted(icon(activity), {10, 8, 130, 104}));
    return d;
}

Drawing quitButton() {
    Drawing d{roundRect(kQuitButtonBox, 14, kWhite, kRed, 3)};
    append(d, fitted(icon(Icon::Quit), {8, 4, 68, 64}));
    return d;
}

Drawing homeButton() {
    // Its rim just inside the box, where the house icon's was.
    return control({.act = Act::Home, .plate = {0.1, 0.1, kHomeButtonBox.w - 0.2, kHomeButtonBox.h - 0.2}, .round = true});
}

Drawing scoreBoardBackground() {
    Drawing d{rect({0, 0, 800, 480}, {255, 245, 220, 255})};
    append(d, fitted(icon(Icon::Scores), {370, 4, 60, 60}));
    const Icon rows[kScoreRows] = {Icon::LetterSounds, Icon::Spelling, Icon::Handwriting,
                                   Icon::Balloons,     Icon::Animals,  Icon::Cards};
    for (int r = 0; r < kScoreRows; ++r) {
        const double y = scoreRowY(r);
        d.push_back(roundRect({kScoreRowLeft, y - 2, kScoreRowRight - kScoreRowLeft, 58}, 12, kWhite));
        append(d, fitted(icon(rows[r]), {40, y, 54, 54}));
    }
    // The handwriting row has a star per set: small letters, capitals and numbers.
    const char* sets[] = {"abc", "ABC", "123"};
    for (int s = 0; s < 3; ++s)
        d.push_back(text({scoreStarX(s) - 62, scoreRowY(2) + 8, 54, 40}, sets[s], 19, kInk, Align::Right));
    return d;
}

constexpr Color kEmptySlot{238, 238, 242, 255};
constexpr Color kEmptySlotRim{125, 125, 140, 255};

Drawing scoreStar(int frame, int slots) {
    const int earned = frame >= 6 ? frame - 5 : 0;
    Drawing d;
    for (int i = 0; i < slots; ++i) {
        const double cx = 15 + i * 32;
        Primitive star = polygon(starPoints(cx, 15, 14, 6), i < earned ? kSun : kEmptySlot);
        // An empty slot is a pale star with a rim a child can see on the white row (3:1 or more).
        if (i >= earned) {
            star.stroke = kEmptySlotRim;
            star.strokeWidth = 2;
        }
        d.push_back(std::move(star));
    }
    return d;
}

} // namespace qv::art
