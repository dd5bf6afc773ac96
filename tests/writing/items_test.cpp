// Every tracing item: traced along its arrows in order, it completes, plays the jingle and, 37 frames
// after the jingle starts, says its own name and leaves only the next button.

#include "tests/writing/writing_app.h"

#include "sound/bank_tables.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace qv::writing {
// Test names and failure messages show an item by its class.
inline void PrintTo(const TracingItem& item, std::ostream* os) { *os << item.itemClass; }
} // namespace qv::writing

namespace qv::writing::test {
namespace {

using ::testing::ElementsAre;

// The recording a bank plays for a label, from the banks' own tables.
std::string recordingOf(std::string_view label) {
    for (const auto& s : sound::kLetterNames)
        if (s.label == label) return "sound " + std::string(s.recording);
    for (const auto& s : sound::kNumbers)
        if (s.label == label) return "sound " + std::string(s.recording);
    return "no recording for " + std::string(label);
}

std::string itemName(const ::testing::TestParamInfo<TracingItem>& info) { return std::string(info.param.itemClass); }

class EveryItem : public ::testing::TestWithParam<TracingItem> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(app.toMainMenu());
        ASSERT_NO_FATAL_FAILURE(app.enter());
        ASSERT_NO_FATAL_FAILURE(app.openItem(GetParam().glyph));
    }
    WritingApp app;
};

TEST_P(EveryItem, TracingTheArrowCentresInOrderCompletesItAndItSaysItsOwnName) {
    const TracingItem& item = GetParam();
    const TracingKind& kind = kindOf(item);
    const int count = arrowsOf(item);
    EXPECT_EQ(app.screen()->frame(), item.screenFrame);
    EXPECT_EQ(app.stroke().type().name(), item.strokeClass);

    // One arrow a frame, each one stroke step, until the last moves the item on to its end.
    const std::size_t mark = app.mark();
    const Point first = app.hitBoxCentre(1);
    app.press(first.x, first.y);
    for (int n = 1; n <= count; ++n) {
        if (n > 1) {
            const Point c = app.hitBoxCentre(n);
            app.move(c.x, c.y);
        }
        EXPECT_TRUE(app.arrow(n).shown()) << "arrow " << n;
        app.tick();
        EXPECT_EQ(app.stroke().frame(), kStrokeRestFrame + n) << "after arrow " << n;
        EXPECT_FALSE(app.arrow(n).visible()) << "arrow " << n;
        EXPECT_EQ(app.arrow(n).findChild(kHitBoxInstance), nullptr) << "arrow " << n;
        if (n < count) {
            EXPECT_EQ(app.itemClip().frame(), kItemTracingFrame) << "after arrow " << n;
        }
    }
    const std::uint64_t done = app.runtime().ticks();
    EXPECT_EQ(app.itemClip().frame(), kItemFinishedFrame);
    EXPECT_EQ(app.stroke().frame(), item.lastStepFrame);
    app.release(first.x, first.y);

    // The jingle on the next frame, the name 37 frames after it; nothing else is said.
    ASSERT_TRUE(app.tickUntil([&] { return app.itemClip().frame() == kItemNamedFrame; }, 60));
    EXPECT_EQ(app.tickOf(mark, kJingle), done + 1);
    EXPECT_EQ(app.tickOf(mark, recordingOf(kind.nameLabel)), done + 1 + 37);
    std::vector<std::string> heard = app.audioSince(mark);
    heard.erase(std::remove(heard.begin(), heard.end(), std::string(kSemi)), heard.end());
    EXPECT_THAT(heard, ElementsAre(kJingle, recordingOf(kind.nameLabel)));
    EXPECT_EQ(app.clip("myGameSound/" + std::string(kind.bank)).label(), kind.nameLabel);

    // Only the next button is left.
    EXPECT_TRUE(app.buttonShown(kNextInstance));
    EXPECT_FALSE(app.buttonShown(kSkipInstance));
    EXPECT_FALSE(app.buttonShown(kBackInstance));
    // A shorter path's last hit starts the spare arrow after it, which lies off the stage.
    if (count < kArrowCount) {
        EXPECT_TRUE(app.arrow(count + 1).visible());
        const Rect box = *app.arrow(count + 1).child(kHitBoxInstance).bounds();
        EXPECT_LT(box.right(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Writing, EveryItem, ::testing::ValuesIn(kTracingItems), itemName);

} // namespace
} // namespace qv::writing::test
