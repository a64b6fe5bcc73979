#include "risklib/ecological/BenchmarkTable.h"

#include "platform/dao/Field.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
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

std::vector<std::string> ChosenFieldsNotHeld(const std::vector<std::string> &fieldsToInclude,
                                             dao::Recordset &records) {
  std::vector<std::string> notHeld;
  for (size_t k = 1; k < fieldsToInclude.size(); ++k) {
    bool held = false;
    for (int f = 0; f < records.Fields().Count() && !held; ++f)
      held = records.Fields(f).Name() == fieldsToInclude[k];
    if (!held)
      notHeld.push_back(fieldsToInclude[k]);
  }
  return notHeld;
}

std::string NoColumnNote(const std::vector<std::string> &notHeld) {
  if (notHeld.empty())
    return {};
  const std::string names = plova::QuotedList(notHeld);
  const bool one = notHeld.size() == 1;
  return std::string(one ? "No column for " : "No columns for ") + names +
         ": the benchmark table read from the ecological parameters file has no field" +
         (one ? " of that name." : "s of those names.");
}

} // namespace modBenchmarkRoutines
