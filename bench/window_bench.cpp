// The real app's start and memory, each against the least a program with an SDL window takes
// (qv_minimal_window), measured in the same run under private Xvfb servers:
// - the time from starting the program to its first frame on the screen, against a minimal SDL
//   window's first frame;
// - the resident memory once the app has entered every section from the main menu and come back,
//   against a minimal SDL window with SDL_mixer open, in the app's opening window (800 x 480) and in
//   full screen on a 1920 x 1080 screen.

#include "app/app_library.h"
#include "shell/main_menu_family.h"
#include "shell/root_clip.h"
#include "tests/app/driver/app_under_test.h"
#include "tools/session/session.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kTicksToMainMenu = 60;
constexpr auto kSettle = 4s;  // from the first frame until memory is read

long residentKiB(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

double mib(long kib) { return kib / 1024.0; }

// Waits for a window's first frame: a patch at its centre that is not black.
bool waitForFirstFrame(const std::function<qv::test::Image()>& centre) {
    const auto end = Clock::now() + 20s;
    while (Clock::now() < end) {
        if (centre().anyNot({0, 0, 0, 255}, 4)) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

qv::test::WindowPlace centrePatch(const qv::test::WindowPlace& p) {
    return {p.id, p.x + p.w / 2 - 8, p.y + p.h / 2 - 8, 16, 16};
}

// The minimal SDL window on an X server of its own.
class MinimalWindow {
public:
    MinimalWindow(int screenW, int screenH, std::vector<std::string> args) {
        char tmpl[] = "/tmp/quorvelle-minimal-XXXXXX";
        if (!mkdtemp(tmpl)) throw std::runtime_error("cannot make a temporary folder");
        folder_ = tmpl;
        xvfb_ = std::make_unique<qv::test::Xvfb>(folder_ / "xvfb.log", screenW, screenH);
        screen_ = std::make_unique<qv::test::XScreen>(xvfb_->display());
        args_ = std::move(args);
    }
    ~MinimalWindow() {
        program_.reset();
        screen_.reset();
        xvfb_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    MinimalWindow(const MinimalWindow&) = delete;
    MinimalWindow& operator=(const MinimalWindow&) = delete;

    void start() {
        program_ = std::make_unique<qv::test::ChildProcess>(
            QV_MINIMAL_WINDOW_PATH, args_,
            std::vector<std::string>{"DISPLAY=" + xvfb_->display(), "SDL_AUDIODRIVER=dummy",
                                     "HOME=" + folder_.string(), "PATH=/usr/bin:/bin"},
            folder_ / "minimal.log");
    }
    // Shown and drawn within the limit.
    bool firstFrame() {
        const auto window = screen_->waitForWindow("Minimal window", 20s);
        if (!window) return false;
        return waitForFirstFrame([&] { return screen_->shot(centrePatch(*screen_->place(window->id))); });
    }
    pid_t pid() const { return program_->pid(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<qv::test::Xvfb> xvfb_;
    std::unique_ptr<qv::test::XScreen> screen_;
    std::unique_ptr<qv::test::ChildProcess> program_;
    std::vector<std::string> args_;
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// From starting the program to its first frame on the screen, each iteration a fresh process of the
// app and then one of the minimal window (no sound), so both see the same machine.
void BM_StartToFirstFrame(benchmark::State& state) {
    if (!qv::test::AppUnderTest::toolsPresent()) {
        state.SkipWithError("Xvfb or xdotool is not installed");
        return;
    }
    std::vector<double> app, minimal;
    for (auto _ : state) {
        qv::test::AppUnderTest a(QV_APP_PATH);
        a.startDisplay();
        auto began = Clock::now();
        a.start();
        const bool drawn = a.waitForWindow(20s) && waitForFirstFrame([&] { return a.centreShot(); });
        const auto took = Clock::now() - began;

        MinimalWindow m(qv::test::kScreenWidth, qv::test::kScreenHeight, {});
        began = Clock::now();
        m.start();
        const bool shown = m.firstFrame();
        const auto tookMinimal = Clock::now() - began;
        if (!drawn || !shown) {
            state.SkipWithError(drawn ? "the minimal window drew no frame" : "the app drew no frame");
            return;
        }
        app.push_back(seconds(took));
        minimal.push_back(seconds(tookMinimal));
        state.SetIterationTime(seconds(took));
    }
    state.counters["minimal_window_ms"] = median(minimal) * 1000;
    state.counters["app_ms"] = median(app) * 1000;
    state.counters["vs_minimal"] = median(app) / median(minimal);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Taps a button, found where the headless reference shows it, in the app and in the reference, and
// lets the screen it leads to come up; false when the reference shows no such button.
bool tapInBoth(qv::test::AppUnderTest& app, qv::Session& reference, std::string_view handler) {
    const qv::Clip* there = reference.button(handler);
    if (!there || !there->bounds()) return false;
    const qv::Rect box = *there->bounds();
    app.clickStage({box.x + box.w / 2, box.y + box.h / 2});
    reference.tap(handler);
    reference.tick(48);
    std::this_thread::sleep_for(2s);
    return true;
}

// Taps every section's button on the main menu, lets the section come up, and goes back to the menu.
int visitEverySection(qv::test::AppUnderTest& app) {
    // The same app headless says where each button is.
    qv::Session reference(qv::appLibrary(), qv::appRootType());
    reference.start();
    reference.tick(kTicksToMainMenu);
    int entered = 0;
    for (const auto& button : qv::shell::kTitleButtons) {
        if (!tapInBoth(app, reference, button.handler)) continue;
        ++entered;
        for (const auto& member : qv::shell::kMainMenuFamily)
            if (tapInBoth(app, reference, member.handler)) break;
    }
    return entered;
}

// Resident memory on the main menu and once every section has been entered, and that of a minimal
// SDL window with SDL_mixer open in the same place (the same window size, or the whole screen).
void residentAfterEverySection(benchmark::State& state, int screenW, int screenH, bool fullscreen) {
    if (!qv::test::AppUnderTest::toolsPresent()) {
        state.SkipWithError("Xvfb or xdotool is not installed");
        return;
    }
    for (auto _ : state) {
        std::vector<std::string> args{"--sound"};
        if (fullscreen) args.push_back("--fullscreen");
        MinimalWindow minimal(screenW, screenH, args);
        minimal.start();
        if (!minimal.firstFrame()) {
            state.SkipWithError("the minimal window drew no frame");
            return;
        }
        std::this_thread::sleep_for(kSettle);
        const long minimalKiB = residentKiB(minimal.pid(), "VmRSS");

        qv::test::AppUnderTest app(QV_APP_PATH);
        app.setScreenSize(screenW, screenH);
        app.start();
        if (!app.waitForWindow(20s)) {
            state.SkipWithError("no window");
            return;
        }
        if (fullscreen) {
            app.key("F11");
            if (!qv::test::waitUntil([&] { return app.place().w == screenW && app.place().h == screenH; }, 10s)) {
                state.SkipWithError("the window did not go full screen");
                return;
            }
        }
        std::this_thread::sleep_for(kSettle);
        const auto window = app.place();
        const long atMenu = residentKiB(app.process().pid(), "VmRSS");
        state.counters["sections"] = visitEverySection(app);
        const long afterAll = residentKiB(app.process().pid(), "VmRSS");
        state.counters["window_w"] = window.w;
        state.counters["window_h"] = window.h;
        state.counters["rss_at_menu_MiB"] = mib(atMenu);
        state.counters["rss_after_all_MiB"] = mib(afterAll);
        state.counters["rss_peak_MiB"] = mib(residentKiB(app.process().pid(), "VmHWM"));
        state.counters["minimal_window_MiB"] = mib(minimalKiB);
        state.counters["vs_minimal"] = static_cast<double>(afterAll) / static_cast<double>(minimalKiB);
        state.SetIterationTime(1);
    }
}
BENCHMARK_CAPTURE(residentAfterEverySection, Window800x480, qv::test::kScreenWidth, qv::test::kScreenHeight, false)
    ->Name("BM_ResidentAfterEverySection/Window800x480")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(residentAfterEverySection, FullScreen1920x1080, 1920, 1080, true)
    ->Name("BM_ResidentAfterEverySection/FullScreen1920x1080")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
