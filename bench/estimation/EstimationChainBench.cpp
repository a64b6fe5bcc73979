// Ordinary kriging of one map as the program makes it: 20,000 samples (spread evenly over
// the site, or clustered around hot spots, or read from a CSV file of x, y, value) stored in
// a project, retrieved from it, and kriged through the program's estimation driver onto
// 200 x 200 blocks of 10 (16 super blocks) with 32 neighbours, through the work files and
// the library into the block array. Reports per map the processor time (all threads of the
// process) and the elapsed time of the retrieval and the estimation together, and the
// processor time of the retrieval alone. in_process 0 runs the estimation through the work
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

void BM_OrdinaryKrigingMap(benchmark::State &state) {
  QTemporaryDir home;
  qputenv("KOVA4_HOME", home.path().toUtf8());
  const bool clustered = state.range(1) != 0;
  const auto stored = gOptions.samplesFile.empty() ? Generated(clustered) : FromCsv(gOptions.samplesFile);
  const auto project = ProjectOf(stored, home.path());
  estimation::SampleArrays samples;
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
  benchsupport::SetSphericalModel(variography.Cutoff(0));
  const std::vector<bool> included(std::size_t(gOptions.nx * gOptions.ny) + 1, true);
  kova::Feedback progress;
  std::vector<double> estimate, variance;
  const double cpuBefore = benchsupport::ProcessSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  double retrievalCpu = 0;
  for (auto _ : state) {
    const double retrievalStart = benchsupport::ProcessSeconds();
    samples = Retrieve(*project);
    retrievalCpu += benchsupport::ProcessSeconds() - retrievalStart;
    if (samples.Count() != stored.Count())
      state.SkipWithError("the project gave back another number of samples");
    modGeneralModeling::RawContourMapRequest request(settings, samples, included);
    request.variography = &variography;
    request.showMessages = false;
    request.progress = &progress;
    request.inProcess = state.range(0) != 0;
    clsErrorReport errors;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
    if (errors.ErrorID() != 0)
      state.SkipWithError(errors.ErrorDescription().c_str());
  }
  const double maps = double(state.iterations());
  state.counters["process_cpu_s_per_map"] = (benchsupport::ProcessSeconds() - cpuBefore) / maps;
  state.counters["elapsed_s_per_map"] =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count() / maps;
  state.counters["retrieval_cpu_s_per_map"] = retrievalCpu / maps;
  state.counters["samples"] = double(samples.Count());
  if (!gOptions.writeFolder.empty()) {
    const std::string set = DataSetName(clustered);
    WriteSamples(stored, gOptions.writeFolder + "/samples_" + set + ".csv");
    WriteEstimates(estimate, variance,
                   gOptions.writeFolder + "/estimates_" + set + (state.range(0) ? "_inprocess" : "_files") +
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
