// Quorvelle on the desktop: the clip library on the SDL window, the real services, the frame clock.

#include "app/app_library.h"
#include "assets/recordings.h"
#include "app/desktop/app_icon.h"
#include "app/desktop/clock_random.h"
#include "app/desktop/command_line.h"
#include "app/desktop/display_check.h"
#include "app/desktop/fetch_program.h"
#include "app/desktop/font_file.h"
#include "app/desktop/main_loop.h"
#include "app/desktop/recordings_folder.h"
#include "app/desktop/memory_use.h"
#include "app/desktop/renderer.h"
#include "app/desktop/window.h"
#include "app/desktop/x_errors.h"
#include "engine/runtime.h"
#include "platform/desktop/data_folder_claim.h"
#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_life_cycle.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/event_queue.h"
#include "platform/desktop/raise_requests.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/stderr_log.h"
#include "platform/records/sqlite_records.h"
#include "platform/services.h"
#include "shell/player_info.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kTitle = "Quorvelle";

// A variable of the environment set for SDL to read as its video starts, unless the user set it;
// gone again afterwards, so no program the app starts inherits it.
class ForSdl {
public:
    ForSdl(const char* name, const char* value) : name_(name), ours_(!std::getenv(name)) {
        if (ours_) setenv(name, value, 0);
    }
    ~ForSdl() {
        if (ours_) unsetenv(name_);
    }
    ForSdl(const ForSdl&) = delete;
    ForSdl& operator=(const ForSdl&) = delete;

private:
    const char* name_;
    bool ours_;
};

std::vector<std::string> sdlVideoDrivers() {
    std::vector<std::string> out;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) out.emplace_back(SDL_GetVideoDriver(i));
    return out;
}

// SDL's video for the life of the app.
class SdlVideo {
public:
    SdlVideo() {
        // The screen saver stays allowed until the app asks to keep the screen awake.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Touch comes as finger events; mouse events made up from it (or touch from the mouse) would
        // count twice.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // A press that brings the window to the front is also a press on the stage.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (const auto drivers = qv::videoDriversToTry(sdlVideoDrivers()))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers->c_str());
        // The window's class (X11) and app id (Wayland) are the desktop entry's id, so that a dock
        // matches the window to its launcher.
        const ForSdl x11Class("SDL_VIDEO_X11_WMCLASS", QV_APP_ID);
        const ForSdl waylandAppId("SDL_VIDEO_WAYLAND_WMCLASS", QV_APP_ID);
        // An X error (a window gone while a request about it was on its way) is logged, not fatal.
        qv::logXErrors();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
        if (const auto unseen = qv::unseenDisplay(SDL_GetCurrentVideoDriver())) {
            SDL_Quit();
            throw std::runtime_error(*unseen);
        }
    }
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

// Where each recording's file is, once the folder is found; without one the app plays silently,
// having said once where it looked.
qv::SdlAudio::Locate locateRecordings(qv::Log& log) {
    const auto search = qv::findRecordings(qv::executableFolder().value_or(""), std::getenv(qv::kRecordingsVariable),
                                           QV_RECORDINGS_FROM_BIN, qv::assets::recordingTable().front().file);
    if (!search.folder) log.line(qv::missingRecordingsMessage(search));
    return [folder = search.folder](std::string_view name) -> std::optional<std::filesystem::path> {
        const auto file = qv::assets::recordingFile(name);
        if (!folder || !file) return std::nullopt;
        return *folder / *file;
    };
}

// The program that makes the network's transfers; without it every site is down, having said once
// where it was looked for.
std::filesystem::path locateFetchProgram(qv::Log& log) {
    auto search = qv::findFetchProgram(qv::executableFolder().value_or(""), QV_FETCH_FROM_BIN);
    if (search.program.empty()) log.line(qv::missingFetchProgramMessage(search));
    return std::move(search.program);
}

int run(const std::string& fontFile, qv::RaiseRequests& raiseRequests) {
    qv::returnFreedMemory();
    // Sound by construction: the tests check the whole library, which would here build every clip
    // type that the run may never show.
    qv::Library library;
    qv::defineApp(library);
    // Before any window: a second copy on the same data folder only says so.
    const auto claim = qv::claimDataFolder();
    if (claim.anotherCopyOwnsIt()) {
        qv::tellAnotherCopyIsOpen(claim);
        return 1;
    }

    SdlVideo video;
    qv::StderrLog log;
    if (!claim.message().empty()) log.line(claim.message());
    qv::DesktopLifeCycle life;
    qv::ClockRandom random;
    qv::EventQueue events;
    qv::DesktopNetwork network(events, locateFetchProgram(log));
    qv::DesktopBrowser browser(log);
    qv::SqliteRecords records(claim.recordsPath(), log);
    qv::SdlAudio audio(locateRecordings(log), qv::assets::kSampleRate);
    // Without a sound device the app still runs, silent.
    if (!audio.opened()) log.line("no sound: " + audio.openError());
    qv::Services services(audio, records, random, network, browser, life, log);
    services.makerSite = QV_MAKER_SITE;

    qv::Window window(kTitle);
    qv::Renderer renderer(window.window(), window.renderer(), fontFile);
    qv::showAppIcon(window.window(), renderer);

    // Made last, so it ends first: its clips let go of their web views and sounds before the
    // services they came from.
    qv::Runtime runtime(library, qv::appRootType(), &services);
    runtime.onSettled([&records] { records.commitNewWrites(); });
#ifndef NDEBUG
    // A developer build says which action a wrong name or a missing label ended; a child's build
    // stays quiet.
    runtime.aborts().onAdd([&log](const qv::AbortedAction& a) { log.line("aborted action: " + qv::describe(a)); });
#endif
    qv::MainLoop(window, renderer, runtime, events, network, life, raiseRequests).run();
    // However the loop ended (the door, the window closed, SIGTERM or SIGINT): what the way home
    // saves, saved once more, while the clips are still there; the store's last attempt follows
    // as it closes.
    runtime.deliver([&runtime] { qv::shell::saveBeforeQuit(runtime.root()); });
    records.saveBeforeClose();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Answered before anything is opened or made: no window, nothing written.
    if (const auto answer = qv::answerCommandLine(std::vector<std::string>(argv + 1, argv + argc), QV_VERSION)) {
        std::fputs(answer->err.c_str(), stderr);
        if (std::fputs(answer->out.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            std::perror("quorvelle: cannot write the answer");
            return 1;
        }
        return answer->status;
    }
    // First of all, so a second copy's request can neither end this one nor reach a thread that
    // does not expect it.
    qv::RaiseRequests raiseRequests;
    if (const auto missing = qv::missingDisplay()) {
        std::fprintf(stderr, "Quorvelle: %s\n", missing->c_str());
        return 1;
    }
    const auto fontFile = qv::findAppFont();
    if (!fontFile) {
        std::fprintf(stderr, "%s\n", qv::kMissingFontMessage);
        return 1;
    }
    try {
        return run(*fontFile, raiseRequests);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Quorvelle: %s\n", e.what());
        return 1;
    }
}
