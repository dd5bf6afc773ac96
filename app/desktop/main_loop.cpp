/*
 * Runs the app: sleeps until an event or the next tick, handles the waiting input, runs the ticks
 * that are due and then draws at most one frame. Frames whose scene signature equals the last
 * drawn one are skipped unless a redraw is forced. An exit request is checked again after each
 * stage of a turn, so nothing is drawn once it is seen.
 */
#include "app/desktop/main_loop.h"

#include "app/desktop/frame_clock.h"
#include "app/desktop/input.h"
#include "app/desktop/memory_use.h"
#include "app/desktop/scene_signature.h"

#include <chrono>

namespace qv {

MainLoop::MainLoop(Window& window, Renderer& renderer, Runtime& runtime, EventQueue& events,
                   DesktopNetwork& network, DesktopLifeCycle& life, RaiseRequests& raiseRequests)
    : window_(window),
      renderer_(renderer),
      runtime_(runtime),
      events_(events),
      network_(network),
      life_(life),
      raiseRequests_(raiseRequests) {}

bool MainLoop::drawFrame(bool always) {
    const auto tiles = network_.tiles();
    const std::uint64_t signature = sceneSignature(runtime_, tiles);
    // The signature covers the scene, not the window, so changes of size or lost render targets
    // must come in through `always`.
    if (!always && drawn_ && signature == lastSignature_) return false;
    renderer_.drawStage(runtime_, tiles);
    renderer_.present();
    drawn_ = true;
    lastSignature_ = signature;
    return true;
}

void MainLoop::run() {
    Input input(runtime_, [this](Point p) { return network_.tapAt(p); });
    runtime_.start();
    drawFrame(true);

    // Made after the first frame, so the time spent starting and drawing does not count as missed
    // ticks.
    FrameClock clock(kFramesPerSecond);
    FreedPagesOnLeaving freedPages;
    bool quit = life_.exitRequested();
    while (!quit) {
        bool redraw = false;
        // Rounded up to whole milliseconds: rounding down would turn the last fraction before a
        // tick into zero waits and spin the loop.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(clock.untilNext());
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait.count()))) {
            do {
                switch (input.handle(event, window_.size())) {
                case Input::Outcome::Quit: quit = true; break;
                case Input::Outcome::ToggleFullscreen:
                    // The window's size changes with it: the next frame is drawn for the new size.
                    window_.toggleFullscreen();
                    redraw = true;
                    break;
                case Input::Outcome::Redraw: redraw = true; break;
                case Input::Outcome::Nothing: break;
                }
                if (event.type == SDL_RENDER_DEVICE_RESET) {
                    // SDL's textures are lost with the device, so the renderer is told before the
                    // next frame is drawn.
                    renderer_.deviceReset();
                    redraw = true;
                }
                if (event.type == SDL_RENDER_TARGETS_RESET) redraw = true;
            } while (!quit && !life_.exitRequested() && SDL_PollEvent(&event));
        }
        if (quit || life_.exitRequested()) break;
        if (raiseRequests_.take()) window_.raise();

        // Drained before the ticks and after each one, so a catch-up tick sees the events queued
        // by the tick before it.
        events_.drain(runtime_);
        const int due = clock.ticksDue();
        for (int i = 0; i < due && !life_.exitRequested(); ++i) {
            runtime_.tick();
            events_.drain(runtime_);
        }
        if (life_.exitRequested()) break;
        // Up to three catch-up ticks share this one frame; when only ticks brought us here, an
        // unchanged scene is not drawn again.
        if (due > 0 || redraw) drawFrame(redraw);
        // After the frame, so the pictures of the screen left are gone too.
        if (due > 0) freedPages.afterFrame(runtime_);
    }
}

} // namespace qv
