/*
 * Builds a throwaway world around the app's process and lets a test act on its window and look at
 * it. The constructor makes the folders, the browser script and the site; start() then brings up
 * the display and launches the app with what environment() puts together. waitForWindow() must
 * find the window before shots, clicks, keys or close() are used, because it stores the id they
 * work through. Shots and input ask place() for the window's position afresh, and stage positions
 * go through letterbox().
 */
#include "tests/app/driver/app_under_test.h"

#include "engine/runtime.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace qv::test {

namespace {

constexpr const char* kWindowTitle = "Quorvelle";

} // namespace

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> sanitizerEnvironment() {
    // In a sanitizer build the app runs with the sanitizers' own options and its leak check on; what
    // the system's libraries keep to the end is no leak of the app's (leak_suppressions.txt).
    std::vector<std::string> env{"LSAN_OPTIONS=print_suppressions=0:suppressions=" QV_LEAK_SUPPRESSIONS};
    // A variable that is unset here is left out, not passed on as empty.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    return env;
}

AppUnderTest::AppUnderTest(std::filesystem::path program) : program_(std::move(program)) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorvelle-e2e-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so tmpl must be writable and holds the folder's
    // path afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = tmpl;
    for (const char* sub : {"data", "home", "bin", "cache"}) std::filesystem::create_directories(folder_ / sub);
    // The system browser: writes down each address it is handed, one a line.
    const auto browser = folder_ / "bin" / "xdg-open";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is made executable.
    std::ofstream(browser) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (folder_ / "browser.log").string() << "'\n";
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    site_ = std::make_unique<LocalSite>();
}

