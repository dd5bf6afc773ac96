#include "balloons/hit_tester.h"

#include "balloons/balloon.h"
#include "balloons/layout.h"
#include "balloons/names.h"
#include "balloons/paths.h"
#include "engine/clip.h"

#include <array>
#include <memory>
#include <string>

namespace qv::balloons {

namespace {

using SlotNames = std::array<std::string, kSlots>;

// handleCollision1: one pass over the slots in order. A balloon whose hit box meets the hit area
// pops (BalloonPop1 to BalloonPop25), popping or not; a balloon without a hit box is passed over.
void testAll(const Clip& tester, const SlotNames& slots) {
    Clip& game = gameScreen(tester);
    const Clip& area = game.child(kCursorInstance).child(kHitAreaInstance);
    for (const std::string& slot : slots) {
        Clip& balloon = game.child(slot).child(kBalloonInstance);
        const Clip* box = balloon.findChild(kHitBoxInstance);
        if (box && area.hitTest(*box)) balloon.gotoAndPlay(kPopFrame);
    }
}

} // namespace

void defineHitTester(Library& library) {
    auto slots = std::make_shared<SlotNames>();
    for (int n = 1; n <= kSlots; ++n) (*slots)[static_cast<std::size_t>(n - 1)] = slotName(n);
    library.define(kHitTesterType, kHitTesterFrames)
        .action(kIdleFrame,
                [](Clip& c) {
                    c.stop();
                    c.unlisten(Listen::EnterFrame, kCollisionHandler);
                })
        .action(kTestingFrame, [slots](Clip& c) {
            c.stop();
            // Listening twice keeps one test.
            c.listen(Listen::EnterFrame, kCollisionHandler, [slots](Clip& tester) { testAll(tester, *slots); });
        });
}

} // namespace qv::balloons
