/*
 * Runs a private Xvfb and acts as a client on it. Xvfb's constructor starts the server and returns
 * once the server has reported its display number, which then goes to XScreen. XScreen reads
 * windows, properties and pixels through its own Xlib connection, but sends clicks, keys, resizing
 * and activation through the xdotool program, which connects by display name. A WindowPlace is a
 * snapshot: shot(), click() and key() use its coordinates as given, so fetch it again after a
 * window moves or changes size.
 */
#include "tests/app/driver/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace qv::test {

namespace {

// A window that went away between two calls is no failure of the test: ignore X errors.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Reads byte by byte so that nothing after the newline is consumed. A result without a newline at
// its end means the time ran out, the pipe closed or reading failed, and the caller tests for
// that.
std::string readLine(int fd, std::chrono::milliseconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char c = 0;
        if (read(fd, &c, 1) != 1) break;
        line.push_back(c);
    }
    return line;
}

} // namespace

Xvfb::Xvfb(const std::filesystem::path& logFile, int width, int height) {
    const auto program = findProgram("Xvfb");
    if (!program) throw std::runtime_error("Xvfb is not installed");
    int fds[2];
    // With O_CLOEXEC the pipe's own descriptors close when the server program starts; the copy
    // made at kChildFd stays open for it.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    // Xvfb picks a free display number itself and writes it to the descriptor given.
    constexpr int kChildFd = 3;
    try {
        server_ = std::make_unique<ChildProcess>(
            program->string(),
            std::vector<std::string>{"-displayfd", std::to_string(kChildFd), "-screen", "0",
                                     std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                                     "tcp", "-noreset"},
            std::vector<std::string>{"PATH=/usr/bin:/bin"}, logFile, std::vector<std::pair<int, int>>{{fds[1], kChildFd}});
    } catch (...) {
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    // The parent must give up its writing end, or a server that dies early would not bring end of
    // file and readLine() would wait its full 15 seconds.
    close(fds[1]);
    std::string line = readLine(fds[0], std::chrono::seconds(15));
    close(fds[0]);
    // Throwing here destroys server_, which ends a server that is still running.
    if (line.empty() || line.back() != '\n') throw std::runtime_error("Xvfb did not start");
    // Not `":" + line.substr(...)`: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary.
    line.pop_back();
    // A reply of "1" and a newline becomes ":1".
    display_ = ":" + line;
}

// Destroying server_ stops the server, through ChildProcess.
Xvfb::~Xvfb() = default;

// Keeps the Xlib types out of the header and closes the display with its owner. XScreen's
// destructor is defined below, where this type is complete, because unique_ptr needs that to
// delete it.
struct XScreen::Connection {
    Display* display = nullptr;
    ~Connection() {
        if (display) XCloseDisplay(display);
    }

    // Searches depth first and stops at the first viewable window with exactly this title. It goes
    // below the top level because a window manager may put a program's window inside a frame of
    // its own.
    std::optional<WindowPlace> find(::Window under, const std::string& title) {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        // A window can vanish during the walk; its branch then counts as having no match.
        if (!XQueryTree(display, under, &root, &parent, &children, &count)) return std::nullopt;
        std::optional<WindowPlace> found;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) && name) {
                const bool same = title == name;
                XFree(name);
                XWindowAttributes a{};
                // A window with the right title that is not on the screen yet is passed over, so
                // waitForWindow() keeps polling until it can be seen.
                if (same && XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable)
                    found = place(children[i]);
            }
            if (!found) found = find(children[i], title);
        }
        if (children) XFree(children);
        return found;
    }

    std::optional<WindowPlace> place(::Window w) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(display, w, &a)) return std::nullopt;
        int x = 0, y = 0;
        ::Window child = 0;
        // The x and y among the attributes are relative to the parent, which may be a frame.
        // Translating the window's own (0, 0) to the root gives its place on the screen.
        if (!XTranslateCoordinates(display, w, DefaultRootWindow(display), 0, 0, &x, &y, &child)) return std::nullopt;
        return WindowPlace{w, x, y, a.width, a.height};
    }
};

XScreen::XScreen(const std::string& display) : name_(display), x_(std::make_unique<Connection>()) {
    // The handler holds for the whole process, not just this connection. Xlib's default one would
    // end the program on an error such as a window that is gone.
    XSetErrorHandler(ignoreErrors);
    x_->display = XOpenDisplay(display.c_str());
    if (!x_->display) throw std::runtime_error("cannot open display " + display);
}

XScreen::~XScreen() = default;

