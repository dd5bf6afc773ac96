#include "app/desktop/x_errors.h"

#ifdef QV_HAVE_X11
#include <X11/Xlib.h>

#include <cstdio>
#endif

namespace qv {

#ifdef QV_HAVE_X11

namespace {

// Xlib allows no request from inside the handler; the error's text comes from its own table.
int logError(Display* display, XErrorEvent* error) {
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "Quorvelle: X error ignored: %s (request %u.%u, resource 0x%lx)\n", text,
                 unsigned{error->request_code}, unsigned{error->minor_code}, error->resourceid);
    std::fflush(stderr);
    return 0;
}

} // namespace

void logXErrors() { XSetErrorHandler(logError); }

#else

void logXErrors() {}

#endif

} // namespace qv
