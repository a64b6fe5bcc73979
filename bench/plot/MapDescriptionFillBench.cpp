// Filling the description of a block map whose layer holds 10^6 blocks (1000 x 1000, two
// layers) with its samples, titles, picture window, colour range and legend box, as every
// redraw of an estimate does before the renderer runs.
#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include "bench/plot/BenchApplication.h"
#include <benchmark/benchmark.h>

#include <random>

#include "tests/main/plot/MapFillerTestSupport.h"

namespace {

void FillBlockMapDescription(benchmark::State &state) {
  BenchApplication();
  const long n = state.range(0);
  MapFillerFixture fixture;
  clsGridDefinition &grid = *fixture.estimation->GridDefinition();
  grid.setNumberOfX(n);
  grid.setNumberOfY(n);
  grid.setXSize(100.0 / static_cast<double>(n));
  grid.setYSize(100.0 / static_cast<double>(n));
  std::mt19937 random(3);
  std::uniform_real_distribution<double> value(0, 100);
  fixture.blockValues.assign(static_cast<size_t>(2 * n * n) + 1, 0);
  fixture.blockInclude.assign(static_cast<size_t>(2 * n * n) + 1, true);
  for (size_t k = 1; k < fixture.blockValues.size(); ++k)
    fixture.blockValues[k] = value(random);
  for (auto _ : state) {
    clsMapStructure map;
    modGraphicFunctionsLibrary::FillMapDescription(map, fixture.in);
    benchmark::DoNotOptimize(map.BlockValue(1));
  }
  state.SetItemsProcessed(state.iterations() * n * n);
}

} // namespace

BENCHMARK(FillBlockMapDescription)->Arg(1000)->Unit(benchmark::kMillisecond);
