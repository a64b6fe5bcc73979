// The pooled risk map of 10 contaminants over 1000 x 1000 blocks (10^6 blocks): each
// contaminant estimated by inverse distance (12 neighbours) through the estimation chain,
// its risks summed block by block, and every estimate stored in the project table
// "Results Table". Reports elapsed and processor time and the peak memory of the process.
//   bench_producers [--samples=file.csv] [--grid=nx,ny] [--contaminants=n] [benchmark flags]
// A samples file (x, y, value) is used for every contaminant, each scaled by its number;
// the default is 2,000 generated samples per contaminant.
#include "bench/common/BenchSupport.h"
#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/model/producers/PooledRiskMap.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/resource.h>

namespace {

// The blocks are 1 x 1, so nx and ny are also the lengths of the site's sides. ReadOptions must
// fill these before the benchmarks run, since the grid, the boundary and the generated samples are
// all derived from them.
struct Options {
  std::string samplesFile;
  long nx = 1000, ny = 1000, contaminants = 10;
};
Options gOptions;

// The contaminant's number is the seed, so each run repeats the same samples while the
// contaminants differ in both positions and values.
estimation::SampleArrays Generated(unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(0, double(gOptions.nx));
  // Entry 0 of each array is a filler; the samples start at index 1.
  estimation::SampleArrays s{{0.0}, {0.0}, {0.0}, {0.0}};
  for (int i = 0; i < 2000; ++i) {
    // Both draws lie between 0 and nx, and the second is scaled to the height of the site: on a
    // grid of 1000 x 500 a draw of 800 becomes a y of 400.
    const double x = u(rng), y = u(rng) * double(gOptions.ny) / double(gOptions.nx);
    s.eastings.push_back(x);
    s.northings.push_back(y);
    s.depths.push_back(0);
    // The product of sine and cosine stays within -1 and 1, so the values stay between 3 and 7.
    // The seed shifts the pattern along x.
    s.values.push_back(5 + 2 * std::sin(x / 150 + seed) * std::cos(y / 200));
  }
  return s;
}

estimation::SampleArrays FromCsv(const std::string &file, long scale) {
  estimation::SampleArrays s{{0.0}, {0.0}, {0.0}, {0.0}};
  benchsupport::ReadSamplesCsv(file, s, double(scale));
  return s;
}

// Risk 1e-3 per unit of concentration.
class LinearRisk : public analysis::HumanHealthRiskServices {
public:
  void ProduceRiskForOneContaminant(const kova::Session &, long, bool, const std::vector<double> &c,
                                    std::vector<double> &risks, clsErrorReport &) override {
    risks.resize(c.size());
    // A value of exactly -1e20 passes through unchanged, as scaling would turn it into -1e17 and a
    // later test for it would miss it. Other values are scaled: 5 becomes 0.005.
    std::transform(c.begin(), c.end(), risks.begin(), [](double v) { return v == -1e20 ? v : 1e-3 * v; });
  }
  double ProduceRiskForContaminants(const kova::Session &, long, bool, double c, clsErrorReport &) override {
    return 1e-3 * c;
  }
  // This and the next override do nothing, so no window opens and the risk parameters stay as they
  // were passed in.
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) override {}
  void ChooseRiskScenario(const kova::Session &, long, clsRiskParameters &, clsErrorReport &) override {}
  double ProducePRGValue(const kova::Session &, long) override { return 0; }
};

