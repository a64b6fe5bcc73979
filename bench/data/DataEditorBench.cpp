// The data editor on one contaminant's million samples: the load of its rows into the grid,
// the check of every cell by its column's role, and the write-back of every row in one
// transaction.
#include "bench/common/BenchRuns.h"
#include "main/data/DataEditorCells.h"
#include "main/data/DataEditorChecks.h"
#include "main/data/DataEditorTransfers.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/Appender.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// Each of the three benchmarks counts its items by this number, and the load compares its returned
// count with it, so the table has to hold exactly this many rows.
constexpr long kRows = 1000000;
constexpr const char *kTable = "Temporary Selected Data";
const std::vector<long> kRoles{1, 2, 3, 4, 5, 6, 7, 8, 9};
// The name, the four bookkeeping fields, the medium and the CAS number stay out of the grid.
const std::vector<long> kHidden{0, 0, 9, 10, 11, 12, 7, 1};

// The run's files, removed when the run ends.
const fs::path &WorkFolder() {
  return benchsupport::RunFolder("kova-bench-editor-");
}

// A project table of the sample layout holding a million samples of contaminant 1, made once.
dao::Database &Samples() {
  // The static is built on the first call and shared by the three benchmarks, so callers reach it
  // before their timed loops and the build stays out of the measured time.
  static std::shared_ptr<dao::Database> db = [] {
    auto made = dao::DBEngine().Workspaces(0).CreateDatabase((WorkFolder() / "editor.kvd").string());
    std::string media, depth;
    // The list has ten names for nine columns: the empty entry fills index 0, so column 1 is Name
    // and pairs with the first role. The call fills media and depth, which are not read here.
    modDatabaseOperations::CreateSampleDataTable(
        *made, 9, kRoles,
        {"", "Name", "CAS", "Easting", "Northing", "Depth", "Value", "Detect", "Media", "Date"}, kTable,
        media, depth);
    // The fixed seed gives the same coordinates and values in every run, so timings compare like
    // with like.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(0, 10000), value(0.1, 500);
    dao::TableAppender rows(*made, kTable,
                            {"Name", "CAS", "Easting", "Northing", "Depth", "Value", "Detect", "Media",
                             "Date", "DuplicateID", "ChemicalId", "ContaminantIsIncluded"});
    // Converted once, since all the rows share the date.
    const dao::Value date = modDatabaseOperations::TypedSampleText("2020-05-17", dao::dbDate);
    // The values follow the order of the names given to the appender. Depth cycles through 0 to 6,
    // and Detect is "0" where i is a multiple of 9 (0, 9, 18 up to 999999), which makes 111,112 of
    // the million rows.
    for (long i = 0; i < kRows; ++i)
      rows.Append({dao::Value("Lead"), dao::Value("7439-92-1"), dao::Value(coordinate(random)),
                   dao::Value(coordinate(random)), dao::Value(static_cast<double>(i % 7)),
                   dao::Value(std::to_string(value(random))), dao::Value(i % 9 ? "1" : "0"), dao::Value("SO"),
                   date, dao::Value(0L), dao::Value(1L), dao::Value(-1L)});
    rows.Close();
    return made;
  }();
  return *db;
}

void BM_DataEditorLoadsAMillionRows(benchmark::State &state) {
  dao::Database &db = Samples();
  for (auto _ : state) {
    // A new grid for each pass keeps rows of the previous load out of the count.
    dataeditor::DataEditorCells cells;
    dataeditor::GridFields fields;
    dataeditor::EditorProgress progress;
    if (dataeditor::LoadDataIntoGrid(db, kTable, 1, kHidden, cells, fields, &progress) != kRows)
      state.SkipWithError("rows missing");
  }
  // Items are rows, not cells: two iterations report 2,000,000.
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DataEditorLoadsAMillionRows)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DataEditorChecksAMillionRows(benchmark::State &state) {
  dataeditor::DataEditorCells cells;
  dataeditor::GridFields fields;
  dataeditor::LoadDataIntoGrid(Samples(), kTable, 1, kHidden, cells, fields, nullptr);
  for (auto _ : state) {
    dataeditor::EditorProgress display;
    // Starts true, so a check that leaves the flag untouched fails the run.
    bool errors = true;
    dataeditor::CheckEntriesWithinARange(cells, kRoles, 1, cells.DataRowCount(), 1, cells.DataColCount(),
                                         fields.columnToField, display, false, true, errors);
    if (errors)
      state.SkipWithError("a good cell was refused");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DataEditorChecksAMillionRows)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DataEditorWritesBackAMillionRows(benchmark::State &state) {
  dao::Database &db = Samples();
  dataeditor::DataEditorCells cells;
  dataeditor::GridFields fields;
  dataeditor::LoadDataIntoGrid(db, kTable, 1, kHidden, cells, fields, nullptr);
  // Repeats the id, name, CAS number and medium the table was filled with, three of which the grid
  // does not hold.
  const dataeditor::ContaminantOfRows lead{1, "Lead", "7439-92-1", "SO"};
  // The cells are loaded once and not edited here, so each pass writes back the same grid.
  for (auto _ : state) {
    dataeditor::EditorProgress status;
    dataeditor::UpdateRecordSet(cells, kTable, db, kRoles, fields, &lead, &status);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DataEditorWritesBackAMillionRows)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
