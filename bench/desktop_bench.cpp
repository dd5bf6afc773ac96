// The desktop app's costs: drawing a frame of each screen at 800 x 480 (and two in a full-HD full
// screen), the time from starting the program to its first frame on the screen, and its resident
// memory on the main menu and after it has entered every section once. The last two run the real app
// under a private Xvfb.

#include "app/app_library.h"
#include "app/desktop/font_file.h"
#include "app/desktop/renderer.h"
#include "shell/main_menu_family.h"
#include "shell/root_clip.h"
#include "tests/app/driver/app_under_test.h"
#include "tests/app/driver/offscreen_video.h"
#include "tools/screens/screens.h"
#include "tools/session/session.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kTicksToMainMenu = 60;

// One frame drawn by the app's renderer and shown, as by default, on the surface of a window of
// the given size (SDL's display-less video driver, so no display is needed): the whole frame every
// iteration, as when the scene changes each tick.
void drawFrames(benchmark::State& state, qv::Session& session, int w, int h) {
    const auto font = qv::findAppFont();
    if (!font) {
        state.SkipWithError(qv::kMissingFontMessage);
        return;
    }
    if (!qv::test::offscreenVideo()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (!window) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        qv::Renderer renderer(window, nullptr, *font);
        for (auto _ : state) {
            renderer.drawStage(session.runtime(), {});
            renderer.present();
        }
    }
    SDL_DestroyWindow(window);
}

void drawScreen(benchmark::State& state, const qv::screens::Screen& screen, int w, int h) {
    std::unique_ptr<qv::Session> session;
    try {
        session = qv::screens::at(screen);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    drawFrames(state, *session, w, h);
}

// The pipeline's own floor: a stage of one clip (a plain white tile), drawn and shown the same way.
void BM_DrawOneClipReference(benchmark::State& state) {
    qv::Library library;
    library.define("Tile", 1).drawingAll({qv::draw::rect({0, 0, 100, 100}, {255, 255, 255, 255})});
    library.define("Stage", 1).place({"Tile", "tile", 1, 1, 0, 0, 0}).action(1, [](qv::Clip& c) { c.stop(); });
    qv::Session session(library, "Stage");
    session.start();
    drawFrames(state, session, 800, 480);
}
BENCHMARK(BM_DrawOneClipReference)->Unit(benchmark::kMillisecond);

// One plain copy of a whole 1920 x 1080 picture onto the window's surface, shown: what a full-screen
// frame cannot go below.
void BM_DrawPlainCopyFullScreenReference(benchmark::State& state) {
    if (!qv::test::offscreenVideo()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
    SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
    SDL_Surface* picture = screen ? SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, screen->format->format) : nullptr;
    if (!picture) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 250, 240, 220));
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_BlitSurface(picture, nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window);
    }
    SDL_FreeSurface(picture);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_DrawPlainCopyFullScreenReference)->Unit(benchmark::kMillisecond);

// One benchmark per screen at the stage's own size, and the busiest screen in a full-HD full screen.
void registerDrawing() {
    for (const auto& screen : qv::screens::all())
        benchmark::RegisterBenchmark(("BM_Draw" + screen.name).c_str(), [&screen](benchmark::State& state) {
            drawScreen(state, screen, 800, 480);
        })->Unit(benchmark::kMillisecond);
    for (const auto& screen : qv::screens::all())
        if (screen.name == "CardsMidGame" || screen.name == "MainMenu")
            benchmark::RegisterBenchmark(("BM_Draw" + screen.name + "FullScreen1920x1080").c_str(),
                                         [&screen](benchmark::State& state) { drawScreen(state, screen, 1920, 1080); })
                ->Unit(benchmark::kMillisecond);
}

// From starting the program to the first frame on the screen (a pixel of the window that is not
// black), each iteration a fresh process.
void BM_StartToFirstFrame(benchmark::State& state) {
    if (!qv::test::AppUnderTest::toolsPresent()) {
        state.SkipWithError("Xvfb or xdotool is not installed");
        return;
    }
    for (auto _ : state) {
        qv::test::AppUnderTest app(QV_APP_PATH);
        app.startDisplay();
        const auto began = std::chrono::steady_clock::now();
        app.start();
        bool drawn = false;
        if (app.waitForWindow(20s)) {
            const auto end = began + 20s;
            while (!drawn && std::chrono::steady_clock::now() < end) {
                drawn = app.centreShot().anyNot({0, 0, 0, 255}, 4);
                if (!drawn) std::this_thread::sleep_for(1ms);
            }
        }
        const auto took = std::chrono::steady_clock::now() - began;
        if (!drawn) {
            state.SkipWithError("no frame drawn");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

long residentKiB(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

// Resident memory once the app has entered every section from the main menu and come back.
void BM_ResidentAfterEverySection(benchmark::State& state) {
    if (!qv::test::AppUnderTest::toolsPresent()) {
        state.SkipWithError("Xvfb or xdotool is not installed");
        return;
    }
    for (auto _ : state) {
        qv::test::AppUnderTest app(QV_APP_PATH);
        app.start();
        if (!app.waitForWindow(20s)) {
            state.SkipWithError("no window");
            return;
        }
        // The same app headless says where each button is.
        qv::Session reference(qv::appLibrary(), qv::appRootType());
        reference.start();
        reference.tick(kTicksToMainMenu);
        std::this_thread::sleep_for(4s);
        const long atMenu = residentKiB(app.process().pid(), "VmRSS");
        int entered = 0;
        for (const auto& button : qv::shell::kTitleButtons) {
            const qv::Clip* there = reference.button(button.handler);
            if (!there || !there->bounds()) continue;
            const qv::Rect box = *there->bounds();
            app.clickStage({box.x + box.w / 2, box.y + box.h / 2});
            reference.tap(button.handler);
            reference.tick(48);
            std::this_thread::sleep_for(2s);
            ++entered;
            for (const auto& member : qv::shell::kMainMenuFamily) {
                const qv::Clip* back = reference.button(member.handler);
                if (!back || !back->bounds()) continue;
                const qv::Rect b = *back->bounds();
                app.clickStage({b.x + b.w / 2, b.y + b.h / 2});
                reference.tap(member.handler);
                reference.tick(48);
                std::this_thread::sleep_for(2s);
                break;
            }
        }
        state.counters["sections"] = entered;
        state.counters["rss_at_menu_MiB"] = atMenu / 1024.0;
        state.counters["rss_after_all_MiB"] = residentKiB(app.process().pid(), "VmRSS") / 1024.0;
        state.counters["rss_peak_MiB"] = residentKiB(app.process().pid(), "VmHWM") / 1024.0;
        state.SetIterationTime(1);
    }
}
BENCHMARK(BM_ResidentAfterEverySection)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    registerDrawing();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
