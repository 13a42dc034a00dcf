// What a frame of the game costs with 10,000 dabs of paint on a letter: its update and its drawing list, which must
// hold the dabs in one batch.

#include <benchmark/benchmark.h>

#include "common/GameIndices.h"
#include "engine/Director.h"
#include "replay/Replay.h"

namespace kiboo {
namespace {

constexpr int dabCount = 10000;

void paintedLetter(benchmark::State& state) {
    Replay replay({.size = {2400, 1080}});
    Tool_Index = 8;  // H: its left stem is long and straight
    replay.open("Learn_Alphabet_Trace");
    replay.frame();
    const float m = 1080.0F / 640;
    const Vec2 top{424 * m, 501 * m};  // its first checkpoint
    const Vec2 bottom{424 * m, 145 * m};
    replay.down(top);
    replay.frame();
    for (int dab = 0; dab < dabCount; ++dab) {
        const float along = static_cast<float>(dab % 100) / 99;
        replay.move(top + (bottom - top) * along + Vec2{dab % 2 == 0 ? 3 : -3, 0});
        replay.frame();
    }

    size_t batches = 0;
    size_t quads = 0;
    size_t largestBatch = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        replay.frame();
        const DrawList& list = director().drawing();
        batches = list.batches().size();
        quads = list.quads().size();
        largestBatch = std::ranges::max(list.batches(), {}, &DrawList::Batch::quadCount).quadCount;
        benchmark::DoNotOptimize(list.quads().data());
    }
    state.counters["batches"] = static_cast<double>(batches);
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["largestBatch"] = static_cast<double>(largestBatch);
}
BENCHMARK(paintedLetter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kiboo
