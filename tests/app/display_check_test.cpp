// A desktop program with nowhere to show its window stops with a word, unless told which driver to use.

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

} // namespace
} // namespace qv
