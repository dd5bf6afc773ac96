/*
 * Talks to Xlib directly to learn whether a window manager runs and, if none does, to move the
 * window. Both functions go through x11Of first, which fetches the X display and window handles
 * and fails for a window of another video driver. In a build without X11, unmanaged answers false
 * and placeUnmanaged does nothing.
 */
#include "app/desktop/unmanaged_window.h"

#include <SDL_syswm.h>

#if defined(QV_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define QV_X11_WINDOWS 1
#endif

namespace qv {

#ifdef QV_X11_WINDOWS

namespace {

bool x11Of(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL checks this version before it fills the struct; left unset, the query fails.
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

} // namespace

bool unmanaged(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!x11Of(window, info)) return false;
    Display* display = info.info.x11.display;
    // A window manager that follows the desktop conventions names its check window on the root.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    // A property that is absent still gives Success, with type None and no items, so the status
    // alone proves nothing.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &left, &data);
    const bool managed = status == Success && type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return !managed;
}

void placeUnmanaged(SDL_Window* window, const SDL_Rect& rect) {
    SDL_SysWMinfo info;
    // A negative size would turn into a huge unsigned one below, and X refuses a zero size.
    if (!x11Of(window, info) || rect.w <= 0 || rect.h <= 0) return;
    XMoveResizeWindow(info.info.x11.display, info.info.x11.window, rect.x, rect.y, static_cast<unsigned>(rect.w),
                      static_cast<unsigned>(rect.h));
    XFlush(info.info.x11.display);
}

#else

bool unmanaged(SDL_Window*) { return false; }
void placeUnmanaged(SDL_Window*, const SDL_Rect&) {}

#endif

} // namespace qv
