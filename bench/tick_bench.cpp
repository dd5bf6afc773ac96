// How long one tick takes on a busy tree.

#include "engine/clip.h"
#include "engine/runtime.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// (a) 2,000 playing clips of 20 frames, with an action on every fifth frame.
void BM_TickPlayingClips(benchmark::State& state) {
    // The clip count comes from the Arg(2000) at the registration below.
    const int count = static_cast<int>(state.range(0));
    qv::Library lib;
    long work = 0;
    auto& worker = lib.define("Worker", 20);
    // Workers add their frame number to one shared sum at frames 5, 10, 15 and 20, so the actions
    // have a result that can be kept.
    for (int f = 5; f <= 20; f += 5) worker.action(f, [&work](qv::Clip& c) { work += c.frame(); });
    auto& root = lib.define("Root", 1);
    // The clips lie in rows of 40; i / 40 divides as integers, so clip 85 lands in column 5 of row
    // 2, at x 100, y 18.
    for (int i = 0; i < count; ++i)
        root.place({.type = "Worker", .name = std::string("w").append(std::to_string(i)), .x = double(i % 40) * 20, .y = double(i / 40) * 9});
    qv::Runtime rt(lib, "Root");
    rt.start();
    for (auto _ : state) rt.tick();
    benchmark::DoNotOptimize(work);
    // An inverted rate is the measured time divided by clips times iterations: a 200 microsecond
    // tick over 2,000 clips reads as 100 ns.
    state.counters["ns_per_clip"] =
        benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickPlayingClips)->Arg(2000)->Unit(benchmark::kMicrosecond);

// (b) 200 buttons and 50 per-frame listeners, with a pointer move before every tick.
void BM_TickButtonsUnderPointerMoves(benchmark::State& state) {
    qv::Library lib;
    long seen = 0;
    lib.define("Button", 2)
        .drawingAll({qv::draw::roundRect({0, 0, 36, 20}, 4, {200, 80, 80, 255})})
        .action(1, [](qv::Clip& c) { c.bind("press", [](qv::Clip&) {}); });
    lib.define("Listener", 1).action(1, [&seen](qv::Clip& c) {
        c.listen(qv::Listen::EnterFrame, "follow", [&seen](qv::Clip& self) {
            seen += static_cast<long>(self.runtime().pointer().x);
        });
    });
    auto& root = lib.define("Root", 1);
    // Rows of 20 put buttons 100 to 119 at y 240, the height at which the pointer moves below.
    for (int i = 0; i < 200; ++i)
        root.place({.type = "Button", .name = std::string("b").append(std::to_string(i)), .x = double(i % 20) * 40, .y = double(i / 20) * 48});
    for (int i = 0; i < 50; ++i) root.place({.type = "Listener", .name = std::string("l").append(std::to_string(i))});
    qv::Runtime rt(lib, "Root");
    rt.start();
    double x = 0;
    for (auto _ : state) {
        // The pointer steps 7 to the right, reaches 805, past the last button, and then starts
        // again at 0.
        x = x >= 799 ? 0 : x + 7;
        rt.move(x, 240);
        // The lookup's result is handed to the benchmark so that the compiler cannot drop it as
        // unused.
        benchmark::DoNotOptimize(rt.buttonAt(rt.pointer()));
        rt.tick();
    }
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_TickButtonsUnderPointerMoves)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
