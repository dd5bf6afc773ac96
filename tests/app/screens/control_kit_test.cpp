// One control kit: every button that takes a child home, back, on, round again or to a choice is
// drawn by the kit's one drawing for that act, and the table below lists every such clip type of the
// program with its act. A new drawing of one of these acts, or a kit control where another act is
// meant, shows up here.

#include "app/app_library.h"
#include "assets/drawing_kit/controls.h"
#include "letters/drawings/screens.h"
#include "shell/drawings/screens.h"
#include "tools/screens/screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace qv {
namespace {

using art::Act;

bool same(const Primitive& a, const Primitive& b) {
    auto near = [](double x, double y) { return std::abs(x - y) < 1e-9; };
    if (a.shape != b.shape || a.points.size() != b.points.size() || a.text != b.text) return false;
    if (!near(a.box.x, b.box.x) || !near(a.box.y, b.box.y) || !near(a.box.w, b.box.w) || !near(a.box.h, b.box.h))
        return false;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        if (!near(a.points[i].x, b.points[i].x) || !near(a.points[i].y, b.points[i].y)) return false;
    auto colour = [](const std::optional<Color>& c) { return c ? (c->r << 24 | c->g << 16 | c->b << 8 | c->a) : -1; };
    return colour(a.fill) == colour(b.fill) && colour(a.stroke) == colour(b.stroke) && near(a.strokeWidth, b.strokeWidth);
}

// The act of the kit control the drawing holds, if it holds one: a plate followed by the kit's own
// drawing of an act for that plate (its sign turned either way, any mark or grey plate allowed).
std::optional<Act> kitActOf(const Drawing& d) {
    for (std::size_t i = 0; i < d.size(); ++i) {
        const Primitive& p = d[i];
        if (p.shape != Shape::RoundRect && p.shape != Shape::Ellipse) continue;
        for (const Act act : {Act::Home, Act::Back, Act::Next, Act::Replay, Act::Choose})
            for (const bool mirrored : {false, true})
                for (const bool idle : {false, true}) {
                    art::ControlSpec wanted{act, p.box, p.shape == Shape::Ellipse, mirrored};
                    wanted.idle = idle;
                    const Drawing kit = art::control(wanted);
                    std::size_t n = 0;
                    while (n < kit.size() && i + n < d.size() && same(kit[n], d[i + n])) ++n;
                    if (n == kit.size()) return act;
                    // Or the same with a mark of the place: the word that follows the sign.
                    wanted.mark = i + kit.size() < d.size() && d[i + kit.size()].shape == Shape::Text
                                    ? d[i + kit.size()].text
                                    : std::string();
                    if (wanted.mark.empty()) continue;
                    const Drawing marked = art::control(wanted);
                    n = 0;
                    while (n < marked.size() && i + n < d.size() && same(marked[n], d[i + n])) ++n;
                    if (n == marked.size()) return act;
                }
    }
    return std::nullopt;
}

TEST(ControlKit, EveryHomeBackNextReplayAndChooseButtonIsTheKitsOneDrawing) {
    const std::map<std::string, Act> table{
        // Home: every screen's house is one type.
        {"MainMenuHouseButton_1164", Act::Home},
        // Back one step.
        {"AnimalsBackArrowFace", Act::Back},
        {"SpellingLevelChoiceLeftArrow", Act::Back},
        {"SpellingReviewBackFace", Act::Back},
        {"SpellingSkipRewindArrow", Act::Back},
        {"Writing_Back_909_face", Act::Back},
        // On: the next page, word, level, list or item, the letter pairs, and the well-done button.
        {"AnimalsForwardArrowFace", Act::Next},
        {"SoundNextFace_54", Act::Next},
        {"SpellingFaceContinue", Act::Next},
        {"SpellingFaceNextLevel", Act::Next},
        {"SpellingFaceNextWord", Act::Next},
        {"SpellingLevelChoiceRightArrow", Act::Next},
        {"SpellingReviewNextFace", Act::Next},
        {"SpellingSkipForwardArrow", Act::Next},
        {"SpellingSkipForwardArrowEnd", Act::Next},
        {"WritingWellDoneMov_958_face", Act::Next},
        {"Writing_Next_904_face", Act::Next},
        {"Writing_SkipMov_905_face", Act::Next},
        // Round again: the letter page's parts, the card game, the spelling replay.
        {"Cards_PlayAgainFace", Act::Replay},
        {"SoundLeftButtonFace_78", Act::Replay},
        {"SoundRightButtonFace_76", Act::Replay},
        {"SpellingFaceReplay", Act::Replay},
        // Back to a choice of items: the animal pages, the letter grid, the level choice, the sets.
        {"AnimalsPage1Face", Act::Choose},
        {"AnimalsPage2Face", Act::Choose},
        {"SoundBackFace_73", Act::Choose},
        {"SoundReturntoMenuFace_79", Act::Choose},
        {"SpellingFaceSpellingMenu", Act::Choose},
        {"Writing_MenuMovMenu_903_face", Act::Choose},
    };
    std::map<std::string, Act> found;
    const Library& library = appLibrary();
    for (const std::string& name : library.typeNames()) {
        const ClipType& type = library.type(name);
        for (int frame = 1; frame <= type.frameCount(); ++frame)
            if (const Drawing* d = type.drawingAt(frame))
                if (const auto act = kitActOf(*d)) {
                    found.emplace(name, *act);
                    break;
                }
    }
    EXPECT_EQ(found, table);
}

bool takesTaps(const Clip& c) {
    if (c.bound()) return true;
    for (const auto& child : c.children())
        if (child->bound()) return true;
    return &c != &c.root() && c.parent().bound();
}

// Nothing looks like a control that is not one: on every screen, every kit control shown is a button
// that takes taps (or the face of one).
TEST(ControlKit, OnEveryScreenEveryControlShownTakesTaps) {
    int controls = 0;
    for (const screens::Screen& screen : screens::all()) {
        const auto session = screens::at(screen);
        session->runtime().forEachClip([&](Clip& c) {
            if (!c.shown()) return;
            const Drawing* d = c.type().drawingAt(c.frame());
            if (!d || !kitActOf(*d)) return;
            ++controls;
            EXPECT_TRUE(takesTaps(c)) << screen.name << ": " << c.pathText() << " looks like a control and is none";
        });
    }
    EXPECT_GE(controls, 20);
}

// A heading reads as a label: its words stand on no rimmed plate, the way a button's do.
TEST(ControlKit, HeadingsStandOnNoButtonPlate) {
    const struct {
        const char* what;
        Drawing drawing;
    } headings[] = {{"the app's name", art::titleFrame(5)},
                    {"the letter board's heading", art::letterGridScreen(5)},
                    {"the letter pairs' heading", art::letterPairScreen()}};
    for (const auto& h : headings) {
        int words = 0;
        for (const Primitive& t : h.drawing) {
            if (t.shape != Shape::Text) continue;
            ++words;
            for (const Primitive& p : h.drawing) {
                if ((p.shape != Shape::RoundRect && p.shape != Shape::Ellipse) || !p.stroke || p.strokeWidth <= 0) continue;
                EXPECT_FALSE(p.box.overlaps(t.box)) << h.what << ": \"" << t.text << "\" on a rimmed plate";
            }
        }
        EXPECT_EQ(words, 1) << h.what;
    }
}

// A control fills its box and no more (so a button's tap area stays its box), and its sign is sized by
// the box's shorter side alone: the controls of every screen are one size family.
TEST(ControlKit, AControlFillsItsBoxAndItsSignIsSizedByTheShorterSide) {
    const Rect boxes[] = {{0, 0, 84, 84}, {0, 0, 110, 72}, {10, 20, 96, 72}, {0, 0, 72, 110}};
    for (const Act act : {Act::Home, Act::Back, Act::Next, Act::Replay, Act::Choose})
        for (const Rect& box : boxes) {
            const Drawing d = art::control(act, box);
            const Rect b = *boundsOf(d);
            const double rim = art::kControlRim / 2;
            EXPECT_NEAR(b.x, box.x - rim, 1e-9);
            EXPECT_NEAR(b.y, box.y - rim, 1e-9);
            EXPECT_NEAR(b.w, box.w + 2 * rim, 1e-9);
            EXPECT_NEAR(b.h, box.h + 2 * rim, 1e-9);
            const Rect sign = *boundsOf(Drawing(d.begin() + 1, d.end()));
            const Drawing inSquare = art::control(act, {0, 0, 80, 80});
            const Rect square = *boundsOf(Drawing(inSquare.begin() + 1, inSquare.end()));
            const double k = std::min(box.w, box.h) / 80;
            EXPECT_NEAR(sign.w, square.w * k, 0.5) << int(act);
            EXPECT_NEAR(sign.h, square.h * k, 0.5) << int(act);
            EXPECT_NEAR(sign.x + sign.w / 2, box.x + box.w / 2, 12) << int(act);
        }
}

} // namespace
} // namespace qv
