#include "risklib/ecological/BenchmarkTable.h"

#include "platform/vbrt/RtError.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"

namespace modBenchmarkRoutines {

std::string GetBenchmarkVersionText(dao::Database &database) {
  bool versionRead = false, dateRead = false;
  std::string version, date;
  try {
    version = modDatabaseRoutines::LookupEcoStringValue(database, ecotables::kVersion, "ID", "1", "Version",
                                                        versionRead);
    date =
        modDatabaseRoutines::LookupEcoStringValue(database, ecotables::kVersion, "ID", "1", "Date", dateRead);
  } catch (const vbrt::RtError &) {
    versionRead = false;
  }
  if (!versionRead || !dateRead || version.empty() || date.empty())
    return "No benchmark version information was found.";
  return "Benchmark information is from eco_toxdata.mdb version " + version + ". Dated " + date + ".";
}

} // namespace modBenchmarkRoutines
