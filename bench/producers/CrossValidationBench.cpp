// The cross-validation map of 5,000 samples: inclusion, every sample left out in turn and
// estimated from the others (in process), the summaries and the plotted errors; by ordinary
// kriging and by indicator kriging (three cutoffs at the quartiles) with 16 neighbours, and
// by natural neighbour. Reports elapsed and processor time
// and the peak memory.
//   bench_crossvalidation [--samples=file.csv] [benchmark flags]
// A samples file holds x, y, value (one heading line); the default is 5,000 generated
// samples over a 2,000 x 2,000 site.
#include "bench/common/BenchModels.h"
#include "bench/common/BenchSupport.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsVariographySet.h"
#include "main/model/producers/CrossValidationMap.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

std::string gSamplesFile;

estimation::SampleArrays Samples() {
  estimation::SampleArrays s{{0.0}, {0.0}, {0.0}, {0.0}};
  benchsupport::SamplesOrGenerated(gSamplesFile, 5000, s);
  return s;
}

// The method (3 ordinary or 4 indicator kriging with 16 neighbours within 400, 5 natural
// neighbour); a
// layer and a site boundary around every sample.
std::shared_ptr<clsGeospatialParameters> Settings(const estimation::SampleArrays &s, long method) {
  auto settings = std::make_shared<clsGeospatialParameters>();
  settings->setChosenInterpolationScheme(method);
  settings->setEstimationOption(1);
  settings->setMinimumData(1);
  settings->setMaximumData(16);
  settings->setOctant(0);
  settings->setSearchRadiusAlongMajorAxis(400);
  settings->setSearchRadiusAlongMinorAxis(400);
  auto layers = std::make_shared<colLayer>();
  auto layer = std::make_shared<clslayer>();
  layer->setInterpolate(true);
  layers->Add(layer);
  auto boundary = std::make_shared<clsDataSpatialExtent>();
  boundary->setEastingMinimum(*std::min_element(s.eastings.begin() + 1, s.eastings.end()) - 1);
  boundary->setEastingMaximum(*std::max_element(s.eastings.begin() + 1, s.eastings.end()) + 1);
  boundary->setNorthingMinimum(*std::min_element(s.northings.begin() + 1, s.northings.end()) - 1);
  boundary->setNorthingMaximum(*std::max_element(s.northings.begin() + 1, s.northings.end()) + 1);
  layers->setSiteBoundary(boundary);
  settings->setLayers(layers);
  return settings;
}

void RunCrossValidationMap(benchmark::State &state, long method) {
  QTemporaryDir home;
  qputenv("KOVA4_HOME", home.path().toUtf8());
  const estimation::SampleArrays samples = Samples();
  const auto settings = Settings(samples, method);
  clsVariographySet variography;
  benchsupport::SetSphericalModel(variography.Cutoff(0));
  benchsupport::AddQuartileCutoffs(variography, samples.values);
  clsMediaData media;
  media.setMediaId(2);
  producers::PictureInputs inputs{kova::CurrentSession(), samples, *settings->Layers(), media, *settings};
  inputs.variography = &variography;
  kova::Feedback progress;
  inputs.progress = &progress;
  clsCrossValidationInformation information;
  information.setReportCrossValidationResults(true);
  long estimated = 0;
  const double cpuBefore = benchsupport::ProcessSeconds();
  for (auto _ : state) {
    producers::PictureResults results;
    clsErrorReport errors;
    bool success = false;
    success = modGeneralModeling::DevelopCrossValidationMap(inputs, information, results, errors);
    if (!success)
      state.SkipWithError(errors.ErrorDescription().c_str());
    estimated = samples.Count() - information.UnestimatedPoints();
  }
  state.counters["process_cpu_s_per_map"] =
      (benchsupport::ProcessSeconds() - cpuBefore) / double(state.iterations());
  state.counters["samples"] = double(samples.Count());
  state.counters["estimated"] = double(estimated);
  state.counters["peak_memory_MB"] = benchsupport::PeakMemoryMB();
}

void BM_CrossValidationMap(benchmark::State &state) {
  RunCrossValidationMap(state, 3);
}
BENCHMARK(BM_CrossValidationMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_CrossValidationMapIndicatorKriging(benchmark::State &state) {
  RunCrossValidationMap(state, 4);
}
BENCHMARK(BM_CrossValidationMapIndicatorKriging)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_CrossValidationMapNaturalNeighbour(benchmark::State &state) {
  RunCrossValidationMap(state, 5);
}
BENCHMARK(BM_CrossValidationMapNaturalNeighbour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void ReadOptions(int &argc, char **argv) {
  benchsupport::TakeSamplesOption(argc, argv, gSamplesFile);
}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunBenchmarks(argc, argv, ReadOptions);
}
