// The desktop app's costs: drawing a frame of each screen at 800 x 480 (and two in a full-HD full
// screen). Its start and memory are measured in window_bench.cpp.

#include "app/desktop/font_file.h"
#include "app/desktop/renderer.h"
#include "tests/app/driver/offscreen_video.h"
#include "tools/screens/screens.h"
#include "tools/session/session.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

namespace {

// One frame drawn by the app's renderer and shown, as by default, on the surface of a window of
// the given size (SDL's display-less video driver, so no display is needed): the whole frame every
// iteration, as when the scene changes each tick, once its pictures are made.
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
        // The first frame makes the screen's pictures, once for the visit; the frames after it are
        // the ones measured.
        renderer.drawStage(session.runtime(), {});
        renderer.present();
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

} // namespace

int main(int argc, char** argv) {
    registerDrawing();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
