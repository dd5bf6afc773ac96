#pragma once
// The shell on the headless platform: a Session over the shell's clip library with the sound banks
// (or, until they are built, a minimal effects player that plays "Click"), and the tick counts of the
// opening that the tests step through.

#include "tools/session/session.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

// The effects player, the shell and its stand-ins.
const Library& shellLibrary();

// Ticks from the start until the root rests on the main menu, and until the title buttons are bound.
inline constexpr int kTicksToMainMenu = 36;
inline constexpr int kTitleEntranceTicks = 4;

class ShellApp : public Session {
public:
    explicit ShellApp(const std::string& architecture = "x86_64");
    // On a records file of the test's own, kept across apps.
    ShellApp(std::filesystem::path recordsFile, const std::string& architecture);
    ~ShellApp();

    // Starts and ticks until the title buttons take taps.
    void startOnMainMenu();
    // Taps a button that must be there.
    void mustTap(std::string_view name);
    // Trace lines from `from` on, without their ticks.
    std::vector<std::string> lines(std::size_t from = 0);
    // Only the life-cycle effects: stop-all, keep-awake and exit.
    std::vector<std::string> lifeCycleLines(std::size_t from = 0);
    std::size_t mark() { return trace().lines().size(); }
    // The records written with `gameinfo`, "name=text" in the order written, from a trace mark on.
    std::vector<std::string> recordsWritten(std::size_t from);
    // The root's child of this clip type (for unnamed children), or nullptr.
    Clip* rootChildOfType(std::string_view type);
};

} // namespace qv::test
