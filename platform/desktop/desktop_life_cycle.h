#pragma once
// The app's life cycle on the desktop: exit() only asks the main loop to end (it ends after the
// event or tick that asked), keepAwake() keeps the screen saver off from then on.

#include "platform/services.h"

#include <string>

namespace qv {

class DesktopLifeCycle : public LifeCycle {
public:
    void exit() override { exitRequested_ = true; }
    void keepAwake() override;
    std::string architecture() override;

    bool exitRequested() const { return exitRequested_; }

private:
    bool exitRequested_ = false;
};

} // namespace qv
