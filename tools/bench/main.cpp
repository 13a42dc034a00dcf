// The one entry of build/kiboo-bench; each file of this folder registers its own benchmarks.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
