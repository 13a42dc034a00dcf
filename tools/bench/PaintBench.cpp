// The colouring books' costliest moment: one move of the finger that paints a long stroke.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <ctime>

#include "common/DesignSpace.h"
#include "engine/Director.h"
#include "replay/Replay.h"

namespace kiboo {
namespace {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A swipe from one corner of the page to the other with the thickest brush, arriving as a single move event, as it
// does when the finger crosses the page within one frame. The time is the game thread's, in the move handler: with
// real drawing (drawn 1), where this machine's software rasteriser stands in for a graphics device and does its work
// on the same thread, and without (drawn 0), which leaves the game's own work: the stamps and the one draw's quads.
void SwipeAcrossThePage(benchmark::State& state) {
    const Size window(state.range(0), state.range(1));
    const bool drawn = state.range(2) != 0;
    Replay replay({.size = window, .screen = drawn ? Machine::Screen::Offscreen : Machine::Screen::None});
    replay.open("PlayArea_Fruit");
    replay.wait(0.5);
    const DesignSpace space(window, 0);

    const Vec2 knob = space.raw(70, 350) - Vec2{0, 4 * space.m};  // where it starts
    replay.down(knob);
    replay.drag(knob - Vec2{0, 2000}, 3.0);
    replay.up(knob - Vec2{0, 2000});
    replay.frame();

    const Vec2 centre = space.raw(568, 340);
    const std::array corners{centre + Vec2{-215, -260} * space.m, centre + Vec2{215, 260} * space.m};
    replay.down(corners[0]);
    replay.frame();

    size_t draws = 0;
    int64_t swipes = 0;
    double wall = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        replay.move(corners.at((swipes + 1) % 2));
        const size_t before = replay.machine().drawCalls();
        const auto start = std::chrono::steady_clock::now();
        const double startOnThread = threadSeconds();
        director().deliverInput();
        state.SetIterationTime(threadSeconds() - startOnThread);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        draws += replay.machine().drawCalls() - before;
        ++swipes;
        replay.frame();
    }
    if (drawn) state.counters["draws"] = benchmark::Counter(static_cast<double>(draws) / static_cast<double>(swipes));
    state.counters["wall_us"] = 1e6 * wall / static_cast<double>(swipes);
    state.counters["stamps"] = std::floor((corners[1] - corners[0]).length());
}

BENCHMARK(SwipeAcrossThePage)
    ->ArgNames({"width", "height", "drawn"})
    ->Args({1136, 640, 0})
    ->Args({2400, 1080, 0})
    ->Args({2048, 1536, 0})
    ->Args({1136, 640, 1})
    ->Args({2400, 1080, 1})
    ->Args({2048, 1536, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kiboo
