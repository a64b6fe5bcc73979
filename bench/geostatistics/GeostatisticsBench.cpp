// The rose of 10,000 samples at 2.5 degrees (72 increments). Samples are generated, or read
// from a CSV file of x, y, value:
//   bench_geostatistics [--samples=file.csv] [benchmark flags]
// Each reports its time and the peak resident memory of the process.
#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographySet.h"
#include "main/model/clsSampleData.h"
#include "main/model/estimation/EstimationContext.h"
#include "main/model/modRoseDiagram.h"

#include "bench/common/BenchSupport.h"
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace {

std::string gSamplesFile;

// Each array starts with one zero as padding, so that the samples appended after it are numbered
// from 1.
estimation::SampleArrays Samples(int count) {
  estimation::SampleArrays s{{0.0}, {0.0}, {0.0}, {0.0}};
  benchsupport::SamplesOrGenerated(gSamplesFile, count, s);
  return s;
}

void BM_Rose(benchmark::State &state) {
  const auto samples = Samples(10000);
  clsSampleData data;
  data.setNumberOfSamples(double(samples.Count()));
  // Runs from 1 to the count inclusive, past the padding element. Depths are set to 0 whatever the
  // arrays hold, so pairs are separated in plan only.
  for (long i = 1; i <= samples.Count(); ++i) {
    const auto k = size_t(i);
    data.setEasting(i, samples.eastings[k]);
    data.setNorthing(i, samples.northings[k]);
    data.setDepth(i, 0);
    data.setValue(i, samples.values[k]);
  }
  clsVariographyCutoff cutoff;
  cutoff.ReSetClass(-999, false);
  cutoff.Cutoff = 0;
  cutoff.DirectionIndex = 0;
  clsVariographyDirection &d = cutoff.Major;
  d.LagNumber = 10;
  d.LagLength = 20;
  // Half the lag length, so neighbouring lags meet without a gap: around 20 and 40 they cover 10
  // to 30 and 30 to 50.
  d.LagTolerance = 10;
  d.HorizontalAngle = 0;
  // Much wider than the 2.5 degree step, so neighbouring azimuths share most of their pairs.
  d.HorizontalAngleTolerance = 22.5;
  // Large enough that the angle, not the bandwidth, limits the pairs.
  d.HorizontalBandwidth = 1e10;
  // The folder and its contents are deleted when this goes out of scope, so it has to outlive the
  // loop.
  QTemporaryDir folder;
  modRoseDiagram::RoseTable table;
  for (auto _ : state) {
    clsErrorReport errors;
    bool ok = false;
    // The callback answers 72 increments at once, whatever it is passed: 180 / 72 gives the 2.5
    // degrees.
    modRoseDiagram::CalculateRoseCovarianceValues(
        cutoff, data, errors, false, table, ok,
        [](double, const modRoseDiagram::RoseInput &, clsVariographyDirection &) { return 72.0; },
        folder.path().toStdString());
    if (!ok)
      state.SkipWithError(errors.ErrorDescription().c_str());
  }
  // The count actually used, which a samples file may make different from 10,000.
  state.counters["samples"] = double(samples.Count());
  state.counters["peak_MB"] = benchsupport::PeakMemoryMB();
}
// Wall-clock time of a single pass.
BENCHMARK(BM_Rose)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void ReadOptions(int &argc, char **argv) { benchsupport::TakeSamplesOption(argc, argv, gSamplesFile); }

} // namespace

int main(int argc, char **argv) { return benchsupport::RunBenchmarks(argc, argv, ReadOptions); }