std::shared_ptr<clsGeospatialParameters> Settings() {
  auto settings = std::make_shared<clsGeospatialParameters>();
  settings->setChosenInterpolationScheme(2);
  settings->setInverseDistancePower(2);
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(gOptions.nx);
  grid->setNumberOfY(gOptions.ny);
  grid->setXSize(1);
  grid->setYSize(1);
  settings->setGridDefinition(grid);
  auto layers = std::make_shared<colLayer>();
  auto layer = std::make_shared<clslayer>();
  layer->setInterpolate(true);
  layers->Add(layer);
  auto boundary = std::make_shared<clsDataSpatialExtent>();
  // The same extent as the grid of 1 x 1 blocks, which the generated samples also lie within.
  boundary->setEastingMaximum(double(gOptions.nx));
  boundary->setNorthingMaximum(double(gOptions.ny));
  layers->setSiteBoundary(boundary);
  settings->setLayers(layers);
  settings->setMinimumData(1);
  settings->setMaximumData(12);
  // Far wider than the default site, whose diagonal is about 1414, so there the maximum of 12
  // neighbours limits the search and not the radius.
  settings->setSearchRadiusAlongMajorAxis(1e6);
  settings->setSearchRadiusAlongMinorAxis(1e6);
  return settings;
}

void BM_PooledRiskMap(benchmark::State &state) {
  QTemporaryDir home;
  qputenv("KOVA4_HOME", home.path().toUtf8());
  auto db = dao::DBEngine().CreateDatabase(home.path().toStdString() + "/pooled.kvd");
  const auto settings = Settings();
  clsMediaData media;
  media.setMediaId(2);
  std::vector<estimation::SampleArrays> samples;
  // The request is set up once and used for every pass. What it is given by address here, the
  // settings, the risk service and the progress, must live until the loop ends.
  producers::PooledRiskRequest request{kova::CurrentSession(), *db, *settings, *settings->Layers(), media};
  for (long k = 1; k <= gOptions.contaminants; ++k) {
    samples.push_back(gOptions.samplesFile.empty() ? Generated(unsigned(k))
                                                   : FromCsv(gOptions.samplesFile, k));
    request.contaminants.push_back(
        {k, "Contaminant " + std::to_string(k), settings.get(), nullptr, false, 0});
  }
  // Contaminants count from 1 and the vector from 0, so contaminant 1 reads samples[0]. The arrays
  // are copied, which leaves the originals intact for another pass.
  request.retrieve = [&](long c, estimation::SampleArrays &s, bool &spread) {
    s = samples[std::size_t(c - 1)];
    spread = false;
  };
  LinearRisk risk;
  request.risk = &risk;
  kova::Feedback progress;
  request.progress = &progress;
  // Read after the samples are made, so that their generation or reading does not count. The
  // figure covers the whole process and can exceed the elapsed time when several threads work.
  const double cpuBefore = benchsupport::ProcessSeconds();
  for (auto _ : state) {
    producers::PooledRiskResults results;
    clsErrorReport errors;
    if (!producers::PooledRiskMap(request, results, errors))
      state.SkipWithError(errors.ErrorDescription().c_str());
  }
  state.counters["process_cpu_s_per_map"] =
      (benchsupport::ProcessSeconds() - cpuBefore) / double(state.iterations());
  state.counters["blocks"] = double(gOptions.nx * gOptions.ny);
  state.counters["contaminants"] = double(gOptions.contaminants);
  state.counters["peak_memory_MB"] = benchsupport::PeakMemoryMB();
}
BENCHMARK(BM_PooledRiskMap)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Takes this program's own options out of argv and moves the rest down, so that the benchmark
// library sees only its own flags. With "--grid=500,400 --benchmark_list_tests" the second flag
// moves to argv[1] and argc becomes 2.
void ReadOptions(int &argc, char **argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // rfind with position 0 matches only at the start of the argument, so it works as a prefix
    // test; the offsets 10, 7 and 15 are the lengths of the prefixes.
    if (a.rfind("--samples=", 0) == 0)
      gOptions.samplesFile = a.substr(10);
    else if (a.rfind("--grid=", 0) == 0)
      std::sscanf(a.c_str() + 7, "%ld,%ld", &gOptions.nx, &gOptions.ny);
    else if (a.rfind("--contaminants=", 0) == 0)
      gOptions.contaminants = std::stol(a.substr(15));
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
}

} // namespace

int main(int argc, char **argv) {
  // Must come before the QApplication, which chooses its platform plugin when it is constructed;
  // with "offscreen" no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ReadOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
