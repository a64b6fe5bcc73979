// The version-4 fix of the human-health tables: the beef and dairy descriptions of the soil
// and sediment farming tables and the lookup indexes the parameter editors seek by.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/humanhealth/HumanHealth.h"

namespace {

constexpr long kNoCurrentRecord = 3021, kNoSuchIndex = 3015, kItemNotFound = 3265;

const char *const kScenarios[] = {"Residential", "Industrial", "Recreational", "Excavation", "Agricultural"};
const char *const kMedia[] = {"Soil", "Sediment", "Surfacewater", "Groundwater"};
const char *const kFarms[] = {"Residential Farming", "Agricultural Farming"};

// The tables named "<scenario> <medium>" then "<farm> <medium>", in the fix's order.
std::vector<std::string> ScenarioTables() {
  std::vector<std::string> tables;
  for (const char *medium : kMedia)
    for (const char *scenario : kScenarios)
      tables.push_back(std::string(scenario) + " " + medium);
  for (const char *farm : kFarms)
    for (const char *medium : kMedia)
      tables.push_back(std::string(farm) + " " + medium);
  return tables;
}

// A step passed over because its table, row, field or index is missing; any other failure
// (a write that fails) ends the fix.
template <class Step> void UnlessMissing(Step step) {
  try {
    step();
  } catch (const vbrt::RtError &error) {
    if (error.Number() != kNoCurrentRecord && error.Number() != kNoSuchIndex &&
        error.Number() != kItemNotFound)
      throw;
  }
  vbrt::Err().Clear();
}

void WriteDescription(dao::Database &db, const std::string &table, const std::string &key,
                      const std::string &description) {
  bool opened = false;
  const auto records = modDatabaseRoutines::OpenRecordsetWithMessage(table, db, opened);
  if (!opened)
    return;
  UnlessMissing([&] {
    modDatabaseRoutines::StoreStringValue(description, *records, "TableIndexer", key, "Description");
  });
  records->Close();
}

void FixTables(dao::Database &db) {
  for (const char *farm : kFarms)
    for (const char *medium : {"Soil", "Sediment"}) {
      const std::string table = std::string(farm) + " " + medium;
      WriteDescription(db, table, "1", "Fraction of beef cattle food that comes from the site");
      WriteDescription(db, table, "2", "Fraction of dairy cattle food that comes from the site");
    }
  UnlessMissing([&] { modDatabaseRoutines::CreateFieldIndex(db, "Chemical Parameters", "Names"); });
  for (const std::string &table : ScenarioTables())
    UnlessMissing([&] { modDatabaseRoutines::CreateFieldIndex(db, table, "Description"); });
}

} // namespace

void HumanHealth::Version4HHFix(dao::Database &db) {
  try {
    plova::InOneTransaction([&] { FixTables(db); });
  } catch (const vbrt::RtError &error) {
    plova::Inform("The human health tables of the project could not be brought up to date (" +
                  error.Description() + ").  They were left as they were.");
  }
}
