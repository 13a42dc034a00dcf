// A share in the colouring book, really drawn: the game's frames from the tap until the host is told that the picture's
// file is whole. The frames are paced at 60 a second of real time, as on a device, so that the worker that encodes and
// writes the picture has the time that it would have there.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "common/DesignSpace.h"
#include "engine/Director.h"
#include "replay/Replay.h"

namespace kiboo {
namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

size_t handedOver(const Replay& replay) {
    return static_cast<size_t>(std::ranges::count_if(replay.events, [](const Replay::Event& event) {
        return event.kind == "host" && event.what == "ImageAddInJava";
    }));
}

// The game's time of a frame is as the day's benchmark counts it: input, actions and the drawing list, with the read
// back of the picture and without the rasteriser's painting into pictures; `whole` adds the drawing of the window.
void ShareAPicture(benchmark::State& state) {
    const Size window(state.range(0), state.range(1));
    Replay replay({.size = window, .screen = Machine::Screen::Offscreen, .savesInRealTime = true});
    replay.open("PlayArea_Fruit");
    replay.wait(0.5);
    const DesignSpace space(window, 0);
    const Vec2 page = space.raw(568, 340);
    replay.down(page - Vec2{150, 0} * space.m);
    replay.drag(page + Vec2{150, 0} * space.m, 0.3);
    replay.up(page + Vec2{150, 0} * space.m);
    replay.wait(0.5);
    replay.machine().finishLoading();

    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    double worstGame = 0;
    double worstDevice = 0;
    double worstWhole = 0;
    double saving = 0;
    int64_t frames = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        const size_t before = handedOver(replay);
        replay.tap(space.raw(1073, 150));
        const auto tapped = Clock::now();
        auto due = tapped;
        double worst = 0;
        while (handedOver(replay) == before) {
            if (since(tapped) > 10) throw std::runtime_error("the picture was never handed over");
            const Seconds canvasBefore = replay.machine().targetDrawing();
            const auto start = Clock::now();
            replay.frame();
            static_cast<void>(director().drawing());
            const double device = replay.machine().targetDrawing() - canvasBefore;
            const double game = since(start) - device;
            worstDevice = std::max(worstDevice, device);
            replay.machine().drawFrame();
            worst = std::max(worst, game);
            worstWhole = std::max(worstWhole, since(start));
            ++frames;
            due += interval;
            std::this_thread::sleep_until(due);
        }
        saving += since(tapped);
        worstGame = std::max(worstGame, worst);
        state.SetIterationTime(worst);
    }
    const auto shares = static_cast<double>(state.iterations());
    state.counters["worst_game_ms"] = 1e3 * worstGame;
    state.counters["worst_device_ms"] = 1e3 * worstDevice;
    state.counters["worst_whole_ms"] = 1e3 * worstWhole;
    state.counters["saving_ms"] = 1e3 * saving / shares;
    state.counters["frames"] = static_cast<double>(frames) / shares;
}

BENCHMARK(ShareAPicture)
    ->ArgNames({"width", "height"})
    ->Args({1136, 640})
    ->Args({1920, 1080})
    ->Args({2732, 2048})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kiboo
