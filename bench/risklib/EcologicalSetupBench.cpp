// The ecological set-up of a large parameters file: 10^4 benchmark rows in each of the four
// benchmark tables and a project of 500 contaminants (half found by CAS number, a quarter by
// name, a quarter not at all) must be copied, scanned, matched and subset in at most 5 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ecological/EcologicalTables.h"

namespace {

constexpr int kRows = 10000, kContaminants = 500;

std::string Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "eco-setup-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    std::abort();
  return pattern;
}

void MakeTable(dao::Database &db, const std::string &name, const std::vector<std::string> &numbers,
               int rows) {
  auto definition = db.CreateTableDef(name);
  for (const char *text : {"Analyte", "casnum"}) {
    auto field = definition->CreateField(text, dao::dbText);
    field->SetAllowZeroLength(true);
    definition->Fields().Append(field);
  }
  for (const std::string &number : numbers)
    definition->Fields().Append(definition->CreateField(number, dao::dbDouble));
  db.TableDefs().Append(definition);
  auto out = db.OpenRecordset(name, dao::dbOpenTable);
  for (int r = 0; r < rows; ++r) {
    out->AddNew();
    out->Fields(0).SetValue(dao::Value("Analyte " + std::to_string(r)));
    out->Fields(1).SetValue(dao::Value(std::to_string(100000 + r)));
    for (size_t k = 0; k < numbers.size(); ++k)
      out->Fields(static_cast<int>(k) + 2).SetValue(dao::Value(0.001 * (r + 1) * (k + 1)));
    out->Update();
  }
  out->Close();
}

std::string WriteSource(const std::string &folder) {
  const std::string path = folder + "/eco_toxdata.mdb";
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(path);
  dao::DBEngine().Workspaces(0).BeginTrans();
  const std::vector<std::string> sources{"Source A", "Source B", "Source C", "Source D"};
  for (const std::string &table : {ecotables::kSWBenchmarks, ecotables::kSDBenchmarks,
                                   ecotables::kSOBenchmarks, ecotables::kBIOBenchmarks})
    MakeTable(*db, table, sources, kRows);
  for (const std::string &table : ecotables::WholeTablesInCopyOrder())
    if (!db->TableDefs().Find(table))
      MakeTable(*db, table, {"Value"}, 5);
  dao::DBEngine().Workspaces(0).CommitTrans();
  db->Close();
  return path;
}

EcoContaminantScan::MatchAnswer RegisterProposals(const EcoContaminantScan::MatchRequest &request) {
  EcoContaminantScan::MatchAnswer answer;
  answer.completed = true;
  for (size_t i = 1; i < request.names.size(); ++i) {
    const long row = request.categories[i] > 0 ? request.recommendations[i] : 0;
    answer.registered.push_back(row > 0);
    answer.registeredRows.push_back(row);
  }
  return answer;
}

void BM_EcologicalSetUp(benchmark::State &state) {
  const std::string folder = Folder();
  EcoTableCopy::Inputs inputs;
  inputs.chemicalDatabaseName = WriteSource(folder);
  inputs.resetToxicologicalData = true;
  inputs.recordSetNames = {"", ecotables::kSWBenchmarks, ecotables::kSDBenchmarks, ecotables::kSOBenchmarks,
                           ecotables::kBIOBenchmarks};
  inputs.fieldNames = {"", "casnum", "Analyte"};
  for (int c = 0; c < kContaminants; ++c) {
    const int row = c * (kRows / kContaminants);
    inputs.contaminantNames.push_back(c % 4 == 3 ? "Unknown " + std::to_string(c)
                                                 : "Analyte " + std::to_string(row));
    inputs.casNumbers.push_back(c % 2 == 0 ? std::to_string(100000 + row) : "");
  }
  EcoContaminantScan::Progress progress;
  progress.label = [](const std::string &) {};
  progress.bar = [](long, long, long) {};
  progress.restorePointer = [] {};
  progress.hideWindow = [] {};
  int run = 0;
  for (auto _ : state) {
    auto project =
        dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/project" + std::to_string(run++) + ".kvd");
    inputs.project = project.get();
    const auto results = EcoTableCopy::ProcessEcologicalSetup(inputs, progress, RegisterProposals);
    if (!results.riskSetupComplete)
      state.SkipWithError("the set-up did not complete");
    project->Close();
  }
  std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_EcologicalSetUp)->Unit(benchmark::kMillisecond)->Iterations(3);
