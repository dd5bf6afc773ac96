#include "tests/shell/shell_app.h"

#include "shell/shell_library.h"

#if QV_HAVE_SOUND
#include "sound/sound_library.h"
#endif

#include <gtest/gtest.h>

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
        shell::defineShell(l);
        return l;
    }();
    return library;
}

ShellApp::ShellApp(const std::string& architecture) : ShellApp(std::filesystem::path(), architecture) {}

ShellApp::ShellApp(std::filesystem::path recordsFile, const std::string& architecture)
    : Session(shellLibrary(), shell::kRootType, std::move(recordsFile)) {
    setArchitecture(architecture);
    // Nothing listens there: the advert tests script the network themselves.
    setMakerSite("http://127.0.0.1:9");
}

ShellApp::~ShellApp() {
    // Web views still live are destroyed, and traced, while the session takes its runtime down, when
    // the session's trace clock can no longer read the runtime: freeze the clock first.
    trace().setClock([ticks = runtime().ticks()] { return ticks; });
}

void ShellApp::startOnMainMenu() {
    start();
    tick(kTicksToMainMenu + kTitleEntranceTicks);
}

void ShellApp::mustTap(std::string_view name) { ASSERT_TRUE(tap(name)) << "no shown, bound button " << name; }

std::vector<std::string> ShellApp::lines(std::size_t from) {
    std::vector<std::string> out;
    const auto& all = trace().lines();
    for (std::size_t i = from; i < all.size(); ++i) out.push_back(all[i].text);
    return out;
}

std::vector<std::string> ShellApp::recordsWritten(std::size_t from) {
    std::vector<std::string> out;
    const std::string prefix = "record ";
    const std::string property = " gameinfo \"";
    for (const std::string& l : lines(from)) {
        if (l.rfind(prefix, 0) != 0) continue;
        const auto cut = l.find(property);
        if (cut == std::string::npos) continue;
        const std::string name = l.substr(prefix.size(), cut - prefix.size());
        const std::string text = l.substr(cut + property.size(), l.size() - cut - property.size() - 1);
        out.push_back(name + "=" + text);
    }
    return out;
}

} // namespace qv::test

namespace qv::test {

std::vector<std::string> ShellApp::lifeCycleLines(std::size_t from) {
    std::vector<std::string> out;
    for (const std::string& l : lines(from))
        if (l == "stop-all" || l == "keep-awake" || l == "exit") out.push_back(l);
    return out;
}

Clip* ShellApp::rootChildOfType(std::string_view type) {
    for (const auto& c : runtime().root().children())
        if (c->type().name() == type) return c.get();
    return nullptr;
}

} // namespace qv::test
