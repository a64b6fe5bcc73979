// A custom analysis's comma-delimited file of values over any bytes, as its set-up reads
// it: the column names are read and checked, then the rows go into the analysis table of a
// project in one transaction, which the check of the value columns (all but the first two, the
// names and the CAS numbers) undoes when it refuses them. Every run ends in the table or in a
// refusal or engine error that leaves the project without it. Message boxes are answered with
// their default button.
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/SetupValuesCheck.h"
#include "risklib/common/SetupValuesImport.h"
#include "tests/fuzz/FuzzQtApplication.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestHome.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const SetupValuesImport::FileKind kCustomValues{"file of custom values",
                                                "The custom values could not be read.", false};

std::string gFolder;

bool HasTable(dao::Database &db, const std::string &name) {
  db.TableDefs().Refresh();
  return db.TableDefs().Find(name) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  kova::fuzz::StartQtApplication((*argv)[0]);
  gFolder = kova::test::MakeFreshProgramFolder();
  static forms::ScriptedResponder responder;
  static forms::ScopedResponder scope(responder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string file = gFolder + "/values.csv";
  const std::string project = gFolder + "/project.kvd";
  kova::fuzz::WriteInput(file, data, size);
  std::filesystem::remove(project);
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(project);
  const SetupValuesImport::SetupSource source{file, SetupValuesImport::kDelimitedFile, ""};
  std::vector<std::string> names;
  if (!SetupValuesImport::ReadColumnNames(source, kCustomValues, names))
    return 0;
  bool imported = false;
  try {
    plova::InOneTransaction([&] {
      SetupValuesImport::ImportSetupFile(*db, source, names, "Custom", kCustomValues);
      if (!SetupValuesCheck::ValueColumnsUsable(source, outsidedb::Kind::Custom, names, 0, 1))
        throw SetupValuesImport::Refusal("");
    });
    imported = true;
  } catch (const SetupValuesImport::Refusal &) {
  } catch (const vbrt::RtError &) {
  }
  // All or nothing: a refused file leaves no table behind.
  if (HasTable(*db, "Custom") != imported)
    __builtin_trap();
  db->Close();
  return 0;
}
