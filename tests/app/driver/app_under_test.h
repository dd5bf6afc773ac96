#pragma once
// The real app in a real window: a private Xvfb, the maker's site on 127.0.0.1 (reached as the app's
// HTTP proxy), a stand-in system browser that writes down what it was asked to open, and fresh data
// and home folders. Everything lives in one temporary folder, removed at the end.

#include "app/desktop/letterbox.h"
#include "tests/app/driver/child_process.h"
#include "tests/app/driver/image.h"
#include "tests/app/driver/local_site.h"
#include "tests/app/driver/x_display.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// What a file holds, or "" when it cannot be read.
std::string readText(const std::filesystem::path& file);
// The size of the private X server's screen.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// The sanitizers' options for a program a test runs (in a sanitizer build): their own from this
// process, and the leak check told what the system's libraries keep to the end.
std::vector<std::string> sanitizerEnvironment();

// Asks `done` every 50 ms until it holds (true) or `limit` has passed (false).
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

class AppUnderTest {
public:
    // The site's pages must be given before start(); the app starts only then.
    explicit AppUnderTest(std::filesystem::path program);
    ~AppUnderTest();
    AppUnderTest(const AppUnderTest&) = delete;
    AppUnderTest& operator=(const AppUnderTest&) = delete;

    // True when Xvfb and xdotool are both installed.
    static bool toolsPresent();

    LocalSite& site() { return *site_; }
    // The size of the X server's screen (kScreenWidth x kScreenHeight unless set), before it starts.
    void setScreenSize(int w, int h);
    // The X server alone (start() brings it up when this was not called).
    void startDisplay();
    // Sets (or replaces) a variable of the app's environment; before start().
    void setEnvironment(const std::string& name, const std::string& value);
    // A window manager (openbox) on the display, before start(); false when it is not installed.
    bool startWindowManager();
    static bool windowManagerPresent();
    void start();
    // Another copy of the app on the same display and folders, its output in `output`.
    std::unique_ptr<ChildProcess> startAnother(const std::filesystem::path& output);
    ChildProcess& process() { return *app_; }
    XScreen& screen() { return *screen_; }

    // The app's window, once shown (nothing after `limit`); its place as it is now.
    std::optional<WindowPlace> waitForWindow(std::chrono::milliseconds limit);
    WindowPlace place();
    Image shot();
    // A small patch at the window's centre: quick enough to watch for the first frame.
    Image centreShot();
    // The stage part of a shot (the letterboxed rectangle), at the window's scale.
    Image stageShot();
    Letterbox letterbox();
    // Shots until one satisfies `good` or the time is up; the last shot taken, and whether it was good.
    std::pair<Image, bool> waitForShot(const std::function<bool(const Image&)>& good, std::chrono::milliseconds limit);
    // A click at a stage point, through the window's letterbox.
    void clickStage(Point stage);
    void resize(int w, int h);
    void key(const std::string& name);
    // The whole screen.
    Image screenShot();
    void close();

    std::filesystem::path recordsFile() const;
    std::string browserLog() const;
    std::string appLog() const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::vector<std::string> environment() const;

    std::filesystem::path program_;
    std::vector<std::pair<std::string, std::string>> overrides_;
    std::filesystem::path folder_;
    std::unique_ptr<LocalSite> site_;
    std::unique_ptr<Xvfb> xvfb_;
    std::unique_ptr<XScreen> screen_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<ChildProcess> app_;
    WindowId window_ = 0;
    int screenWidth_ = kScreenWidth;
    int screenHeight_ = kScreenHeight;
};

} // namespace qv::test
