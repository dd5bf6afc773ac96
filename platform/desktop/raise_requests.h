#pragma once
// The first copy's side of "bring your window to the front": a second copy sends kRaiseSignal
// (data_folder_claim.h). The signal is blocked from the start and read from a signalfd, so it never
// ends the app (as it would before a handler were set), runs no code inside a tick, and means
// nothing but that one request, whoever sent it.

namespace qv {

class RaiseRequests {
public:
    // Before any thread is started and before the data folder is claimed: every thread inherits
    // the blocked signal, and a second copy may ask as soon as this one holds the folder.
    RaiseRequests();
    ~RaiseRequests();
    RaiseRequests(const RaiseRequests&) = delete;
    RaiseRequests& operator=(const RaiseRequests&) = delete;

    // True when at least one request came since the last call (never waits).
    bool take();

private:
    int fd_ = -1;
};

} // namespace qv
