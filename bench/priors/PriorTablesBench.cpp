// A Geobayesian prior of 10^6 blocks (200 x 100 blocks over 50 layers): the time to save
// its class grid and its moments and to read the class grid back, each through one
// transaction and one ordered scan.
#include "main/project/PriorTables.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"

namespace {

const modDatabaseOperations::PriorBlockGrid kGrid{200, 100, 50}; // 10^6 blocks
const std::string kPrior = "Expert Opinion";

// Blocks are numbered from 1, so the vector has one entry more than the grid has blocks and entry
// 0 stays 0. The classes run from 1 to 7 in turn: block 1 gets 2, block 6 gets 7 and block 7 gets
// 1.
std::vector<long> PaintedClasses() {
  std::vector<long> classes(static_cast<size_t>(kGrid.Blocks()) + 1, 0);
  for (size_t b = 1; b < classes.size(); ++b)
    classes[b] = static_cast<long>(b % 7) + 1;
  return classes;
}

void SaveTheClassGrid(benchmark::State &state) {
  QTemporaryDir dir;
  // Made outside the timed loop, so the second pass saves a prior whose name the database has
  // already been given. As db is declared after dir, it is released before the folder is deleted.
  auto db = dao::DBEngine().CreateDatabase((dir.path() + "/prior.kvd").toStdString());
  const std::vector<long> classes = PaintedClasses();
  for (auto _ : state) {
    // Set afresh in each pass, so that an earlier success cannot hide a later failure.
    bool ok = false;
    modDatabaseOperations::SaveAlphaBetaStorage(*db, kPrior, ok, classes, kGrid);
    if (!ok)
      state.SkipWithError("the class grid was not saved");
  }
}

void SaveTheMoments(benchmark::State &state) {
  QTemporaryDir dir;
  auto db = dao::DBEngine().CreateDatabase((dir.path() + "/prior.kvd").toStdString());
  const size_t n = static_cast<size_t>(kGrid.Blocks()) + 1;
  std::vector<double> probabilities(n, 0.5), variances(n, 1.0 / 12);
  for (auto _ : state) {
    bool ok = false;
    modDatabaseOperations::SavePriorStorage(*db, kPrior, ok, probabilities, variances, kGrid);
    if (!ok)
      state.SkipWithError("the moments were not saved");
  }
}

void ReadTheClassGrid(benchmark::State &state) {
  QTemporaryDir dir;
  auto db = dao::DBEngine().CreateDatabase((dir.path() + "/prior.kvd").toStdString());
  const std::vector<long> painted = PaintedClasses();
  bool ok = false;
  modDatabaseOperations::SaveAlphaBetaStorage(*db, kPrior, ok, painted, kGrid);
  for (auto _ : state) {
    // A new vector each pass: the classes compared below can only come from this read.
    std::vector<long> classes;
    modDatabaseOperations::ReadAlphaBetaStorage(*db, kPrior, ok, classes, kGrid);
    benchmark::DoNotOptimize(classes.data());
    // The comparison is inside the timed loop and covers the whole vector, so the read must also
    // give back the unused entry 0 as 0.
    if (!ok || classes != painted)
      state.SkipWithError("the class grid was not read back");
  }
}

BENCHMARK(SaveTheClassGrid)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(SaveTheMoments)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ReadTheClassGrid)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
