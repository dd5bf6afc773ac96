#include "tests/shell/shell_app.h"

#include "shell/shell_library.h"
#include "tests/support/stand_ins.h"

#if QV_HAVE_SOUND
#include "sound/sound_library.h"
#endif

namespace qv::test {

namespace {

#if !QV_HAVE_SOUND
// A stand-in effects player: hidden, resting on frame 5, "Click" plays the click recording.
void defineEffectsPlayerStandIn(Library& library) {
    library.define("_1Master_SoundMovie_4", 10)
        .action(1, [](Clip& c) { c.setVisible(false); })
        .action(5, [](Clip& c) { c.stop(); })
        .label(6, "Click")
        .action(6, [](Clip& c) { services(c).audio.play("BubblePopSound", 1); })
        .action(10, [](Clip& c) { c.gotoAndPlay(1); });
}
#endif

} // namespace

const Library& shellLibrary() {
    static const Library library = [] {
        Library l;
#if QV_HAVE_SOUND
        sound::defineSound(l);
#else
        defineEffectsPlayerStandIn(l);
#endif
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

void ShellApp::startOnMainMenu() {
    start();
    tick(kTicksToMainMenu + kTitleEntranceTicks);
}

} // namespace qv::test
