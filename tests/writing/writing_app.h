#pragma once
// The whole app brought to the handwriting screen, with steps that trace with the pencil and readers
// of the screen and the current item.

#include "tests/support/harness.h"
#include "writing/names.h"
#include "writing/tracing_table.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::writing::test {

inline constexpr const char* kClick = "sound BubblePopSound";
inline constexpr const char* kSemi = "sound SemiCompleteSFX";
inline constexpr const char* kJingle = "sound CompleteSFX";

// Frames from an item's arrival until its press listener listens.
inline constexpr int kArmingTicks = 5;

class WritingApp : public qv::test::App {
public:
    using App::App;

    // Runs the opening and waits on the main menu until its title buttons take taps.
    void toMainMenu() { reachMainMenu("BtnAccess_3"); }

    // The third title button, then the entrance, up to the set menu.
    void enter() {
        ASSERT_TRUE(tap("BtnAccess_3"));
        ASSERT_TRUE(tickUntil([this] { return screen() && screen()->frame() == kSetMenuFrame; }, 20));
    }

    // A set button: the handler of the lower-case, upper-case or digit set.
    static std::string setHandler(GlyphSet set) {
        switch (set) {
        case GlyphSet::Lower: return "writingLetters_1";
        case GlyphSet::Upper: return "writingLetters_2";
        case GlyphSet::Digits: break;
        }
        return "writingLetters_3";
    }

    // Opens a set and skips on to the item that shows `glyph`, then waits until it listens.
    void openItem(char glyph) {
        ASSERT_TRUE(tap(setHandler(art::glyphSet(glyph))));
        for (int i = 0; i < 60 && item() && itemClassGlyph() != glyph; ++i) ASSERT_TRUE(tap("WritingSkip"));
        ASSERT_EQ(itemClassGlyph(), glyph);
        tick(kArmingTicks);
    }

    Clip* screen() const { return find(kScreenInstance); }
    Clip* item() const { return find(std::string(kScreenInstance) + "/" + std::string(kItemInstance)); }
    Clip& itemClip() const { return clip(std::string(kScreenInstance) + "/" + std::string(kItemInstance)); }
    Clip& itemChild(std::string_view name) const { return itemClip().child(name); }
    Clip& arrow(int n) const { return itemChild(arrowInstance(n)); }
    Clip& stroke() const { return itemChild(kStrokeInstance); }
    Clip* screenButton(std::string_view name) const { return screen()->findChild(name); }

    const TracingItem* currentItem() const {
        Clip* i = item();
        if (!i) return nullptr;
        for (const TracingItem& t : kTracingItems)
            if (t.itemClass == i->type().name()) return &t;
        return nullptr;
    }
    char itemClassGlyph() const {
        const TracingItem* t = currentItem();
        return t ? t->glyph : '\0';
    }

    // The centre of the hit box of arrow n, which it has only while it waits.
    Point hitBoxCentre(int n) const {
        Clip* box = arrow(n).findChild(kHitBoxInstance);
        EXPECT_NE(box, nullptr) << "arrow " << n << " is not waiting";
        if (!box) return {};
        return *centreOf(*box);
    }
    // Where arrow n stands, waiting or not.
    Point arrowPlace(int n) const { return arrow(n).stagePosition(); }

    // Presses at arrow 1 and drags over each waiting arrow in turn, a frame on each, up to arrow
    // `upTo`; the pointer stays down.
    void traceTo(int upTo) {
        press(hitBoxCentre(1).x, hitBoxCentre(1).y);
        tick();
        for (int n = 2; n <= upTo; ++n) {
            const Point c = hitBoxCentre(n);
            move(c.x, c.y);
            tick();
        }
    }
    // Traces the whole path of the current item and lets go.
    void traceAll() {
        traceTo(arrowsOf(*currentItem()));
        release(pointerAt().x, pointerAt().y);
    }
    Point pointerAt() { return runtime().pointer(); }

    // Shown on screen: the button's clip exists and it and its screen are visible.
    bool buttonShown(std::string_view name) const {
        Clip* b = screenButton(name);
        return b && b->shown();
    }
};

} // namespace qv::writing::test
