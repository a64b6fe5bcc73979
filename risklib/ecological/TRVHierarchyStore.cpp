/*
 * Builds a medium's two TRV column names from one word per medium, and reads or writes those
 * columns of the hierarchies table. Both readers share one helper, which takes a missing hierarchy
 * column as an empty list but lets a missing choices column reach the database routine. Storing
 * makes the hierarchy column on first use. Medium 5, for example, uses "Biota TRV Choices" and
 * "Biota TRV".
 */
#include "risklib/ecological/TRVHierarchyStore.h"

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"

namespace trvhierarchy {

namespace {

std::string MediumWord(long medium) {
  switch (medium) {
  case 1:
    return "Surface Water";
  case 2:
    return "Soil";
  case 4:
    return "Sediment";
  case 5:
    return "Biota";
  default:
    return {};
  }
}

// Also false when the table itself is absent; names are compared exactly, letter case included.
bool HasField(dao::Database &db, const std::string &field) {
  const dao::TableDef *table = db.TableDefs().Find(ecotables::kHierarchies);
  if (!table)
    return false;
  for (int i = 0; i < table->Fields().Count(); ++i)
    if (table->Fields(i).Name() == field)
      return true;
  return false;
}

std::vector<std::string> Read(dao::Database &db, const std::string &field, bool quietWhenMissing) {
  if (field.empty() || (quietWhenMissing && !HasField(db, field)))
    return {};
  bool ok = false;
  std::vector<std::string> values =
      modDatabaseRoutines::ListFieldValues(db, ecotables::kHierarchies, field, ok);
  // Unless the routine reports success, whatever it gathered is dropped and the caller gets an
  // empty list.
  return ok ? values : std::vector<std::string>();
}

} // namespace

std::string ChoicesFieldOf(long medium) {
  const std::string word = MediumWord(medium);
  return word.empty() ? word : word + " TRV Choices";
}

std::string HierarchyFieldOf(long medium) {
  const std::string word = MediumWord(medium);
  return word.empty() ? word : word + " TRV";
}

std::vector<std::string> ReadChoices(dao::Database &db, long medium) {
  return Read(db, ChoicesFieldOf(medium), false);
}

std::vector<std::string> ReadHierarchy(dao::Database &db, long medium) {
  return Read(db, HierarchyFieldOf(medium), true);
}

void StoreHierarchy(dao::Database &db, long medium, const std::vector<std::string> &entries) {
  const std::string field = HierarchyFieldOf(medium);
  plova::InOneTransaction([&] {
    // The check and the new column share the transaction with the writing, so a failed write
    // leaves no empty column behind.
    if (!HasField(db, field)) {
      dao::TableDef &table = db.TableDefs(ecotables::kHierarchies);
      auto column = table.CreateField(field, dao::dbText, 255);
      column->SetAllowZeroLength(true); // rows below the list hold the empty text
      table.Fields().Append(column);
    }
    modDatabaseRoutines::WriteListIntoField(db, ecotables::kHierarchies, field, entries);
  });
}

} // namespace trvhierarchy
