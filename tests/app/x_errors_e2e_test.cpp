// X errors against a real X server (Xvfb): one the app did not cause must not end it. The case is the
// one SDL can bring about as a window closes: a request about the window reaches the server after
// the window is destroyed, and the error comes back as SDL closes its connection.

#include "app/desktop/x_errors.h"
#include "tests/app/driver/child_process.h"
#include "tests/app/driver/x_display.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Last: Xlib's macros (None, Bool) would clash with names in the headers above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace qv::test {
namespace {

// Opens an SDL window on `display`, destroys it, then sends it an event as SDL's wake-up does, and
// ends SDL: the server answers the event with BadWindow.
[[noreturn]] void sendToAWindowGoneThenQuit(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) std::_Exit(3);
    SDL_Window* window = SDL_CreateWindow("x errors", 0, 0, 64, 48, 0);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) std::_Exit(4);
    Display* x = info.info.x11.display;
    const ::Window gone = info.info.x11.window;
    SDL_DestroyWindow(window);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    XSendEvent(x, gone, False, NoEventMask, &event);
    XFlush(x);
    SDL_Quit();
    // Ended at once: the leak check at exit would count what the system's libraries (D-Bus) keep.
    std::_Exit(0);
}

TEST(XErrors, AnErrorAboutAWindowGoneIsLoggedAndTheProgramEndsNormally) {
    if (!findProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    TempFolder folder;
    Xvfb server(folder.path() / "xvfb.log");
    EXPECT_EXIT(
        {
            logXErrors();
            sendToAWindowGoneThenQuit(server.display());
        },
        ::testing::ExitedWithCode(0), "X error ignored: BadWindow.*request 25\\.0");
}

// Without the handler this very case ends the program through Xlib's default, which is what the
// handler is there for: shows that the case above really provokes the error.
TEST(XErrors, WithoutTheHandlerTheSameErrorEndsTheProgram) {
    if (!findProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    TempFolder folder;
    Xvfb server(folder.path() / "xvfb.log");
    EXPECT_EXIT(sendToAWindowGoneThenQuit(server.display()), ::testing::ExitedWithCode(1), "BadWindow");
}

} // namespace
} // namespace qv::test
