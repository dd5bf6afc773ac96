/*
 * Builds the clip library once, on first use, and opens every ShellApp session on that shared copy
 * at the shell's root clip, so apps differ only in records file and architecture.
 */
#include "tests/shell/shell_app.h"

#include "shell/shell_library.h"
#include "sound/sound_library.h"
#include "tests/support/stand_ins.h"

namespace qv::test {

const Library& shellLibrary() {
    static const Library library = [] {
        Library l;
        sound::defineSound(l);
        defineStandIns(l);
        shell::defineShell(l);
        return l;
    }();
    return library;
}

ShellApp::ShellApp(const std::string& architecture) : ShellApp(std::filesystem::path(), architecture) {}

ShellApp::ShellApp(std::filesystem::path recordsFile, const std::string& architecture)
    : TestSession(shellLibrary(), shell::kRootType, std::move(recordsFile)) {
    setArchitecture(architecture);
    // Nothing listens there: the advert tests script the network themselves.
    setMakerSite("http://127.0.0.1:9");
}

// Ticks 36 + 4 = 40 times, since resting on the menu is not enough: the title ignores taps until
// its entrance ends.
void ShellApp::startOnMainMenu() {
    start();
    tick(kTicksToMainMenu + kTitleEntranceTicks);
}

} // namespace qv::test
