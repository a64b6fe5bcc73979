// A MARSSIM set-up file over any bytes, as the MARSSIM set-up reads it once the analyst named
// it: an input that begins as an SQLite file is a database whose table "MARSSIM" is imported,
// any other a comma-delimited file. The column names are read and checked, the values checked
// (those read by name, then every column but the names and CAS columns), the rows imported, the
// names checked, the project's contaminants matched (every proposal
// registered) and the indexes table written, in one transaction. Every run ends in the two
// tables or in a refusal that leaves the project as it was.
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/SetupValuesCheck.h"
#include "risklib/common/SetupValuesImport.h"
#include "risklib/marssim/MARSSIMSetupFileCheck.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/OutsideFileFuzz.h"
#include "tests/support/RiskSetupRuns.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string gFolder;

bool IsSQLite(const std::uint8_t *data, std::size_t size) {
  return size >= 16 && std::memcmp(data, "SQLite format 3", 16) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv) {
  gFolder = kova::fuzz::StartOutsideFileTarget((*argv)[0]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const bool database = IsSQLite(data, size);
  const std::string file = gFolder + (database ? "/marssim.mdb" : "/marssim.csv");
  const std::string project = gFolder + "/project.kvd";
  kova::fuzz::WriteInput(file, data, size);
  std::filesystem::remove(project);
  {
    auto db = dao::DBEngine().Workspaces(0).CreateDatabase(project);
    db->Execute("CREATE TABLE Contaminants (TableIndexer INTEGER, Name TEXT, CAS TEXT)");
    db->Execute(
        "INSERT INTO Contaminants VALUES (1, 'Cs-137', '10045-97-3'), (2, 'sr-90', ''), (3, 'Lead', NULL)");
    const SetupValuesImport::SetupSource source{
        file, database ? SetupValuesImport::kDatabaseFile : SetupValuesImport::kDelimitedFile, "MARSSIM"};
    std::vector<std::string> columns;
    if (SetupValuesCheck::ReadUsableColumnNames(source, outsidedb::Kind::MARSSIM,
                                                SetupValuesImport::kMARSSIMSetupFile, columns) &&
        MARSSIMSetupFileCheck::ValuesUsable(source, columns) &&
        SetupValuesCheck::ValueColumnsUsable(source, outsidedb::Kind::MARSSIM, columns, 0, 1)) {
      bool done = false;
      try {
        plova::InOneTransaction([&] { kova::test::ImportAndMatchScreens(*db, source, columns); });
        done = true;
      } catch (const SetupValuesImport::Refusal &) {
      } catch (const vbrt::RtError &) {
      }
      // All or nothing: the analysis and its indexes, or the project as it was.
      const int tables = kova::fuzz::TableCount(*db);
      const bool both = db->TableDefs().Find("Screens") && db->TableDefs().Find("Screens Indexes");
      if (tables != (done ? 3 : 1) || done != both)
        __builtin_trap();
    } else if (kova::fuzz::TableCount(*db) != 1) {
      __builtin_trap();
    }
    db->Close();
  }
  kova::fuzz::RemovePrivateCopies();
  return 0;
}
