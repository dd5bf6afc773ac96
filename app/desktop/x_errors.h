#pragma once
// Xlib's own answer to an X error is to print it and end the program. A child's app gets such errors
// without any fault of its own: SDL wakes its event wait by sending an event to the window from a
// second connection, and when the window is closed right then, the server may destroy the window
// before it reads that event, which fails with BadWindow and is reported as SDL closes the
// connection; a window manager or another client can take a window away between two requests, too.
// Such an error is written to the log and the app carries on.

namespace qv {

// Call before SDL starts its video: SDL keeps the handler it finds, hands errors on to it after its
// own safety measures, and puts it back when it ends, so the handler also covers the connections it
// closes at the end. Does nothing where the app is built without X.
void logXErrors();

} // namespace qv
