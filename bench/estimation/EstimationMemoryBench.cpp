// The heap an estimation holds per block at its peak, which the block limit and the memory
// check of a run rest on (estimation::kBytesPerBlock): every allocation of this program is
// counted, and the peak above what was held before the run is divided by the blocks.
//   - the engine alone: ProduceRawContourMap with its include flags, by method;
//   - the estimation map of the picture producers, with the previous picture's arrays held
//     while the new one is made, as the program does;
//   - the experimental variograms of a rose, per lag and azimuth (estimation::VariogramMemory).
// Counters: "peak_bytes_per_block", "peak_bytes_per_lag_and_azimuth".
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsVariographySet.h"
#include "main/model/AzimuthVariograms.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/producers/EstimationPictures.h"

#include "bench/common/BenchModels.h"
#include "bench/common/BenchSupport.h"
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<long long> gHeld{0}, gPeak{0};

void Count(long long bytes) {
  const long long held = gHeld += bytes;
  long long peak = gPeak.load();
  while (held > peak && !gPeak.compare_exchange_weak(peak, held)) {
  }
}

} // namespace

void *operator new(std::size_t size) {
  void *p = std::malloc(size ? size : 1);
  if (!p)
    throw std::bad_alloc();
  Count(static_cast<long long>(malloc_usable_size(p)));
  return p;
}

void operator delete(void *p) noexcept {
  if (!p)
    return;
  Count(-static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}

void operator delete(void *p, std::size_t) noexcept {
  operator delete(p);
}

namespace {

constexpr long kSide = 1000; // 1,000,000 blocks in one layer

struct Run {
  QTemporaryDir home;
  clsGeospatialParameters settings;
  std::shared_ptr<colLayer> layers = std::make_shared<colLayer>();
  clsVariographySet variography;
  clsMediaData media;
  estimation::SampleArrays samples;

  explicit Run(long scheme) {
    qputenv("KOVA4_HOME", home.path().toUtf8());
    settings.setChosenInterpolationScheme(scheme);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setNumberOfX(kSide);
    grid->setNumberOfY(kSide);
    grid->setXSize(2);
    grid->setYSize(2);
    settings.setGridDefinition(grid);
    auto layer = std::make_shared<clslayer>();
    layer->setInterpolate(true);
    layers->Add(layer);
    auto boundary = std::make_shared<clsDataSpatialExtent>();
    boundary->setEastingMaximum(2.0 * kSide);
    boundary->setNorthingMaximum(2.0 * kSide);
    layers->setSiteBoundary(boundary);
    settings.setLayers(layers);
    settings.setMinimumData(1);
    settings.setMaximumData(16);
    settings.setSearchRadiusAlongMajorAxis(400);
    settings.setSearchRadiusAlongMinorAxis(400);
    settings.setInverseDistancePower(2);
    benchsupport::SetSphericalModel(variography.Cutoff(0));
    media.setMediaId(2);
    for (auto *a : {&samples.values, &samples.eastings, &samples.northings, &samples.depths})
      a->assign(1, 0.0);
    benchsupport::AppendGeneratedSamples(samples, 2000);
  }
};

void Report(benchmark::State &state, long long before) {
  state.counters["peak_bytes_per_block"] = double(gPeak.load() - before) / double(kSide * kSide);
}

// scheme, log-normal (ordinary kriging only)
void BM_EnginePeakBytesPerBlock(benchmark::State &state) {
  Run run(state.range(0));
  kova::Feedback progress;
  long long before = 0;
  for (auto _ : state) {
    before = gPeak = gHeld.load();
    const std::vector<bool> included(std::size_t(kSide * kSide) + 1, true);
    modGeneralModeling::RawContourMapRequest request(run.settings, run.samples, included);
    request.variography = &run.variography;
    request.logNormal = state.range(1) != 0;
    request.showMessages = false;
    request.progress = &progress;
    std::vector<double> estimate, variance;
    clsErrorReport errors;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
    if (errors.ErrorID() != 0)
      state.SkipWithError(errors.ErrorDescription().c_str());
  }
  Report(state, before);
}
BENCHMARK(BM_EnginePeakBytesPerBlock)
    ->ArgNames({"scheme", "lognormal"})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The estimation map over the results of an earlier one, which stay held until the new
// picture is handed over.
void BM_EstimationMapPeakBytesPerBlock(benchmark::State &state) {
  Run run(3);
  kova::Feedback progress;
  producers::PictureInputs inputs{kova::CurrentSession(), run.samples, *run.layers, run.media, run.settings};
  inputs.variography = &run.variography;
  inputs.logNormal = state.range(0) != 0;
  inputs.showMessages = false;
  inputs.progress = &progress;
  producers::PictureResults results;
  bool success = false;
  clsErrorReport first;
  success = modGeneralModeling::DevelopEstimationMap(inputs, results, first);
  long long before = 0;
  for (auto _ : state) {
    before = gPeak = gHeld.load();
    clsErrorReport errors;
    success = modGeneralModeling::DevelopEstimationMap(inputs, results, errors);
    if (!success)
      state.SkipWithError(errors.ErrorDescription().c_str());
  }
  Report(state, before);
}
BENCHMARK(BM_EstimationMapPeakBytesPerBlock)
    ->ArgNames({"lognormal"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The rose's pass over 73 azimuths with 1,000 lags over 5,000 samples (the library's 64
// chunks of partial sums): the peak per lag and azimuth, against the 2,304 bytes that
// estimation::VariogramMemory counts (3 x 32 doubles of output, 64 sums of 24 bytes).
void BM_VariogramPeakBytesPerLagAndAzimuth(benchmark::State &state) {
  constexpr long kLags = 1000;
  estimation::SampleArrays samples;
  for (auto *a : {&samples.values, &samples.eastings, &samples.northings, &samples.depths})
    a->assign(1, 0.0);
  benchsupport::AppendGeneratedSamples(samples, 5000);
  modGeneralModeling::VariogramDirection d;
  d.lagCount = kLags;
  d.lagLength = 2;
  d.lagTolerance = 1;
  std::vector<double> angles;
  for (int k = 0; k <= 72; ++k)
    angles.push_back(2.5 * k);
  long long before = 0;
  for (auto _ : state) {
    before = gPeak = gHeld.load();
    modGeneralModeling::AzimuthVariograms pass;
    clsErrorReport errors;
    if (!pass.Compute(samples.Count(), samples.eastings, samples.northings, samples.depths, samples.values, d,
                      angles, 0, false, errors))
      state.SkipWithError(errors.ErrorDescription().c_str());
  }
  state.counters["peak_bytes_per_lag_and_azimuth"] = double(gPeak.load() - before) / (double(kLags) * 73);
}
BENCHMARK(BM_VariogramPeakBytesPerLagAndAzimuth)->Unit(benchmark::kMillisecond)->Iterations(1);

void NoOptions(int &, char **) {}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunBenchmarks(argc, argv, NoOptions);
}