std::optional<WindowPlace> XScreen::waitForWindow(const std::string& title, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The search comes before the deadline check, so even a limit of zero looks once.
        if (auto found = x_->find(DefaultRootWindow(x_->display), title)) return found;
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::optional<WindowPlace> XScreen::place(WindowId window) { return x_->place(window); }

WindowIcon XScreen::icon(WindowId window) {
    Display* d = x_->display;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    WindowIcon icon;
    if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_ICON", False), 0, 1 << 20, False, XA_CARDINAL, &type,
                           &format, &count, &left, &data) != Success || !data)
        return icon;
    // Format 32 properties come as longs, one value each.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    // The first two values are width and height, and the pixels follow. A 16 x 16 icon needs 256
    // of them, so count must be at least 258. Testing count >= 2 first keeps count - 2 from
    // wrapping round, and further sizes after the first are ignored.
    if (format == 32 && count >= 2 && values[0] * values[1] <= count - 2) {
        icon.w = static_cast<int>(values[0]);
        icon.h = static_cast<int>(values[1]);
        for (unsigned long i = 0; i < values[0] * values[1]; ++i)
            icon.argb.push_back(static_cast<std::uint32_t>(values[2 + i]));
    }
    XFree(data);
    return icon;
}

Image XScreen::shot(const WindowPlace& place) {
    Display* d = x_->display;
    const int screenW = DisplayWidth(d, DefaultScreen(d)), screenH = DisplayHeight(d, DefaultScreen(d));
    // XGetImage fails for an area that reaches outside the root window, so the area is cut to the
    // screen first. A window at x = -10 and 100 wide is read from x = 0 for 90 columns.
    const int x = std::max(0, place.x), y = std::max(0, place.y);
    const int w = std::min(place.x + place.w, screenW) - x, h = std::min(place.y + place.h, screenH) - y;
    // The picture keeps the window's full size, so its coordinates match the window's own; what
    // lies off the screen stays black.
    Image out{place.w, place.h, std::vector<std::uint32_t>(static_cast<std::size_t>(place.w) * place.h, 0)};
    if (w <= 0 || h <= 0) return out;
    // Reading the root window, not the window itself, is what brings in anything lying over it.
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    if (!image) return out;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.rgb[static_cast<std::size_t>(j + y - place.y) * place.w + (i + x - place.x)] =
                static_cast<std::uint32_t>(XGetPixel(image, i, j) & 0xffffff);
    XDestroyImage(image);
    return out;
}

void XScreen::xdotool(const std::vector<std::string>& args) {
    // The child gets just these two variables, so DISPLAY must be among them for it to reach this
    // server. A run that exceeds ten seconds returns -1 and throws like any other failure.
    const int status = runProgram("xdotool", args, {"DISPLAY=" + name_, "PATH=/usr/bin:/bin"}, std::chrono::seconds(10));
    if (status != 0) {
        std::string line = "xdotool";
        for (const auto& a : args) line += " " + a;
        throw std::runtime_error(line + " failed");
    }
}

void XScreen::click(const WindowPlace& place, int x, int y) {
    // Adding the window's origin turns its own pixels into screen pixels. --sync waits for the
    // pointer to arrive before the click is sent.
    xdotool({"mousemove", "--sync", std::to_string(place.x + x), std::to_string(place.y + y), "click", "1"});
}

void XScreen::resize(const WindowPlace& place, int w, int h) {
    xdotool({"windowsize", "--sync", std::to_string(place.id), std::to_string(w), std::to_string(h)});
}

void XScreen::key(const WindowPlace& place, const std::string& name) {
    // No --sync: it waits for a move, and the pointer may stand there already.
    xdotool({"mousemove", std::to_string(place.x + place.w / 2), std::to_string(place.y + place.h / 2),
             "key", name});
}

void XScreen::close(WindowId window) {
    Display* d = x_->display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // The program receives this as a request and decides itself how to close; the window is not
    // destroyed from here.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &event);
    // Nothing here waits for a reply, so without the flush the event could stay in Xlib's buffer.
    XFlush(d);
}

} // namespace qv::test

namespace qv::test {

std::pair<std::string, std::string> XScreen::windowClass(WindowId window) {
    XClassHint hint{};
    // A window without a class hint gives two empty strings. Xlib allocates both names, so they
    // are copied before being freed.
    if (!XGetClassHint(x_->display, window, &hint)) return {};
    std::pair<std::string, std::string> out{hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : ""};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return out;
}

WindowId XScreen::activeWindow() {
    Display* d = x_->display;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &left, &data) != Success || !data)
        return 0;
    // Format 32 data comes as longs here too. A property that is present but empty has a count of
    // 0 and gives 0.
    const WindowId active = count == 1 ? *reinterpret_cast<const unsigned long*>(data) : 0;
    XFree(data);
    return active;
}

WindowId XScreen::makeWindow(const std::string& title) {
    Display* d = x_->display;
    const int screen = DefaultScreen(d);
    const ::Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(DisplayWidth(d, screen)),
                                          static_cast<unsigned>(DisplayHeight(d, screen)), 0, BlackPixel(d, screen),
                                          WhitePixel(d, screen));
    // The title is set before mapping, so it is already there when a window manager first sees the
    // window.
    XStoreName(d, w, title.c_str());
    XMapRaised(d, w);
    // Waits until the server has handled the requests, so the id can be used at once by another
    // client such as xdotool. The window lasts until this connection closes.
    XSync(d, False);
    return w;
}

// Activation is asked of the window manager, so one must be running on the display.
void XScreen::activate(WindowId window) { xdotool({"windowactivate", "--sync", std::to_string(window)}); }

} // namespace qv::test
