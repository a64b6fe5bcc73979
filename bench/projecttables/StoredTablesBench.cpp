// Saving a project whose file holds a summed-risk "Results Table" of 10^6 blocks (a grid of
// 200 x 100 blocks over 50 layers, three pooled contaminants) and a design of 50 layers,
// besides the estimation settings of 50 contaminants: the time of the save and the peak
// memory of a process that opens and saves it. Also the time to make and fill the results
// table as the summed-risk picture does (one prepared statement, one transaction).
#include "bench/common/BenchRuns.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/ResultsTable.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/Appender.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr long kBlocksX = 200, kBlocksY = 100, kLayers = 50;
constexpr long kBlocks = kBlocksX * kBlocksY * kLayers; // 10^6
constexpr long kPooled = 3;
constexpr long kContaminants = 50;

using Clock = std::chrono::steady_clock;

// The table made and filled as the summed-risk picture does: every block's values through
// one prepared statement, in one transaction.
bool MakeAndFillResultsTable(dao::Database &db) {
  bool ok = false;
  modDatabaseOperations::CreateResultsTable(db, kPooled, ok);
  if (!ok)
    return false;
  projecttables::Transaction transaction;
  dao::TableAppender rows(db, modDatabaseOperations::kResultsTable, {"1", "2", "3", "TableIndexer"});
  for (long block = 1; block <= kBlocks; ++block)
    rows.Append({dao::Value(0.001 * static_cast<double>(block % 997)), dao::Value(block % 5 ? 1.5 : -1e20),
                 dao::Value(static_cast<double>(block) * 1e-6), dao::Value(block)});
  rows.Close();
  transaction.Commit();
  return true;
}

std::shared_ptr<colLayer> FiftyLayers() {
  auto layers = std::make_shared<colLayer>();
  for (long i = 1; i <= kLayers; ++i) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(static_cast<double>(i - 1));
    layer->setZMaximum(static_cast<double>(i));
    layer->setZOrder(i);
    layers->Add(layer);
  }
  return layers;
}

struct Environment {
  QTemporaryDir home;
  std::string project;
  forms::ScriptedResponder responder;
  std::unique_ptr<forms::ScopedResponder> scope;

  Environment() {
    qputenv("KOVA4_HOME", home.path().toUtf8());
    scope = std::make_unique<forms::ScopedResponder>(responder);
    frmTheMainForm::DefaultInstance().ControlPanel();
    modGlobalVariables::CreateGlobalObjects();
    modGlobalVariables::gsVersionText = "Version 4.1.50";
    project = home.path().toStdString() + "/blocks.kvd";
    const std::string csv = home.path().toStdString() + "/samples.csv";
    {
      std::ofstream out(csv);
      out << "Name,Easting,Northing,Depth,Value,Media\n";
      for (long c = 1; c <= kContaminants; ++c)
        out << "Contaminant " << c << "," << c * 10 << "," << c * 5 << "," << c % kLayers << ",1.5,SO\n";
    }
    std::string path = project;
    bool back = false;
    clsMediaData media;
    clsAnalysisTypes types;
    modDatabaseOperations::CreateProjectFile(path,
                                             {"",
                                              3,
                                              csv,
                                              6,
                                              {"", "Name", "Easting", "Northing", "Depth", "Value", "Media"},
                                              {1, -1, 2, 3, 4, 5, -1, 6, -1}},
                                             "Version 4.1.50", media, {1, 1e-6, 1}, types,
                                             frmCreationProgress::DefaultInstance(), back);
    if (!kova::CurrentSession().ProjectDatabase())
      return;
    auto design = std::make_shared<clsLayerDesign>();
    design->setName("Fifty Layers");
    design->setEditable(true);
    design->AddExistingCollectionOfLayers(FiftyLayers());
    kova::CurrentSession().Records().layerDesigns->Add(design);
    MakeAndFillResultsTable(*kova::CurrentSession().ProjectDatabase());
    kova::test::SaveTheWorkspaceTellingWhy();
    modMiscellaneousCode::ResetSession();
  }
  bool Open() {
    kova::CurrentSession().SetProjectFileName(project);
    kova::test::OpenTheWorkspaceTellingWhy();
    return static_cast<bool>(kova::CurrentSession().ProjectDatabase());
  }
};

Environment &Env() {
  static Environment env;
  return env;
}

double PeakMegabytes(const rusage &usage) {
  return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The save alone, on the open project; the open before it is not timed.
void BM_SaveProjectWithAMillionResultBlocks(benchmark::State &state) {
  auto &env = Env();
  for (auto _ : state) {
    state.PauseTiming();
    if (!env.Open()) {
      state.SkipWithError("the project did not open");
      break;
    }
    state.ResumeTiming();
    const bool saved = kova::test::SaveTheWorkspaceTellingWhy();
    state.PauseTiming();
    modMiscellaneousCode::ResetSession();
    state.ResumeTiming();
    if (!saved) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kBlocks);
}
BENCHMARK(BM_SaveProjectWithAMillionResultBlocks)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Opens and saves the project in a process of its own, so that its peak memory is that work's
// whatever ran before in this one. peak_MB is the child's peak resident set; base_MB the peak of
// this process, which the child starts as a copy of.
void BM_SaveProjectWithAMillionResultBlocksMemory(benchmark::State &state) {
  auto &env = Env();
  double peak = 0;
  for (auto _ : state) {
    const pid_t child = ::fork();
    if (child == 0) {
      forms::ScriptedResponder responder;
      forms::ScopedResponder scope(responder);
      const bool saved = env.Open() && kova::test::SaveTheWorkspaceTellingWhy();
      ::_exit(saved ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      state.SkipWithError("the open and save failed");
      break;
    }
    peak = PeakMegabytes(usage);
  }
  rusage self{};
  ::getrusage(RUSAGE_SELF, &self);
  state.counters["peak_MB"] = peak;
  state.counters["base_MB"] = PeakMegabytes(self);
}
BENCHMARK(BM_SaveProjectWithAMillionResultBlocksMemory)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The results table made anew and filled with 10^6 blocks.
void BM_MakeAndFillResultsTable(benchmark::State &state) {
  auto &env = Env();
  if (!env.Open()) {
    state.SkipWithError("the project did not open");
    return;
  }
  for (auto _ : state)
    if (!MakeAndFillResultsTable(*kova::CurrentSession().ProjectDatabase())) {
      state.SkipWithError("the table was not made");
      break;
    }
  state.SetItemsProcessed(state.iterations() * kBlocks);
  modMiscellaneousCode::ResetSession();
}
BENCHMARK(BM_MakeAndFillResultsTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunOffscreenBenchmarks(argc, argv);
}
