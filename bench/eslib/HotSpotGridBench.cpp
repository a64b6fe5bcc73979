// The costly calls of the hot-spot grid library: the spacing search for a randomly turned
// thin ellipse (the average over orientations at every step) and the probability itself.
#include <benchmark/benchmark.h>

#include "platform/eslib/ESLib.h"

namespace {

constexpr double kRandom = 99;

// Grid types 1 square, 2 triangular, 3 rectangular; shape 0.2 needs the most grid cells.
void BM_GridSizeAnyOrientation(benchmark::State &state) {
  const double type = double(state.range(0)), shape = double(state.range(1)) / 10;
  for (auto _ : state) {
    double spacing = 0, actual = 0;
    benchmark::DoNotOptimize(eslib::dGridSizeReqVB(10, shape, kRandom, type, 2, 0.9, spacing, actual));
    benchmark::DoNotOptimize(spacing);
  }
}
BENCHMARK(BM_GridSizeAnyOrientation)
    ->Args({1, 2})
    ->Args({2, 2})
    ->Args({3, 2})
    ->Args({1, 10})
    ->Unit(benchmark::kMillisecond);

void BM_HitProbabilityFixedAngle(benchmark::State &state) {
  const double shape = double(state.range(0)) / 10;
  for (auto _ : state)
    benchmark::DoNotOptimize(eslib::dElipGridVB(5, shape, 20, 12, 1, 1));
}
BENCHMARK(BM_HitProbabilityFixedAngle)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
