// The ecological set-up of large parameters files, built on the worked example KOVA ships so
// that the set-up's check of the whole file takes them, then copied, scanned, matched and
// subset as the set-up runs:
// - BM_EcologicalSetUp: 10^4 benchmark rows in each of the four benchmark tables and a project
//   of 500 contaminants (half found by CAS number, a quarter by name, a quarter not at all);
//   at most 5 s.
// - BM_EcologicalSetUpRows: n rows in the soil benchmark table (10^3, 10^4, 10^5) and a project
//   of 100 contaminants; at most 10 s at 10^5, growing no faster than n log n.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ecological/EcologicalTables.h"
#include "tests/support/RiskSetupRuns.h"
#include "tests/support/TestPaths.h"
#include "tools/outside_databases/OutsideDatabaseFiles.h"

namespace {

std::string Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "eco-setup-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    std::abort();
  return pattern;
}

std::string AnalyteName(int row) {
  return "Analyte " + std::to_string(row);
}

std::string CasNumber(int row) {
  return std::to_string(100000 + row);
}

void Execute(sqlite3 *db, const std::string &sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    std::abort();
}

// `rows` analytes added to the benchmark table, each with a benchmark in every source field
// the example's table has (`sources`).
void AddRows(sqlite3 *db, const std::string &table, const std::vector<std::string> &sources, int rows) {
  std::string sql = "INSERT INTO \"" + table + "\" (\"Analyte\", \"casnum\"";
  for (const std::string &source : sources)
    sql += ", \"" + source + "\"";
  sql += ") VALUES (?, ?";
  for (size_t k = 0; k < sources.size(); ++k)
    sql += ", ?";
  sql += ")";
  sqlite3_stmt *insert = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
    std::abort();
  for (int r = 0; r < rows; ++r) {
    const std::string name = AnalyteName(r), cas = CasNumber(r);
    sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, cas.c_str(), -1, SQLITE_TRANSIENT);
    for (size_t k = 0; k < sources.size(); ++k)
      sqlite3_bind_double(insert, static_cast<int>(k) + 3, 0.001 * (r + 1) * (k + 1));
    if (sqlite3_step(insert) != SQLITE_DONE)
      std::abort();
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
}

struct Rows {
  int surfaceWater = 0, sediment = 0, soil = 0, biota = 0;
};

// The worked example with the rows added, as an SQLite tool would write it.
std::string WriteSource(const std::string &folder, const Rows &rows) {
  const std::string path = folder + "/eco_toxdata.mdb";
  std::string error;
  for (const outsidefiles::ShippedFile &file : outsidefiles::ShippedFiles())
    if (file.name == "eco_toxdata-Example.mdb" &&
        !outsidefiles::Build(kova::test::SourceDir() + "/tools/outside_databases/sql", file, path, error))
      std::abort();
  sqlite3 *db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
    std::abort();
  Execute(db, "BEGIN");
  AddRows(db, ecotables::kSWBenchmarks, {"NAWQC- Acute", "NAWQC- Chronic"}, rows.surfaceWater);
  AddRows(db, ecotables::kSDBenchmarks, {"Consensus TEC", "Consensus PEC"}, rows.sediment);
  AddRows(db, ecotables::kSOBenchmarks,
          {"Eco-SSL Plants", "Eco-SSL Inverts", "Eco-SSL Avian", "Eco-SSL Mammalian"}, rows.soil);
  AddRows(db, ecotables::kBIOBenchmarks, {}, rows.biota);
  Execute(db, "COMMIT");
  sqlite3_close(db);
  return path;
}

// A project of `contaminants` spread over the first `rows` analytes: half carry the analyte's
// CAS number, a quarter only its name, a quarter are unknown to the file.
EcoTableCopy::Inputs SetUpInputs(const std::string &source, int contaminants, int rows) {
  std::vector<std::string> names, casNumbers;
  for (int c = 0; c < contaminants; ++c) {
    const int row = c * (rows / contaminants);
    names.push_back(c % 4 == 3 ? "Unknown " + std::to_string(c) : AnalyteName(row));
    casNumbers.push_back(c % 2 == 0 ? CasNumber(row) : "");
  }
  return kova::test::EcologicalSetUpInputs(source, nullptr, names, casNumbers);
}

void RunSetUps(benchmark::State &state, const std::string &folder, EcoTableCopy::Inputs inputs) {
  const EcoContaminantScan::Progress progress = kova::test::SilentProgress();
  int run = 0;
  for (auto _ : state) {
    auto project =
        dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/project" + std::to_string(run++) + ".kvd");
    inputs.project = project.get();
    const auto results =
        EcoTableCopy::ProcessEcologicalSetup(inputs, progress, kova::test::RegisterEveryProposal);
    if (!results.riskSetupComplete)
      state.SkipWithError("the set-up did not complete");
    project->Close();
  }
}

void BM_EcologicalSetUp(benchmark::State &state) {
  constexpr int kRows = 10000, kContaminants = 500;
  const std::string folder = Folder();
  const std::string source = WriteSource(folder, {kRows, kRows, kRows, kRows});
  RunSetUps(state, folder, SetUpInputs(source, kContaminants, kRows));
  std::filesystem::remove_all(folder);
}

void BM_EcologicalSetUpRows(benchmark::State &state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string folder = Folder();
  const std::string source = WriteSource(folder, {0, 0, rows, 0});
  RunSetUps(state, folder, SetUpInputs(source, 100, rows));
  state.SetComplexityN(state.range(0));
  std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_EcologicalSetUp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EcologicalSetUpRows)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity(benchmark::oNLogN);
