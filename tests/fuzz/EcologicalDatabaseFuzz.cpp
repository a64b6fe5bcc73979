// An ecological parameters database over any bytes (an SQLite file handed in as the outside
// file), as the ecological set-up takes it: the file page's version check, then the set-up's
// check of the whole file, the copy of its tables into a project, the scan of its benchmark
// tables and the matching of two contaminants (every proposal registered) in one transaction.
// Every run ends in the set-up complete or in a refusal that leaves the project without a table.
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ecological/EcologicalTables.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/OutsideFileFuzz.h"
#include "tests/support/RiskSetupRuns.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

std::string gFolder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv) {
  gFolder = kova::fuzz::StartOutsideFileTarget((*argv)[0]);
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
    const EcoTableCopy::Inputs inputs =
        kova::test::EcologicalSetUpInputs(outside, db.get(), {"Arsenic", "Lead"}, {"7440-38-2", "7439-92-1"});
    const auto results = EcoTableCopy::ProcessEcologicalSetup(inputs, kova::test::SilentProgress(),
                                                              kova::test::RegisterEveryProposal);
    // All or nothing: a file the set-up did not finish with leaves the project empty.
    if (!results.riskSetupComplete && kova::fuzz::TableCount(*db) != 0)
      __builtin_trap();
    if (results.riskSetupComplete && !db->TableDefs().Find(ecotables::kSOBenchmarks))
      __builtin_trap();
    db->Close();
  }
  kova::fuzz::RemovePrivateCopies();
  return 0;
}
