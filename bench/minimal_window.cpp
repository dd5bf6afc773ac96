// The yardstick for the app's start and memory: the least a program with a window of its own can be.
// It opens SDL's video, a window the app's opening size (800 x 480) or the whole screen, shows a
// plain colour through the window's own surface as the app does, and with --sound also opens
// SDL_mixer as the app opens it (16 kHz mono, 32 channels). It runs until the window is closed.
//
//     qv_minimal_window [--sound] [--fullscreen]

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kSampleRate = 16000;
constexpr int kBufferSamples = 128;
constexpr int kChannels = 32;
constexpr Uint32 kFrameMs = 1000 / 24;

void show(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 250, 235, 180));
    SDL_UpdateWindowSurface(window);
}

} // namespace

int main(int argc, char** argv) {
    bool sound = false;
    bool fullscreen = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sound") == 0) sound = true;
        else if (std::strcmp(argv[i], "--fullscreen") == 0) fullscreen = true;
        else {
            std::fprintf(stderr, "usage: %s [--sound] [--fullscreen]\n", argv[0]);
            return 2;
        }
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    if (sound) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples) != 0)
            std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
        else Mix_AllocateChannels(kChannels);
    }
    // Full screen as the whole display in a window without a frame, which needs no window manager.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = kWidth, h = kHeight;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect screen{};
    if (fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        x = screen.x, y = screen.y, w = screen.w, h = screen.h;
        flags = SDL_WINDOW_BORDERLESS;
    }
    SDL_Window* window = SDL_CreateWindow("Minimal window", x, y, w, h, flags);
    if (!window) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    show(window);
    for (bool quit = false; !quit;) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, kFrameMs)) continue;
        do {
            if (event.type == SDL_QUIT) quit = true;
            if (event.type == SDL_WINDOWEVENT) show(window);
        } while (SDL_PollEvent(&event));
    }
    SDL_DestroyWindow(window);
    if (sound) Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
