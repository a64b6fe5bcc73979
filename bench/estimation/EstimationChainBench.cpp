// Ordinary kriging of one map as the program makes it: 20,000 samples (spread evenly over
// the site, or clustered around hot spots, or read from a CSV file of x, y, value) stored in
// a project, retrieved from it, and kriged through the program's estimation driver onto
// 200 x 200 blocks of 10 (16 super blocks) with 32 neighbours, through the work files and
// the library into the block array. Reports per map the processor time (all threads of the
// process) and the elapsed time of the retrieval and the estimation together, and the
// processor time of the retrieval alone; the paired benchmark, the clustered map on all
// processors against one core. in_process 0 runs the estimation through the work
// files, 1 in process from the samples in memory (the path of the area-of-concern
// simulations and the pooled risk map), with the same numbers; clustered 0 takes the evenly
// spread samples, 1 the clustered ones.
//   bench_estimation [--samples=file.csv] [--grid=nx,ny,xbegin,ybegin,size]
//                    [--write=folder] [benchmark flags]
// --write stores in the folder each data set's samples ("samples_<set>.csv": x,y,v) and
// each run's block estimates and variances ("estimates_<set>_<path>.csv": x,y,est,var, rows
// south to north) so that chain_gstat_compare.sh can compare them with gstat's krige on
// the same data and model.
#include "main/core/Feedback.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/data/modDatabaseOperations.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"

