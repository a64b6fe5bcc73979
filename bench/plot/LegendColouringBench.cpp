// Colouring a block grid of 10^6 values through each kind of legend in one batch, and,
// for comparison, one value at a time.
#include "main/core/DefaultLegends.h"
#include "main/core/colLegends.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr size_t kBlocks = 1000000;

// The values reach 0.5 beyond both ends of the 0 to 5 range passed to the legend, so about one in
// six falls outside it and those paths are timed too. The fixed seed gives every benchmark the
// same values.
std::vector<double> BlockValues() {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> value(-0.5, 5.5);
  std::vector<double> values(kBlocks);
  for (double &v : values)
    v = value(random);
  return values;
}

std::shared_ptr<clsLegend> Legend(const char *name, bool fixed) {
  std::vector<std::string> keys;
  std::shared_ptr<colLegends> legends;
  modGeneral::CreateDefaultLegends(keys, legends);
  auto legend = legends->Item(name);
  // With limits 1 and 4, about a quarter of the values lie below the fixed range and a quarter
  // above it.
  if (fixed) {
    legend->FixedContinuousLegend = true;
    legend->FixedContinuousLegendMinimum = 1;
    legend->FixedContinuousLegendMaximum = 4;
  }
  return legend;
}

void ColourGrid(benchmark::State &state, const char *name, bool fixed) {
  const std::vector<double> values = BlockValues();
  // Sized once before the loop and overwritten by each pass, so the allocation stays out of the
  // timing.
  std::vector<long> colours(kBlocks);
  auto legend = Legend(name, fixed);
  for (auto _ : state) {
    legend->InterpretColorLegend(values, 0, 5, colours);
    benchmark::DoNotOptimize(colours.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBlocks));
}

void BM_BatchContinuous(benchmark::State &state) {
  ColourGrid(state, "Default Color", false);
}
void BM_BatchContinuousFixedRange(benchmark::State &state) {
  ColourGrid(state, "Default Color", true);
}
void BM_BatchGrayscale(benchmark::State &state) {
  ColourGrid(state, "Default Grayscale", false);
}
void BM_BatchCategorical(benchmark::State &state) {
  ColourGrid(state, "Geobayesian Scale", false);
}

// Uses the same values, legend and range as BM_BatchContinuous, so the items per second of the two
// can be compared directly.
void BM_OneValueAtATimeContinuous(benchmark::State &state) {
  const std::vector<double> values = BlockValues();
  auto legend = Legend("Default Color", false);
  for (auto _ : state) {
    double sum = 0;
    // Summing makes every returned colour count towards a result that is kept, so the compiler
    // cannot drop the calls. The conversion and the addition are therefore part of the measured
    // time.
    for (double v : values)
      sum += legend->InterpretColorLegend(v, 0, 5).ToDouble();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBlocks));
}

BENCHMARK(BM_BatchContinuous)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchContinuousFixedRange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchGrayscale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchCategorical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneValueAtATimeContinuous)->Unit(benchmark::kMillisecond);

} // namespace
