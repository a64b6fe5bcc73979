// The outside databases of the human-health set-up over any bytes (an SQLite file handed
// in as the toxicological profiles file and as the scenario parameters file), as the set-up
// writes the project's human-health tables from them in one transaction: every run ends in
// the tables written or in an error with the project as it was.
//
// KOVA_FUZZ_WRITE_SEED=<path> makes the target write a profiles file of seven contaminants
// there and stop.
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/HHProjectTables.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToxicologicalProfilesFile.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string gFolder;

int TableCount(dao::Database &db) {
  db.TableDefs().Refresh();
  return db.TableDefs().Count();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  static int qtArgc = 1;
  static char *qtArgv[] = {(*argv)[0], nullptr};
  static QCoreApplication app(qtArgc, qtArgv);
  gFolder = kova::test::MakeFreshProgramFolder();
  if (const char *seed = std::getenv("KOVA_FUZZ_WRITE_SEED")) {
    kova::test::WriteToxicologicalFile(seed, kova::test::StandardProfiles());
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string outside = gFolder + "/outside.db";
  const std::string project = gFolder + "/project.kvd";
  kova::fuzz::WriteInput(outside, data, size);
  std::filesystem::remove(project);
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(project);
  HHProjectTables::Run run;
  run.project = db.get();
  run.resetToxicological = run.resetScenario = true;
  run.toxicologicalPath = run.scenarioPath = outside;
  run.registered = {false, true, true};
  run.chosenRows = {0, 1, 2};
  run.isProtected = [](const std::string &name) { return name == "Chemical Parameters"; };
  try {
    HHProjectTables::WriteHumanHealthTables(run, {});
  } catch (const vbrt::RtError &) {
    // An outside file that cannot be taken: the project must be as it was (no table).
    if (TableCount(*db) != 0)
      __builtin_trap();
  }
  db->Close();
  return 0;
}
