// Ordinary kriging of one map through the program's estimation driver: 10,000 samples
// (generated, or read from a CSV file of x, y, value) kriged onto 200 x 200 blocks of 10
// (16 super blocks) with 32 neighbours, through the work files and the library into the
// block array. Reports elapsed and processor time (all threads of the process).
//   bench_estimation [--samples=file.csv] [--grid=nx,ny,xbegin,ybegin,size]
//                    [--write=estimates.csv] [benchmark flags]
// --write stores the block estimates ("x,y,est", rows south to north) so that
// chain_gstat_compare.sh can compare them with gstat's krige on the same data and model.
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/estimation/SilentEstimationProgress.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace {

struct Options {
  std::string samplesFile, writeFile;
  long nx = 200, ny = 200;
  double xbegin = 0, ybegin = 0, size = 10;
};
Options gOptions;

estimation::SampleArrays Generated(int count) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(0, 2000);
  std::normal_distribution<double> noise(0, 0.3);
  estimation::SampleArrays s;
  for (auto *a : {&s.values, &s.eastings, &s.northings, &s.depths})
    a->assign(1, 0.0);
  for (int i = 0; i < count; ++i) {
    const double x = u(rng), y = u(rng);
    s.eastings.push_back(x);
    s.northings.push_back(y);
    s.depths.push_back(0);
    s.values.push_back(10 + 3 * std::sin(x / 300) * std::cos(y / 400) + noise(rng));
  }
  return s;
}

estimation::SampleArrays FromCsv(const std::string &file) {
  estimation::SampleArrays s;
  for (auto *a : {&s.values, &s.eastings, &s.northings, &s.depths})
    a->assign(1, 0.0);
  std::ifstream in(file);
  std::string line;
  std::getline(in, line); // header
  while (std::getline(in, line)) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream items(line);
    double x, y, v;
    if (items >> x >> y >> v) {
      s.eastings.push_back(x);
      s.northings.push_back(y);
      s.depths.push_back(0);
      s.values.push_back(v);
    }
  }
  return s;
}

double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

void WriteEstimates(const std::vector<double> &estimate) {
  std::ofstream out(gOptions.writeFile);
  out << "x,y,est\n";
  char line[128];
  for (long r = 0; r < gOptions.ny; ++r)
    for (long c = 0; c < gOptions.nx; ++c) {
      const double value = estimate[std::size_t(r * gOptions.nx + c + 1)];
      std::snprintf(line, sizeof line, "%.17g,%.17g,%.17g\n", gOptions.xbegin + (c + 0.5) * gOptions.size,
                    gOptions.ybegin + (r + 0.5) * gOptions.size, value == -1e20 ? -999 : value);
      out << line;
    }
}

void BM_OrdinaryKrigingMap(benchmark::State &state) {
  QTemporaryDir home;
  qputenv("KOVA4_HOME", home.path().toUtf8());
  const auto samples = gOptions.samplesFile.empty() ? Generated(10000) : FromCsv(gOptions.samplesFile);
  clsGeospatialParameters settings;
  settings.setChosenInterpolationScheme(3);
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(gOptions.nx);
  grid->setNumberOfY(gOptions.ny);
  grid->setXbegin(gOptions.xbegin);
  grid->setYbegin(gOptions.ybegin);
  grid->setXSize(gOptions.size);
  grid->setYSize(gOptions.size);
  settings.setGridDefinition(grid);
  auto layers = std::make_shared<colLayer>();
  auto layer = std::make_shared<clslayer>();
  layer->setInterpolate(true);
  layers->Add(layer);
  settings.setLayers(layers);
  settings.setMinimumData(1);
  settings.setMaximumData(32);
  settings.setSearchRadiusAlongMajorAxis(1e6);
  settings.setSearchRadiusAlongMinorAxis(1e6);
  clsVariographySet variography;
  clsVariographyCutoff &model = variography.Cutoff(0);
  model.Nugget = 0.1;
  model.CorrelationFirst.StructureID = 1;
  model.CorrelationFirst.MajorRange = 500;
  model.CorrelationFirst.MinorRange = 500;
  model.CorrelationFirst.Contribution = 1;
  model.CorrelationFirst.HorizontalAngle = 0;
  const std::vector<bool> included(std::size_t(gOptions.nx * gOptions.ny) + 1, true);
  estimation::SilentEstimationProgress progress;
  std::vector<double> estimate, variance;
  const double cpuBefore = ProcessSeconds();
  for (auto _ : state) {
    modGeneralModeling::RawContourMapRequest request(settings, samples, included);
    request.variography = &variography;
    request.showMessages = false;
    request.progress = &progress;
    clsErrorReport errors;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
    if (errors.ErrorID() != 0)
      state.SkipWithError(errors.ErrorDescription().c_str());
  }
  state.counters["process_cpu_s_per_map"] = (ProcessSeconds() - cpuBefore) / double(state.iterations());
  state.counters["samples"] = double(samples.Count());
  if (!gOptions.writeFile.empty())
    WriteEstimates(estimate);
}
BENCHMARK(BM_OrdinaryKrigingMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Takes this benchmark's own flags out of the arguments before the library sees them.
void ReadOptions(int &argc, char **argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--samples=", 0) == 0)
      gOptions.samplesFile = a.substr(10);
    else if (a.rfind("--write=", 0) == 0)
      gOptions.writeFile = a.substr(8);
    else if (a.rfind("--grid=", 0) == 0)
      std::sscanf(a.c_str() + 7, "%ld,%ld,%lf,%lf,%lf", &gOptions.nx, &gOptions.ny, &gOptions.xbegin,
                  &gOptions.ybegin, &gOptions.size);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  ReadOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
