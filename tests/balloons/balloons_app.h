#pragma once
// The whole app brought to the balloon game, with readers of the game's clips and helpers that put
// a balloon where a test needs it.

#include "balloons/layout.h"
#include "balloons/names.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace qv::balloons::test {

// A spot in the sky that no rising balloon reaches within the first hundred frames of a visit.
inline constexpr Point kSkySpot{400, 110};
inline constexpr int kTicksToArm = 5;
inline constexpr const char* kPop = "BubblePopSound";  // "BalloonPop" and "Click" both play it

// The random number that makes a pick clip of `frames` frames land on `frame`.
constexpr double pickFor(int frame, int frames) { return (frame - 1 + 0.5) / frames; }

class BalloonsApp : public qv::test::App {
public:
    // What the four picks of one balloon draw as it comes on: its start place, its rise and its first
    // drift. (The drift chooser draws twice: once coming on, once when the motion clip starts its
    // first cycle; the first draw is let land on frame 1, which starts no drift.) Queue them before
    // start, slot by slot from slot 1.
    void queueBalloon(int placeFrame, int riseFrame = 1, int driftFrame = 1) {
        queueRandom(pickFor(placeFrame, 25));
        queueRandom(pickFor(1, 11));
        queueRandom(pickFor(riseFrame, 11));
        queueRandom(pickFor(driftFrame, 11));
    }

    void toMainMenu() { reachMainMenu("BtnAccess_4"); }
    // The title button: the game comes on at its frame 1.
    void enter() {
        ASSERT_TRUE(tap("BtnAccess_4"));
        ASSERT_NE(find(kGameInstance), nullptr);
    }
    // Up to the frame on which the shooter takes its first press.
    void enterAndArm() {
        ASSERT_NO_FATAL_FAILURE(enter());
        tick(kTicksToArm);
    }

    Clip& game() const { return clip(kGameInstance); }
    Clip& in(std::string_view path) const { return clip(std::string(kGameInstance) + "/" + std::string(path)); }
    Clip& cursor() const { return in(kCursorInstance); }
    Clip& hitArea() const { return cursor().child(kHitAreaInstance); }
    Clip& shooter() const { return in(kShooterInstance); }
    Clip& tester() const { return in(kHitTesterInstance); }
    Clip& menuButton() const { return in(kMenuButtonInstance); }
    Clip& balloon(int slot) const { return in(slotName(slot)).child(kBalloonInstance); }
    Clip& hitBox(int slot) const { return balloon(slot).child(kHitBoxInstance); }
    Clip& motion(int slot) const { return balloon(slot).child(kMotionInstance); }
    Clip& startPlace(int slot) const { return balloon(slot).child(kStartPlaceInstance); }
    std::string score() const { return in("ScoreHolder/ScoreCounter").text(); }
    bool popping(int slot) const { return balloon(slot).frame() >= 6; }

    Clip& riseChooser(int slot) const { return *childOfType(motion(slot), "BalloonRandomUpMovie_1043"); }
    Clip& riseClip(int slot) const { return *riseChooser(slot).children().front(); }

    // Stops everything that moves the balloon, so it stays where a test puts it.
    void freeze(int slot) {
        std::function<void(Clip&)> stopAll = [&](Clip& c) {
            c.stop();
            for (const auto& k : c.children()) stopAll(*k);
        };
        stopAll(motion(slot));
    }
    // Every balloon but these frozen far below the stage, out of every test's way.
    void clearSkyExcept(std::vector<int> keep = {}) {
        for (int n = 1; n <= kSlots; ++n) {
            if (std::find(keep.begin(), keep.end(), n) != keep.end()) continue;
            freeze(n);
            balloon(n).setPosition(0, 3000);
        }
    }
    // The stage centre of a balloon's hit box, and a move of the balloon that puts it at `at`.
    Point hitBoxCentre(int slot) const { return *centreOf(hitBox(slot)); }
    void putHitBoxAt(int slot, Point at) {
        const Point now = hitBoxCentre(slot);
        Clip& b = balloon(slot);
        b.setPosition(b.x() + at.x - now.x, b.y() + at.y - now.y);
    }
    // A frozen balloon, whole, with its hit box centred on a stage point.
    void balloonAt(int slot, Point at) {
        freeze(slot);
        putHitBoxAt(slot, at);
    }

    // A shot (or a press) at a stage point, without a release.
    void shootAt(Point p) { press(p.x, p.y); }
    // A real tap: press and release at the menu button's centre.
    void tapMenuButton() { touch(menuButton()); }

    // Every trace line since the mark but the records, without ticks: sounds, stop-all, keep-awake, exit.
    std::vector<std::string> effectsSince(std::size_t from) {
        std::vector<std::string> out;
        const auto& lines = trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            if (t.rfind("record ", 0) == 0) continue;
            out.push_back(t.rfind("sound ", 0) == 0 ? t.substr(0, t.rfind(' ')) : t);
        }
        return out;
    }
    bool onMainMenu() { return runtime().root().frame() == 38 && !runtime().root().playing() && !find(kGameInstance); }
};

} // namespace qv::balloons::test
