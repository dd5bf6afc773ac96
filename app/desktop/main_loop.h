#pragma once
// The app's main loop: SDL events, then the work that worker threads handed over, then the ticks
// the frame clock says are due (that work drained again after each), then a frame drawn when the
// picture changed; a request from a second copy to bring the window to the front is met between
// ticks. It runs until the window is closed or the app asks to end; ticks go on while the
// app is deactivated.

#include "app/desktop/renderer.h"
#include "app/desktop/window.h"
#include "engine/runtime.h"
#include "platform/desktop/desktop_life_cycle.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/event_queue.h"
#include "platform/desktop/raise_requests.h"

#include <cstdint>

namespace qv {

class MainLoop {
public:
    MainLoop(Window& window, Renderer& renderer, Runtime& runtime, EventQueue& events, DesktopNetwork& network,
             DesktopLifeCycle& life, RaiseRequests& raiseRequests);

    // Starts the runtime and runs until the end.
    void run();

private:
    // Draws and shows a frame unless it would look like the last one (or `always`); true when drawn.
    bool drawFrame(bool always);

    Window& window_;
    Renderer& renderer_;
    Runtime& runtime_;
    EventQueue& events_;
    DesktopNetwork& network_;
    DesktopLifeCycle& life_;
    RaiseRequests& raiseRequests_;
    bool drawn_ = false;
    std::uint64_t lastSignature_ = 0;
};

} // namespace qv
