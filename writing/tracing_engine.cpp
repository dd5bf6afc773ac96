#include "writing/tracing_engine.h"

#include "writing/drawings/tracing.h"
#include "engine/clip.h"
#include "writing/names.h"
#include "sound/requests.h"

namespace qv::writing {

namespace {

void hideSelf(Clip& c) {
    c.play();
    c.setVisible(false);
}

// Hit step N: with the pencil tip on arrow N's hit box, the stroke grows by one, arrow N + 1 starts
// waiting and shows, arrow N is reached and hides, and the effects player says so.
void arrowPressed(Clip& tester, int n) {
    Clip& item = tester.parent();
    Clip& tip = item.child(kPenInstance).child(kPenTipInstance);
    Clip& box = tester.root().at({kScreenInstance, kItemInstance}).child(arrowInstance(n)).child(kHitBoxInstance);
    if (!tip.hitTest(box)) return;
    const bool hasNext = n < kArrowCount;
    item.child(kStrokeInstance).nextFrame();
    if (hasNext) item.child(arrowInstance(n + 1)).gotoAndPlay(kArrowWaitingFrame);
    Clip& arrow = item.child(arrowInstance(n));
    arrow.gotoAndPlay(kArrowReachedFrame);
    arrow.setVisible(false);
    if (hasNext) item.child(arrowInstance(n + 1)).setVisible(true);
    sound::askEffect(tester, sound::kSemiComplete);
}

// Every frame while the test is on: the arrows in turn, each looked at only while it waits, so an
// arrow started by a hit is tried in the same pass and a lower one on the next frame.
void handleCollision(Clip& tester) {
    Clip& item = tester.root().at({kScreenInstance, kItemInstance});
    for (int n = 1; n <= kArrowCount; ++n) {
        if (!item.child(arrowInstance(n)).findChild(kHitBoxInstance)) continue;
        arrowPressed(tester, n);
    }
}

Clip& hitTesterOf(const Clip& pressListener) { return pressListener.parent().child(kHitTesterInstance); }

void arm(Clip& listener) {
    listener.stop();
    listener.listen(Listen::PointerDown, std::string(kPressDownHandler),
                    [](Clip& owner) { hitTesterOf(owner).gotoAndPlay(kHitTesterOnFrame); });
    // A release lets the tester run back to its rest; the test itself stays on.
    listener.listen(Listen::PointerUp, std::string(kPressUpHandler), [](Clip& owner) { hitTesterOf(owner).gotoAndPlay(1); });
}

void disarm(Clip& listener) {
    listener.stop();
    listener.unlisten(Listen::PointerDown, kPressDownHandler);
    listener.unlisten(Listen::PointerUp, kPressUpHandler);
    hitTesterOf(listener).gotoAndStop(kHitTesterOffFrame);
}

void definePen(Library& library) {
    library.define(std::string(kPenTipType), 1).drawingAll(art::pencilTip());
    library.define(std::string(kPenType), 5)
        .drawingAll(art::pencil())
        .place({.type = std::string(kPenTipType), .name = std::string(kPenTipInstance), .first = 1, .last = 5})
        .action(1,
                [](Clip& c) {
                    c.setVisible(true);
                    c.play();
                })
        .action(5, [](Clip& c) { c.stop(); });
}

void definePressListener(Library& library) {
    library.define(std::string(kPressType), kPressFrames)
        .action(1, hideSelf)
        .action(kPressArmedFrame, arm)
        .action(kPressDisarmedFrame, disarm);
}

void defineHitTester(Library& library) {
    library.define(std::string(kHitTesterType), kHitTesterFrames)
        .action(1, hideSelf)
        .action(kHitTesterRestFrame, [](Clip& c) { c.stop(); })
        .action(kHitTesterOnFrame,
                [](Clip& c) {
                    c.stop();
                    c.listen(Listen::EnterFrame, std::string(kHitTestHandler), handleCollision);
                })
        .action(kHitTesterOffFrame, [](Clip& c) {
            c.unlisten(Listen::EnterFrame, kHitTestHandler);
            c.gotoAndStop(1);
        });
}

ClipType& arrowFrames(ClipType& t) {
    t.place({.type = std::string(kHitBoxType), .name = std::string(kHitBoxInstance), .first = kArrowWaitingFrame,
             .last = kArrowFrames})
        .action(kArrowUnstartedRestFrame, [](Clip& c) { c.stop(); })
        .action(kArrowReachedRestFrame, [](Clip& c) { c.stop(); })
        .action(kArrowFrames, [](Clip& c) { c.gotoAndPlay(kArrowWaitingFrame); });
    return t;
}

} // namespace

void defineTracingEngine(Library& library) {
    definePen(library);
    definePressListener(library);
    defineHitTester(library);
    library.define(std::string(kHitBoxType), 1).drawingAll(art::arrowHitBox());
}

std::string defineArrow(Library& library, std::string typeName, std::function<std::optional<Point>()> heading) {
    library.defineLater(typeName, kArrowFrames, [heading = std::move(heading)](ClipType& t) {
        // The waiting arrow glows on its first two frames, so the first arrow, which rests there, glows on.
        const std::optional<Point> h = heading();
        arrowFrames(t)
            .drawingSpan(kArrowWaitingFrame, kArrowWaitingFrame + 1, [=] { return art::arrowFace(h, true); })
            .drawingSpan(kArrowWaitingFrame + 2, kArrowFrames, [=] { return art::arrowFace(h, false); });
    });
    return typeName;
}

std::string defineSpareArrow(Library& library) {
    const std::string name = "Writing_SpareArrow";
    if (!library.has(name))
        arrowFrames(library.define(name, kArrowFrames)).drawingSpan(kArrowWaitingFrame, kArrowFrames, art::arrowHitBox());
    return name;
}

} // namespace qv::writing