// The order matters: the app and the window manager go before the X server they draw on, the site
// after the app that uses it, and the folder last, since the others keep logs and data in it.
AppUnderTest::~AppUnderTest() {
    app_.reset();
    windowManager_.reset();
    screen_.reset();
    xvfb_.reset();
    site_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool AppUnderTest::toolsPresent() { return findProgram("Xvfb") && findProgram("xdotool"); }

void AppUnderTest::setScreenSize(int w, int h) {
    if (xvfb_) throw std::logic_error("the screen's size is set before the X server starts");
    screenWidth_ = w;
    screenHeight_ = h;
}

void AppUnderTest::startDisplay() {
    if (xvfb_) return;
    xvfb_ = std::make_unique<Xvfb>(folder_ / "xvfb.log", screenWidth_, screenHeight_);
    screen_ = std::make_unique<XScreen>(xvfb_->display());
}

bool AppUnderTest::windowManagerPresent() { return findProgram("openbox").has_value(); }

bool AppUnderTest::startWindowManager() {
    if (!windowManagerPresent()) return false;
    startDisplay();
    // A true result means openbox was still running after the wait; one that started and ended at
    // once gives false, as a missing one does.
    windowManager_ = std::make_unique<ChildProcess>(
        "openbox", std::vector<std::string>{},
        std::vector<std::string>{"DISPLAY=" + xvfb_->display(), "HOME=" + (folder_ / "home").string(),
                                 "XDG_CONFIG_HOME=" + (folder_ / "home").string(), "PATH=/usr/bin:/bin"},
        folder_ / "openbox.log");
    // It has taken the screen once it has made its own check window.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    return windowManager_->running();
}

void AppUnderTest::setEnvironment(const std::string& name, const std::string& value) {
    overrides_.emplace_back(name, value);
}

// Needs xvfb_ to exist for DISPLAY, so both callers run startDisplay() first.
std::vector<std::string> AppUnderTest::environment() const {
    std::vector<std::string> env{
        "DISPLAY=" + xvfb_->display(),
        "SDL_AUDIODRIVER=dummy",
        "XDG_DATA_HOME=" + (folder_ / "data").string(),
        "HOME=" + (folder_ / "home").string(),
        // Empty caches, as on the first start after an install.
        "XDG_CACHE_HOME=" + (folder_ / "cache").string(),
        "PATH=" + (folder_ / "bin").string() + ":/usr/bin:/bin",
        // libcurl sends every plain HTTP request through the proxy: the site is ours, on 127.0.0.1.
        "http_proxy=http://127.0.0.1:" + std::to_string(site_->port()),
        "no_proxy=",
    };
    for (auto& e : sanitizerEnvironment()) env.push_back(std::move(e));
    for (const auto& [name, value] : overrides_) {
        // Matches the whole name at the start of the entry, so overriding HOME leaves
        // XDG_DATA_HOME alone. An empty value is still set: SDL_AUDIODRIVER with "" turns
        // "SDL_AUDIODRIVER=dummy" into "SDL_AUDIODRIVER=". When a name was given twice, the later
        // value wins.
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
        env.push_back(name + "=" + value);
    }
    return env;
}

void AppUnderTest::start() {
    startDisplay();
    app_ = std::make_unique<ChildProcess>(program_.string(), std::vector<std::string>{}, environment(), folder_ / "app.log");
}

// The caller owns this copy and should let it go before this object, whose destructor removes the
// display and folders. process() and appLog() still mean the first one.
std::unique_ptr<ChildProcess> AppUnderTest::startAnother(const std::filesystem::path& output) {
    startDisplay();
    return std::make_unique<ChildProcess>(program_.string(), std::vector<std::string>{}, environment(), output);
}

std::optional<WindowPlace> AppUnderTest::waitForWindow(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // In short looks, so an app that ended at once is noticed at once.
    while (app_->running() && std::chrono::steady_clock::now() < end) {
        if (auto found = screen_->waitForWindow(kWindowTitle, std::chrono::milliseconds(100))) {
            window_ = found->id;
            return found;
        }
    }
    return std::nullopt;
}

WindowPlace AppUnderTest::place() {
    const auto p = screen_->place(window_);
    if (!p) throw std::runtime_error("the app's window is gone");
    return *p;
}

Image AppUnderTest::shot() { return screen_->shot(place()); }

Image AppUnderTest::centreShot() {
    WindowPlace p = place();
    // A window of 800 x 600 at (100, 50) gives a 16 x 16 patch at (492, 342).
    p = {p.id, p.x + p.w / 2 - 8, p.y + p.h / 2 - 8, 16, 16};
    return screen_->shot(p);
}

Letterbox AppUnderTest::letterbox() {
    const WindowPlace p = place();
    return Letterbox({p.w, p.h}, kStageWidth, kStageHeight);
}

Image AppUnderTest::stageShot() {
    const Letterbox box = letterbox();
    return shot().crop(box.x(), box.y(), box.w(), box.h());
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Asked before the clock is read, so even a zero limit gets one look.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::pair<Image, bool> AppUnderTest::waitForShot(const std::function<bool(const Image&)>& good,
                                                 std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        Image image = stageShot();
        if (good(image)) return {std::move(image), true};
        // Checked after the shot, so there is always an image to return. A window that has gone
        // ends the wait with place()'s exception instead.
        if (std::chrono::steady_clock::now() >= end || !app_->running()) return {std::move(image), false};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void AppUnderTest::clickStage(Point stage) {
    const Letterbox box = letterbox();
    // One scale serves both axes: with a box twice the stage's width, stage point (100, 50) lands
    // 200 pixels right of and 100 below the box's corner.
    const double scale = box.w() / kStageWidth;
    screen_->click(place(), box.x() + static_cast<int>(stage.x * scale), box.y() + static_cast<int>(stage.y * scale));
}

void AppUnderTest::resize(int w, int h) { screen_->resize(place(), w, h); }

void AppUnderTest::key(const std::string& name) { screen_->key(place(), name); }

Image AppUnderTest::screenShot() { return screen_->shot({0, 0, 0, screenWidth_, screenHeight_}); }

void AppUnderTest::close() { screen_->close(window_); }

// Follows the XDG_DATA_HOME that environment() sets by default, not one given through
// setEnvironment().
std::filesystem::path AppUnderTest::recordsFile() const { return folder_ / "data" / "quorvelle" / "records.sqlite"; }
std::string AppUnderTest::browserLog() const { return readText(folder_ / "browser.log"); }
std::string AppUnderTest::appLog() const { return readText(folder_ / "app.log"); }

} // namespace qv::test
