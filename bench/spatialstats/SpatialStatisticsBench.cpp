// The local spatial statistics of 10^6 blocks (1000 x 1000 blocks of 2 on a 2,000 x 2,000
// site) from 10^4 samples: as the LISA maps compute them (one library call per super block
// of one layer, at the block centres) and as one library call over the whole grid; and
// Ripley's K of 10^6 cells, plain (the program's picture and design) and with the grid-share
// correction. The search radius 60 gives about 28 samples per block, 360 about 1,000.
#include "bench/common/BenchSite.h"
#include "bench/common/BenchSupport.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/LISAMethods.h"
#include "risklib/stats/modSpatialStatistics.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr long kSide = 1000;
constexpr double kBlock = 2;

struct Site {
  Site() {
    qputenv("KOVA4_HOME", home.path().toUtf8());
    benchsupport::AppendGeneratedSamples(samples, 10000);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setNumberOfX(kSide);
    grid->setNumberOfY(kSide);
    grid->setXSize(kBlock);
    grid->setYSize(kBlock);
    settings.setGridDefinition(grid);
    settings.setLayers(layers);
  }
  QTemporaryDir home;
  estimation::SampleArrays samples{{0.0}, {0.0}, {0.0}, {0.0}};
  std::shared_ptr<colLayer> layers = benchsupport::SquareSiteLayers(kSide * kBlock);
  clsGeospatialParameters settings;
  std::vector<bool> included = std::vector<bool>(std::size_t(kSide * kSide) + 1, true);
};

// The LISA map of the choice (1 Moran's I, 2 Ripley's K, 3 Geary's C, 5 Geary's C product).
void BM_LISAMapOf1e6Blocks(benchmark::State &state) {
  Site site;
  site.settings.setLISAModelChoice(state.range(0));
  site.settings.setLISASearchRadius(double(state.range(1)));
  const std::vector<double> estimates(std::size_t(kSide * kSide) + 1, 3.0);
  const double start = benchsupport::ProcessSeconds();
  for (auto _ : state) {
    clsErrorReport errors;
    estimation::EstimationContext context(site.samples, site.settings, site.included, errors);
    context.showMessages = false;
    std::vector<double> result;
    bool success = false;
    if (state.range(0) == 5)
      success = modGeneralModeling::LISAProductMethod(context, estimates, result);
    else
      success = modGeneralModeling::LISAMethod(context, result);
    if (!success)
      state.SkipWithError(errors.ErrorDescription().c_str());
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["cpu_s"] = benchsupport::ProcessSeconds() - start;
  state.counters["peak_MB"] = benchsupport::PeakMemoryMB();
}
BENCHMARK(BM_LISAMapOf1e6Blocks)
    ->ArgNames({"choice", "radius"})
    ->Args({1, 60})
    ->Args({3, 60})
    ->Args({5, 60})
    ->Args({2, 60})
    ->Args({1, 360})
    ->Args({3, 360})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// One library call over all 10^6 cells.
void BM_LibraryLocalGearysCOf1e6Cells(benchmark::State &state) {
  Site site;
  const auto &s = site.samples;
  for (auto _ : state) {
    std::vector<double> result;
    bool ok = false;
    modSpatialStatistics::ReturnLISAGearysC3D(s.eastings, s.northings, s.depths, s.values, kSide, kSide,
                                              {0, 0.5}, kBlock, kBlock, 1, 1, {}, double(state.range(0)),
                                              result, ok);
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["peak_MB"] = benchsupport::PeakMemoryMB();
}
BENCHMARK(BM_LibraryLocalGearysCOf1e6Cells)
    ->Arg(60)
    ->Arg(360)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// Ripley's K of 10^6 cells with the grid-share correction: the grid-cell counts cover every
// cell's disc of radius r (r / 2 rows each way).
void BM_LibraryRipleysKWithEdgeCorrectionOf1e6Cells(benchmark::State &state) {
  Site site;
  const auto &s = site.samples;
  for (auto _ : state) {
    std::vector<double> result;
    bool ok = false;
    modSpatialStatistics::ReturnRipleysK2D(s.eastings, s.northings, kSide, kSide, 1, 1, kBlock, kBlock, {},
                                           double(state.range(0)), result, ok);
    benchmark::DoNotOptimize(result.data());
  }
}
BENCHMARK(BM_LibraryRipleysKWithEdgeCorrectionOf1e6Cells)
    ->Arg(20)
    ->Arg(60)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// The plain count of one layer, as the program's Ripley's K picture and design ask for it.
void BM_LibraryRipleysKOf1e6Cells(benchmark::State &state) {
  Site site;
  const auto &s = site.samples;
  for (auto _ : state) {
    std::vector<double> result;
    bool ok = false;
    modSpatialStatistics::ReturnRipleysK3D(s.eastings, s.northings, s.depths, kSide, kSide, {0, 0.5}, 1,
                                           kBlock, kBlock, 1, 1, site.included, 60, result, ok);
    benchmark::DoNotOptimize(result.data());
  }
}
BENCHMARK(BM_LibraryRipleysKOf1e6Cells)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
