// A desktop program with nowhere to show its window stops with a word, unless told which driver to use:
// before SDL starts when no display is set, and after, when SDL could open none of those set.

#include "app/desktop/display_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(DisplayCheck, OnlyNoDisplayAtAllIsMissing) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* driver;
        bool missing;
    };
    const std::vector<Case> cases{
        {nullptr, nullptr, nullptr, true},   {"", "", "", true},
        {":0", nullptr, nullptr, false},     {nullptr, "wayland-0", nullptr, false},
        {"", "wayland-0", "", false},        {nullptr, nullptr, "offscreen", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.display ? c.display : "(unset)") + " " + (c.wayland ? c.wayland : "(unset)") + " " +
                     (c.driver ? c.driver : "(unset)"));
        const auto missing = missingDisplay(c.display, c.wayland, c.driver);
        EXPECT_EQ(missing.has_value(), c.missing);
        if (missing) {
            EXPECT_NE(missing->find("DISPLAY"), std::string::npos);
            EXPECT_NE(missing->find("WAYLAND_DISPLAY"), std::string::npos);
            EXPECT_EQ(missing->find('\n'), std::string::npos);
        }
    }
}

TEST(DisplayCheck, SdlsInvisibleDriversCountOnlyWhenAskedFor) {
    struct Case {
        const char* chosen;
        const char* display;
        const char* wayland;
        const char* driver;
        const char* names;  // what the message names; nullptr: nothing is missing
    };
    const std::vector<Case> cases{
        {"x11", ":0", nullptr, nullptr, nullptr},
        {"wayland", nullptr, "wayland-0", nullptr, nullptr},
        {"KMSDRM", nullptr, nullptr, "KMSDRM", nullptr},
        {"offscreen", ":99", nullptr, nullptr, "DISPLAY=:99"},
        {"offscreen", ":99", "wayland-9", "", "DISPLAY=:99 nor WAYLAND_DISPLAY=wayland-9"},
        {"dummy", nullptr, "wayland-9", nullptr, "WAYLAND_DISPLAY=wayland-9"},
        {"offscreen", ":99", nullptr, "x11", "DISPLAY=:99"},  // asked for X11, got nothing to see
        {"offscreen", nullptr, nullptr, "offscreen", nullptr},
        {"dummy", nullptr, nullptr, "dummy", nullptr},
        {nullptr, ":0", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen ? c.chosen : "(none)") + " " + (c.display ? c.display : "(unset)") + " " +
                     (c.wayland ? c.wayland : "(unset)") + " " + (c.driver ? c.driver : "(unset)"));
        const auto unseen = unseenDisplay(c.chosen, c.display, c.wayland, c.driver);
        ASSERT_EQ(unseen.has_value(), c.names != nullptr);
        if (unseen) {
            EXPECT_NE(unseen->find(c.names), std::string::npos) << *unseen;
        }
    }
}

// Wayland is left out only where it cannot be reached at all, so its library says nothing of its
// own; a driver the user named, or any Wayland that may be there, leaves SDL its own choice.
TEST(DisplayCheckTest, WaylandIsNotTriedWhereItCannotBeReached) {
    const std::vector<std::string> sdl{"x11", "wayland", "KMSDRM", "offscreen"};
    struct Case {
        const char* wayland;
        const char* runtime;
        const char* driver;
        const char* drivers;  // nullptr: SDL's own choice
    };
    const std::vector<Case> cases{
        {nullptr, nullptr, nullptr, "x11,KMSDRM,offscreen"},  // ssh or su: no runtime folder
        {"", "", "", "x11,KMSDRM,offscreen"},
        {"wayland-0", nullptr, nullptr, "x11,KMSDRM,offscreen"},  // a name needs the runtime folder
        {"/run/user/1000/wayland-0", nullptr, nullptr, nullptr},  // a full path does not
        {nullptr, "/run/user/1000", nullptr, nullptr},
        {nullptr, nullptr, "wayland", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wayland ? c.wayland : "(unset)") + " " + (c.runtime ? c.runtime : "(unset)") + " " +
                     (c.driver ? c.driver : "(unset)"));
        const auto drivers = videoDriversToTry(sdl, c.wayland, c.runtime, c.driver);
        EXPECT_EQ(drivers, c.drivers ? std::optional<std::string>(c.drivers) : std::nullopt);
    }
}

} // namespace
} // namespace qv
