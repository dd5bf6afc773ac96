#pragma once
// A private X server for a test (Xvfb on a display number it picks itself), and a client on it that
// finds windows, reads the screen, clicks through xdotool and closes windows as a window manager
// would (WM_DELETE_WINDOW, so the program sees a normal close).

#include "tests/app/driver/child_process.h"
#include "tests/app/driver/image.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

class Xvfb {
public:
    // Throws std::runtime_error when the server does not come up within a few seconds.
    Xvfb(const std::filesystem::path& logFile, int width = 1024, int height = 768);
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return display_; }  // ":N"

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

using WindowId = unsigned long;  // an X window id; Xlib itself stays out of this header

struct WindowPlace {
    WindowId id = 0;
    int x = 0, y = 0, w = 0, h = 0;  // on the screen
};

// A window's icon as the window manager reads it (_NET_WM_ICON): its first size, 0xAARRGGBB pixels.
struct WindowIcon {
    int w = 0, h = 0;
    std::vector<std::uint32_t> argb;
};

class XScreen {
public:
    explicit XScreen(const std::string& display);
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // The mapped top-level window with this title, once there is one (or nothing after `limit`).
    std::optional<WindowPlace> waitForWindow(const std::string& title, std::chrono::milliseconds limit);
    std::optional<WindowPlace> place(WindowId window);
    // Empty when the window has none.
    WindowIcon icon(WindowId window);
    // What the screen shows in the window's place (so anything over it counts, as for a person).
    Image shot(const WindowPlace& place);
    // A left click at a point of the window, in its own pixels.
    void click(const WindowPlace& place, int x, int y);
    void resize(const WindowPlace& place, int w, int h);
    // A key (an X key name, "F11") pressed and let go with the pointer over the window (which has
    // the keyboard then: a window manager gives it to a new window, and without one it follows the
    // pointer).
    void key(const WindowPlace& place, const std::string& name);
    void close(WindowId window);
    // The window's class hint (WM_CLASS): its instance name and class name.
    std::pair<std::string, std::string> windowClass(WindowId window);
    // The window the window manager says is active (_NET_ACTIVE_WINDOW), or 0.
    WindowId activeWindow();
    // A plain window of this client's, covering the screen, shown; and made the active one.
    WindowId makeWindow(const std::string& title);
    void activate(WindowId window);

private:
    void xdotool(const std::vector<std::string>& args);

    struct Connection;
    std::string name_;
    std::unique_ptr<Connection> x_;
};

} // namespace qv::test
