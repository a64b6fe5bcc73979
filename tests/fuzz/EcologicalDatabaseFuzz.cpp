// An ecological parameters database over any bytes (an SQLite file handed in as the outside
// file), as the ecological set-up takes it: the file page's version check, then the set-up's
// check of the whole file, the copy of its tables into a project, the scan of its benchmark
// tables and the matching of two contaminants (every proposal registered) in one transaction.
// Every run ends in the set-up complete or in a refusal that leaves the project without a table.
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ecological/EcologicalTables.h"
#include "tests/fuzz/FuzzQtApplication.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/OutsideFileFuzz.h"
#include "tests/support/TestHome.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

std::string gFolder;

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

int TableCount(dao::Database &db) {
  db.TableDefs().Refresh();
  return db.TableDefs().Count();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv) {
  kova::fuzz::StartQtApplication((*argv)[0]);
  kova::fuzz::QuietTheLibrary();
  gFolder = kova::test::MakeFreshProgramFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string outside = gFolder + "/eco_toxdata.mdb";
  const std::string project = gFolder + "/project.kvd";
  kova::fuzz::WriteInput(outside, data, size);
  std::filesystem::remove(project);
  bool current = false;
  modDatabaseRoutines::CheckEcologicalDatabaseVersion(outside, current);
  {
    auto db = dao::DBEngine().Workspaces(0).CreateDatabase(project);
    EcoTableCopy::Inputs inputs;
    inputs.chemicalDatabaseName = outside;
    inputs.project = db.get();
    inputs.resetToxicologicalData = true;
    inputs.recordSetNames = {"", ecotables::kSWBenchmarks, ecotables::kSDBenchmarks, ecotables::kSOBenchmarks,
                             ecotables::kBIOBenchmarks};
    inputs.fieldNames = {"", ecotables::kCasField, ecotables::kNameField};
    inputs.contaminantNames = {"", "Arsenic", "Lead"};
    inputs.casNumbers = {"", "7440-38-2", "7439-92-1"};
    EcoContaminantScan::Progress progress;
    progress.label = [](const std::string &) {};
    progress.bar = [](long, long, long) {};
    progress.restorePointer = [] {};
    progress.hideWindow = [] {};
    const auto results = EcoTableCopy::ProcessEcologicalSetup(inputs, progress, RegisterProposals);
    // All or nothing: a file the set-up did not finish with leaves the project empty.
    if (!results.riskSetupComplete && TableCount(*db) != 0)
      __builtin_trap();
    if (results.riskSetupComplete && !db->TableDefs().Find(ecotables::kSOBenchmarks))
      __builtin_trap();
    db->Close();
  }
  kova::fuzz::RemovePrivateCopies();
  return 0;
}
