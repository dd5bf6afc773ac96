/*
 * Turns a blocked signal into a descriptor that can be polled without waiting.
 */
#include "platform/desktop/raise_requests.h"

#include "platform/desktop/data_folder_claim.h"

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace qv {

RaiseRequests::RaiseRequests() {
    sigset_t raise;
    sigemptyset(&raise);
    sigaddset(&raise, kRaiseSignal);
    // Unblocked, the signal would take its normal action instead of waiting for signalfd.
    pthread_sigmask(SIG_BLOCK, &raise, nullptr);
    fd_ = signalfd(-1, &raise, SFD_NONBLOCK | SFD_CLOEXEC);
}

RaiseRequests::~RaiseRequests() {
    if (fd_ >= 0) close(fd_);
}

bool RaiseRequests::take() {
    if (fd_ < 0) return false;
    // Reading until nothing is left merges waiting requests into one.
    bool any = false;
    signalfd_siginfo info{};
    while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) any = true;
    return any;
}

} // namespace qv