#include "bench/common/BenchModels.h"
#include "bench/common/BenchSupport.h"
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace {

struct Options {
  std::string samplesFile, writeFolder;
  long nx = 200, ny = 200;
  double xbegin = 0, ybegin = 0, size = 10;
};
Options gOptions;

constexpr long kSamples = 20000;

estimation::SampleArrays Generated(bool clustered) {
  estimation::SampleArrays s;
  for (auto *a : {&s.values, &s.eastings, &s.northings, &s.depths})
    a->assign(1, 0.0);
  if (clustered)
    benchsupport::AppendClusteredSamples(s, kSamples, 7);
  else
    benchsupport::AppendGeneratedSamples(s, kSamples, 7);
  return s;
}

estimation::SampleArrays FromCsv(const std::string &file) {
  estimation::SampleArrays s;
  for (auto *a : {&s.values, &s.eastings, &s.northings, &s.depths})
    a->assign(1, 0.0);
  benchsupport::ReadSamplesCsv(file, s);
  return s;
}

const std::vector<long> kRoles{5, 4, 1, 2, 3, 6, 7, 8, 9};
const std::vector<std::string> kColumns{"",     "Easting", "Northing", "Depth", "CAS",
                                        "Name", "Value",   "Detect",   "Media", "Date"};

// A project whose Selected Data holds the samples as the one contaminant's detects.
std::shared_ptr<dao::Database> ProjectOf(const estimation::SampleArrays &samples, const QString &folder) {
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase((folder + "/chain.kvd").toStdString());
  std::string mediaField, depthField;
  modDatabaseOperations::CreateSampleDataTable(*db, 9, kRoles, kColumns, "Selected Data", mediaField,
                                               depthField);
  modDatabaseOperations::CreateNonDetectOptionTable(*db);
  auto &ws = dao::DBEngine().Workspaces(0);
  ws.BeginTrans();
  auto table = db->OpenRecordset("Selected Data", dao::dbOpenTable);
  for (long i = 1; i <= samples.Count(); ++i) {
    const auto k = std::size_t(i);
    table->AddNew();
    table->Fields(0).SetValue(samples.eastings[k]);
    table->Fields(1).SetValue(samples.northings[k]);
    table->Fields(2).SetValue(0.0);
    table->Fields(3).SetValue(std::string("CAS-1"));
    table->Fields(4).SetValue(std::string("Contaminant 1"));
    char value[32];
    *std::to_chars(value, value + sizeof value - 1, samples.values[k]).ptr = '\0';
    table->Fields(5).SetValue(std::string(value)); // the project keeps values as imported text
    table->Fields(6).SetValue(std::string("1"));
    table->Fields(7).SetValue(std::string("SO"));
    table->Fields(8).SetValue(dao::Value::Date(43831.0));
    table->Set("DuplicateID", 0L);
    table->Set("ChemicalId", 1L);
    table->Set("ContaminantIsIncluded", -1L);
    table->Set("TableIndexer", i);
    table->Update();
  }
  table->Close();
  ws.CommitTrans();
  return db;
}

// The contaminant's samples as the program retrieves them for a map.
estimation::SampleArrays Retrieve(dao::Database &db) {
  clsMediaData media;
  clsDuplicatesData duplicates;
  duplicates.setDuplicateReductionOption(0);
  const clsQueryParameters query = benchsupport::QueryOfEverySample();
  modDatabaseOperations::SampleArrays retrieved;
  long count = 0;
  bool canceled = false;
  modDatabaseOperations::RetrieveContaminantData(db, media, duplicates, 1, 1, query, retrieved, count, kRoles,
                                                 kColumns, kova::NoFeedback(), canceled);
  estimation::SampleArrays s;
  s.values = std::move(retrieved.Values);
  s.eastings = std::move(retrieved.Eastings);
  s.northings = std::move(retrieved.Northings);
  s.depths = std::move(retrieved.Depths);
  return s;
}

std::string DataSetName(bool clustered) {
  return !gOptions.samplesFile.empty() ? "file" : clustered ? "clustered" : "uniform";
}

void WriteSamples(const estimation::SampleArrays &samples, const std::string &file) {
  std::ofstream out(file);
  out << "x,y,v\n";
  char line[128];
  for (long i = 1; i <= samples.Count(); ++i) {
    const auto k = std::size_t(i);
    std::snprintf(line, sizeof line, "%.17g,%.17g,%.17g\n", samples.eastings[k], samples.northings[k],
                  samples.values[k]);
    out << line;
  }
}

void WriteEstimates(const std::vector<double> &estimate, const std::vector<double> &variance,
                    const std::string &file) {
  std::ofstream out(file);
  out << "x,y,est,var\n";
  char line[160];
  const auto written = [](double value) { return value == -1e20 ? -999 : value; };
  for (long r = 0; r < gOptions.ny; ++r)
    for (long c = 0; c < gOptions.nx; ++c) {
      const auto t = std::size_t(r * gOptions.nx + c + 1);
      std::snprintf(line, sizeof line, "%.17g,%.17g,%.17g,%.17g\n",
                    gOptions.xbegin + (c + 0.5) * gOptions.size, gOptions.ybegin + (r + 0.5) * gOptions.size,
                    written(estimate[t]), written(variance[t]));
      out << line;
    }
}

// One data set stored in a project, with the settings of the program's ordinary kriging map of
// it: each Run retrieves the samples and makes the map through the path asked for.
class ChainMap {
public:
  explicit ChainMap(bool clustered)
      : stored_(gOptions.samplesFile.empty() ? Generated(clustered) : FromCsv(gOptions.samplesFile)),
        included_(std::size_t(gOptions.nx * gOptions.ny) + 1, true) {
    qputenv("KOVA4_HOME", home_.path().toUtf8());
    project_ = ProjectOf(stored_, home_.path());
    settings_.setChosenInterpolationScheme(3);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setNumberOfX(gOptions.nx);
    grid->setNumberOfY(gOptions.ny);
    grid->setXbegin(gOptions.xbegin);
    grid->setYbegin(gOptions.ybegin);
    grid->setXSize(gOptions.size);
    grid->setYSize(gOptions.size);
    settings_.setGridDefinition(grid);
    auto layers = std::make_shared<colLayer>();
    auto layer = std::make_shared<clslayer>();
    layer->setInterpolate(true);
    layers->Add(layer);
    settings_.setLayers(layers);
    settings_.setMinimumData(1);
    settings_.setMaximumData(32);
    settings_.setSearchRadiusAlongMajorAxis(1e6);
    settings_.setSearchRadiusAlongMinorAxis(1e6);
    benchsupport::SetSphericalModel(variography_.Cutoff(0));
  }

  // One map; false (with the state told why) when the chain refused it. The processor time of
  // the retrieval is added to `retrievalCpu` when given.
  bool Run(benchmark::State &state, bool inProcess, double *retrievalCpu = nullptr) {
    const double retrievalStart = benchsupport::ProcessSeconds();
    samples_ = Retrieve(*project_);
    if (retrievalCpu)
      *retrievalCpu += benchsupport::ProcessSeconds() - retrievalStart;
    if (samples_.Count() != stored_.Count()) {
      state.SkipWithError("the project gave back another number of samples");
      return false;
    }
    modGeneralModeling::RawContourMapRequest request(settings_, samples_, included_);
    request.variography = &variography_;
    request.showMessages = false;
    request.progress = &progress_;
    request.inProcess = inProcess;
    clsErrorReport errors;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
    if (errors.ErrorID() != 0) {
      state.SkipWithError(errors.ErrorDescription().c_str());
      return false;
    }
    return true;
  }

  const estimation::SampleArrays &Stored() const { return stored_; }
  std::vector<double> estimate, variance;

private:
  QTemporaryDir home_;
  estimation::SampleArrays stored_;
  std::shared_ptr<dao::Database> project_;
  estimation::SampleArrays samples_;
  clsGeospatialParameters settings_;
  clsVariographySet variography_;
  std::vector<bool> included_;
  kova::Feedback progress_;
};

void BM_OrdinaryKrigingMap(benchmark::State &state) {
  const bool inProcess = state.range(0) != 0, clustered = state.range(1) != 0;
  ChainMap map(clustered);
  const double cpuBefore = benchsupport::ProcessSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  double retrievalCpu = 0;
  for (auto _ : state)
    if (!map.Run(state, inProcess, &retrievalCpu))
      break;
  const double maps = double(state.iterations());
  state.counters["process_cpu_s_per_map"] = (benchsupport::ProcessSeconds() - cpuBefore) / maps;
  state.counters["elapsed_s_per_map"] =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count() / maps;
  state.counters["retrieval_cpu_s_per_map"] = retrievalCpu / maps;
  state.counters["samples"] = double(map.Stored().Count());
  if (!gOptions.writeFolder.empty()) {
    const std::string set = DataSetName(clustered);
    WriteSamples(map.Stored(), gOptions.writeFolder + "/samples_" + set + ".csv");
    WriteEstimates(map.estimate, map.variance,
                   gOptions.writeFolder + "/estimates_" + set + (inProcess ? "_inprocess" : "_files") +
                       ".csv");
  }
}
BENCHMARK(BM_OrdinaryKrigingMap)
    ->ArgNames({"in_process", "clustered"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The clustered map on all the processors and on one, in turn map by map (the calling thread's
// processors set for each, so that the estimation uses one thread or all), with the median of
// the ratios of the pairs' processor times: a drift of the machine's speed over seconds moves
// both maps of a pair alike, and both must give every block the same estimate and variance.
void BM_OrdinaryKrigingMapPairedWithOneCore(benchmark::State &state) {
  const bool inProcess = state.range(0) != 0;
  ChainMap map(true);
  const benchsupport::Processors processors;
  benchsupport::PairedWithOneCore pairs;
  std::vector<double> elapsed;
  for (auto _ : state) {
    processors.UseOne();
    double before = benchsupport::ProcessSeconds();
    if (!map.Run(state, inProcess))
      break;
    const double oneCore = benchsupport::ProcessSeconds() - before;
    const std::vector<double> estimate = map.estimate, variance = map.variance;
    processors.UseAll();
    before = benchsupport::ProcessSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    if (!map.Run(state, inProcess))
      break;
    pairs.Add(oneCore, benchsupport::ProcessSeconds() - before);
    elapsed.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count());
    if (map.estimate != estimate || map.variance != variance) {
      state.SkipWithError("one core and all cores gave different maps");
      break;
    }
  }
  processors.UseAll();
  if (pairs.Empty())
    return;
  state.counters["processors"] = processors.Count();
  state.counters["elapsed_s_per_map"] = benchsupport::Median(elapsed);
  pairs.Report(state);
}
BENCHMARK(BM_OrdinaryKrigingMapPairedWithOneCore)
    ->ArgName("in_process")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(7);

// Takes this benchmark's own flags out of the arguments before the library sees them.
void ReadOptions(int &argc, char **argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--samples=", 0) == 0)
      gOptions.samplesFile = a.substr(10);
    else if (a.rfind("--write=", 0) == 0)
      gOptions.writeFolder = a.substr(8);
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
  return benchsupport::RunBenchmarks(argc, argv, ReadOptions);
}
