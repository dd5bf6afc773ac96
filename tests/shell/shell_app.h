#pragma once
// The shell on the headless platform: a session over the shell's clip library with the sound banks
// (or, until they are built, a minimal effects player that plays "Click"), and the tick counts of the
// opening that the tests step through.

#include "tests/support/harness.h"

#include <filesystem>
#include <string>

namespace qv::test {

// The effects player, stand-ins for the activities, and the shell.
const Library& shellLibrary();

// Ticks from the start until the root rests on the main menu, and until the title buttons are bound.
inline constexpr int kTicksToMainMenu = 36;
inline constexpr int kTitleEntranceTicks = 4;

class ShellApp : public TestSession {
public:
    explicit ShellApp(const std::string& architecture = "x86_64");
    // On a records file of the test's own, kept across apps.
    ShellApp(std::filesystem::path recordsFile, const std::string& architecture);

    // Starts and ticks until the title buttons take taps.
    void startOnMainMenu();
};

} // namespace qv::test
