#pragma once
// The whole app on the headless platform, for tests: qv::test::App is a Session over the program's
// clip library. See tools/session/session.h for the steps and readers.

#include "app/app_library.h"
#include "tests/support/aborts.h"
#include "tools/session/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace qv::test {

// A session with the steps a test needs to succeed: each one that cannot fails the test (fatally, so
// the step itself stops there). Header only, so a suite over a part of the program can build on it
// without the whole app.
class TestSession : public Session {
public:
    using Session::Session;
    using Session::touch;
    // An action that ended on an abort the test did not take fails the test.
    ~TestSession() { failOnAborts(runtime().aborts()); }
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    // The aborted actions so far, which the test thereby expects; the log is empty afterwards.
    std::vector<AbortedAction> takeAborts() { return runtime().aborts().take(); }

    // Taps a button that must be there.
    void mustTap(std::string_view name) { ASSERT_TRUE(tap(name)) << "no shown, bound button " << name; }
    // A real press and release at the centre of a clip's drawn box.
    void touch(const Clip& c) {
        const auto centre = centreOf(c);
        ASSERT_TRUE(centre.has_value());
        touch(centre->x, centre->y);
    }
    // The same at the shown, bound button whose instance or handler name is `name`.
    void pressButton(std::string_view name) {
        Clip* b = button(name);
        ASSERT_NE(b, nullptr) << name << " is not on the screen";
        touch(*b);
    }
};

class App : public TestSession {
public:
    explicit App(std::filesystem::path recordsFile = {});

    // Runs the opening (unless started already) and waits on the main menu, at most 200 ticks, until
    // the title button bound to `titleHandler` takes taps.
    void reachMainMenu(std::string_view titleHandler) {
        if (!started()) start();
        ASSERT_TRUE(tickUntil([&] { return button(titleHandler) != nullptr; }, 200)) << "no main menu";
    }
};

} // namespace qv::test
