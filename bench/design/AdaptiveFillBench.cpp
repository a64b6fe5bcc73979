// The adaptive fill design placing 100 new samples on 1000 x 1000 blocks (10^6 nodes) of a
// 2,000 x 2,000 site: inclusion, qualification against the samples, and 100 gap passes
// with their disqualifications. Reports elapsed and processor time and the peak memory.
//   bench_design [--samples=file.csv] [benchmark flags]
// A samples file holds x, y, value (one heading line); the default is 200 generated samples.
#include "bench/common/BenchSite.h"
#include "bench/common/BenchSupport.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/model/design/AdaptiveFillDesign.h"

#include <benchmark/benchmark.h>

namespace {

std::string gSamplesFile;

void BM_AdaptiveFill100On1e6Nodes(benchmark::State &state) {
  estimation::SampleArrays samples{{0.0}, {0.0}, {0.0}, {0.0}};
  benchsupport::SamplesOrGenerated(gSamplesFile, 200, samples);
  clsGeospatialParameters settings;
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(1000);
  grid->setNumberOfY(1000);
  grid->setXSize(2);
  grid->setYSize(2);
  grid->setXbegin(0);
  grid->setYbegin(0);
  settings.setGridDefinition(grid);
  const auto layers = benchsupport::SquareSiteLayers(2000);
  settings.setLayers(layers);
  clsMediaData media;
  media.setMediaId(2);
  design::RankedSearchOptions options;
  options.requested = 100;
  options.tieBreaker = 4;
  const double start = benchsupport::ProcessSeconds();
  for (auto _ : state) {
    producers::PictureInputs inputs{kova::CurrentSession(), samples, *layers, media, settings};
    producers::PictureResults results;
    clsErrorReport errors;
    long identified = 0;
    design::CalculateAdaptiveFillSampleLocations(inputs, options, results, identified, errors);
    if (errors.ErrorID() != 0 || identified != 100)
      state.SkipWithError("the design did not place its 100 samples");
    benchmark::DoNotOptimize(results.newSampleEastings.data());
  }
  state.counters["cpu_s"] = benchsupport::ProcessSeconds() - start;
  state.counters["peak_MB"] = benchsupport::PeakMemoryMB();
}
BENCHMARK(BM_AdaptiveFill100On1e6Nodes)->Unit(benchmark::kSecond)->Iterations(1);

void ReadOptions(int &argc, char **argv) {
  benchsupport::TakeSamplesOption(argc, argv, gSamplesFile);
}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunBenchmarks(argc, argv, ReadOptions);
}
