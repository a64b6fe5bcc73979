// The rose diagram of picture content 34 at 2.5 degrees (72 increments, 73 azimuths) over
// 10,000 and 20,000 samples through the measured-data producer: inclusion, the samples'
// container, the one pass over the pairs for every azimuth's variogram, the resampling and
// the work files. Lags of 40, ten of them (a fifth of the 2000 x 2000 site), 22.5 degrees
// either side. Reports elapsed and processor time and the peak memory of the process; the
// two sizes show how the time grows with the number of samples.
//   bench_rose [--samples=file.csv] [benchmark flags]
// A samples file (x, y, value) replaces the generated samples of both sizes.
#include "bench/common/BenchSupport.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/producers/RoseDiagrams.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

std::string gSamplesFile;

estimation::SampleArrays Samples(long count) {
  estimation::SampleArrays s{{0.0}, {0.0}, {0.0}, {0.0}};
  if (!gSamplesFile.empty()) {
    benchsupport::ReadSamplesCsv(gSamplesFile, s);
    return s;
  }
  benchsupport::AppendGeneratedSamples(s, count);
  return s;
}

// One interpolated layer; the site boundary holds every sample.
std::shared_ptr<clsGeospatialParameters> Settings() {
  auto settings = std::make_shared<clsGeospatialParameters>();
  auto layers = std::make_shared<colLayer>();
  auto layer = std::make_shared<clslayer>();
  layer->setInterpolate(true);
  layers->Add(layer);
  auto boundary = std::make_shared<clsDataSpatialExtent>();
  boundary->setEastingMinimum(-1e12);
  boundary->setEastingMaximum(1e12);
  boundary->setNorthingMinimum(-1e12);
  boundary->setNorthingMaximum(1e12);
  layers->setSiteBoundary(boundary);
  settings->setLayers(layers);
  return settings;
}

clsVariographyCutoff RoseCutoff() {
  clsVariographyCutoff cutoff;
  cutoff.ReSetClass(-999, false);
  cutoff.Cutoff = 0;
  cutoff.DirectionIndex = 0;
  clsVariographyDirection &d = cutoff.Major;
  d.Parameterized = true;
  d.LagNumber = 10;
  d.LagLength = 40;
  d.LagTolerance = 20;
  d.HorizontalAngle = 0;
  d.HorizontalAngleTolerance = 22.5;
  d.HorizontalBandwidth = 1e10;
  return cutoff;
}

void BM_RoseDiagram(benchmark::State &state) {
  const auto samples = Samples(long(state.range(0)));
  const auto settings = Settings();
  clsMediaData media;
  media.setMediaId(2);
  producers::PictureInputs inputs{kova::CurrentSession(), samples, *settings->Layers(), media, *settings};
  QTemporaryDir folder;
  modGeneralModeling::RoseSettings rose;
  rose.workFolder = folder.path().toStdString();
  rose.chooser = [](double, const modRoseDiagram::RoseInput &, clsVariographyDirection &) { return 72.0; };
  clsVariographyCutoff cutoff = RoseCutoff();
  modRoseDiagram::RoseTable table;
  std::vector<bool> flags;
  const double cpuBefore = benchsupport::ProcessSeconds();
  for (auto _ : state) {
    clsErrorReport errors;
    bool ok = false;
    ok = modGeneralModeling::DevelopRoseDiagram(inputs, cutoff, rose, table, flags, errors);
    if (!ok)
      state.SkipWithError(errors.ErrorDescription().c_str());
  }
  state.counters["process_cpu_s_per_rose"] =
      (benchsupport::ProcessSeconds() - cpuBefore) / double(state.iterations());
  state.counters["samples"] = double(samples.Count());
  state.counters["azimuths"] = double(table.size());
  state.counters["peak_memory_MB"] = benchsupport::PeakMemoryMB();
}
BENCHMARK(BM_RoseDiagram)->Arg(10000)->Arg(20000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void ReadOptions(int &argc, char **argv) {
  benchsupport::TakeSamplesOption(argc, argv, gSamplesFile);
}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunBenchmarks(argc, argv, ReadOptions);
}
