#include "writing/tracing_items.h"

#include "writing/drawings/tracing.h"
#include "engine/clip.h"
#include "writing/layout.h"
#include "writing/names.h"
#include "writing/stroke_clips.h"
#include "writing/tracing_engine.h"
#include "sound/requests.h"

#include <stdexcept>
#include <string>

namespace qv::writing {

namespace {

void setButtons(Clip& item, const std::vector<ButtonStep>& steps) {
    Clip& screen = item.parent();
    for (const ButtonStep& s : steps) screen.child(s.button).setVisible(s.show);
}

// Frame 1: the pencil follows the pointer, the buttons are set, and the path starts at arrow 1.
Action start(std::vector<ButtonStep> steps) {
    return [steps = std::move(steps)](Clip& item) {
        item.child(kPenInstance).startDrag();
        setButtons(item, steps);
        item.child(arrowInstance(1)).gotoAndStop(kArrowWaitingFrame);
        for (int n = 2; n <= kArrowCount; ++n) item.child(arrowInstance(n)).setVisible(false);
    };
}

// Frame 6: the last arrow is reached; nothing listens any more, and the item plays on to its jingle.
void finished(Clip& item) {
    item.child(kPressInstance).gotoAndStop(kPressDisarmedFrame);
    item.child(kHitTesterInstance).gotoAndStop(1);
    item.play();
}

// Frame 7, also reached straight from the set-menu button: disarmed either way, the jingle starts.
void jingle(Clip& item) {
    item.stop();
    item.child(kPressInstance).gotoAndStop(kPressDisarmedFrame);
    item.child(kJingleInstance).gotoAndPlay(kJingleStartFrame);
}

// Frame 8: the name first, then the buttons.
Action named(const TracingKind& kind) {
    return [bank = std::string(kind.bank), label = std::string(kind.nameLabel), steps = namedSteps(kind)](Clip& item) {
        item.stop();
        sound::askBank(item, bank, label);
        setButtons(item, steps);
    };
}

// The arrows past the item's count are spares, with no face and no place of their own.
std::string arrowType(const TracingItem& item, int n) { return std::string(item.itemClass) + "_arrow" + std::to_string(n); }

void defineArrows(Library& library, const TracingItem& item) {
    for (int n = 1; n <= arrowsOf(item); ++n)
        defineArrow(library, arrowType(item, n), [glyph = item.glyph, n] {
            return art::tracingShape(glyph).arrows.at(static_cast<std::size_t>(n - 1)).heading;
        });
}

void placeChildren(ClipType& t, const TracingItem& item, const art::TracingShape& shape, const std::string& spare) {
    auto everyFrame = [](std::string_view type, std::string_view name, Point at = {}, int depth = 0) {
        return Placement{std::string(type), std::string(name), 1, kItemFrames, at.x, at.y, depth};
    };
    t.place(everyFrame(item.strokeClass, kStrokeInstance))
        .place(everyFrame(kJingleType, kJingleInstance))
        .place(everyFrame(kPressType, kPressInstance))
        .place(everyFrame(kHitTesterType, kHitTesterInstance));
    for (int n = 1; n <= kArrowCount; ++n) {
        if (n <= arrowsOf(item)) {
            const art::TracingArrow& a = shape.arrows[static_cast<std::size_t>(n - 1)];
            t.place(everyFrame(arrowType(item, n), arrowInstance(n), a.at, 1));
        } else {
            t.place(everyFrame(spare, arrowInstance(n), kSpareArrowAt, 1));
        }
    }
    t.place(everyFrame(kPenType, kPenInstance, {}, 2));
}

void itemBody(ClipType& t, const TracingItem& item, const std::string& spare) {
    const art::TracingShape shape = art::tracingShape(item.glyph);
    if (static_cast<int>(shape.arrows.size()) != arrowsOf(item))
        throw std::logic_error(std::string(item.itemClass) + ": its glyph and its stroke clip count different arrows");
    const TracingKind& kind = kindOf(item);
    const char glyph = item.glyph;
    t.drawingSpan(1, kItemTracingFrame, [glyph] { return art::tracingGuide(glyph, false); })
        .drawingSpan(kItemFinishedFrame, kItemFrames, [glyph] { return art::tracingGuide(glyph, true); })
        .action(1, start(startSteps(kind)))
        .action(kItemTracingFrame, [](Clip& c) { c.stop(); })
        .action(kItemFinishedFrame, finished)
        .action(kItemJingleFrame, jingle)
        .action(kItemNamedFrame, named(kind));
    placeChildren(t, item, shape, spare);
}

// An item, its stroke clip and its arrows are worked out from the glyph when first asked for.
void defineItem(Library& library, const TracingItem& item) {
    defineStrokeClip(library, item);
    defineArrows(library, item);
    // The items live in a table for the whole run.
    library.defineLater(std::string(item.itemClass), kItemFrames,
                        [&item, spare = defineSpareArrow(library)](ClipType& t) { itemBody(t, item, spare); });
}

} // namespace

std::vector<ButtonStep> startSteps(const TracingKind& kind) {
    switch (kind.place) {
    case Place::First: return {{kNextInstance, false}, {kSkipInstance, true}};
    case Place::Middle: return {{kNextInstance, false}, {kSkipInstance, true}, {kBackInstance, true}};
    case Place::Last: break;
    }
    return {{kNextInstance, false}};
}

std::vector<ButtonStep> namedSteps(const TracingKind& kind) {
    switch (kind.place) {
    case Place::First:
        if (art::glyphSet(kind.glyph) == GlyphSet::Digits) return {{kSkipInstance, false}, {kNextInstance, true}};
        return {{kNextInstance, true}, {kSkipInstance, false}};
    case Place::Middle: return {{kBackInstance, false}, {kSkipInstance, false}, {kNextInstance, true}};
    case Place::Last: break;
    }
    // Next before back, so the way on is there even if the back button were missing.
    return {{kNextInstance, true}, {kBackInstance, false}};
}

void defineTracingItems(Library& library) {
    defineTracingEngine(library);
    defineJingle(library);
    for (const TracingItem& item : kTracingItems) defineItem(library, item);
}

} // namespace qv::writing
