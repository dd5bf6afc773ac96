#include "writing/screen.h"

#include "writing/drawings/screens.h"
#include "engine/clip.h"
#include "shell/player_info.h"
#include "writing/layout.h"
#include "writing/names.h"
#include "writing/screen_buttons.h"
#include "writing/tracing_table.h"

#include <algorithm>
#include <string>

namespace qv::writing {

namespace {

constexpr GlyphSet kSets[] = {GlyphSet::Lower, GlyphSet::Upper, GlyphSet::Digits};

// The run of item frames of a set, first to last.
struct Run {
    int first;
    int last;
};

Run runOf(GlyphSet set) {
    Run run{kScreenFrames, 1};
    for (const TracingItem& item : kTracingItems) {
        if (setOf(item) != set) continue;
        run.first = std::min(run.first, item.screenFrame);
        run.last = std::max(run.last, item.screenFrame);
    }
    return run;
}

Placement button(std::string_view type, std::string_view name, int first, int last, Point at) {
    return {std::string(type), std::string(name), first, last, at.x, at.y, 1};
}

void placeSetMenu(ClipType& t) {
    const std::string_view cards[] = {kLowerSetButton, kUpperSetButton, kDigitSetButton};
    for (int i = 0; i < 3; ++i) t.place(button(cards[i], "", kSetMenuFrame, kSetMenuFrame, kSetCardAt[i]));
    t.place(button(kMainMenuButtonType, kMainMenuInstance, kSetMenuFrame, kSetMenuFrame, kMainMenuAt));
}

// One instance of each button for a set's whole run, so a visibility that one item gives a button
// holds on the next item until that item sets it again.
void placeRunButtons(ClipType& t, Run run) {
    t.place(button(kNextButton, kNextInstance, run.first, run.last, kNextAt))
        .place(button(kSkipButton, kSkipInstance, run.first, run.last - 1, kSkipAt))
        .place(button(kBackButton, kBackInstance, run.first + 1, run.last, kBackAt))
        .place(button(kItemMenuButton, "", run.first, run.last, kItemMenuAt));
}

} // namespace

void defineScreen(Library& library) {
    ClipType& t = library.define(std::string(kScreenType), kScreenFrames);
    t.drawingAll(art::writingBlank());
    for (int f = 1; f < kSetMenuFrame; ++f) t.drawing(f, [f] { return art::writingEntrance(f); });
    t.drawing(kSetMenuFrame, art::writingSetMenu());

    t.action(1, [](Clip& c) { c.play(); });
    for (int f = kSetMenuFrame; f <= kScreenFrames; ++f) t.action(f, [](Clip& c) { c.stop(); });
    for (const DoneFrame& done : kDoneFrames) {
        t.action(done.frame, [counter = std::string(done.counter)](Clip& c) {
            c.stop();
            shell::raiseHolderField(c, counter);
        });
        t.drawing(done.frame, [set = done.set] { return art::writingDonePage(set); });
        t.place(button(kWellDoneButton, "", done.frame, done.frame, kWellDoneAt));
    }

    placeSetMenu(t);
    for (GlyphSet set : kSets) {
        const Run run = runOf(set);
        t.label(run.first, std::string(setLabel(set)));
        t.drawingSpan(run.first, run.last, [set] { return art::writingSheet(set); });
        placeRunButtons(t, run);
    }
    // Each item frame holds its own item, so an item arrived at always starts afresh.
    for (const TracingItem& item : kTracingItems)
        t.place({std::string(item.itemClass), std::string(kItemInstance), item.screenFrame, item.screenFrame, 0, 0, 2});
}

} // namespace qv::writing
