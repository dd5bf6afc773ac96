#pragma once
// The app's log on the desktop: one line of standard error per call, whole even when worker threads
// write at the same time, each named as the app's, since it is read among other programs' lines.

#include "platform/services.h"

#include <mutex>
#include <string>

namespace qv {

class StderrLog : public Log {
public:
    void line(const std::string& text) override;

private:
    std::mutex mutex_;
};

} // namespace qv
