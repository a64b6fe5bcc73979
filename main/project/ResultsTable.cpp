#include "main/project/ResultsTable.h"

#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/forms/Hourglass.h"
#include "platform/vbrt/RtError.h"

#include <string>
#include <vector>

using namespace projecttables;

namespace modDatabaseOperations {

const char *const kResultsTable = "Results Table";

void CreateResultsTable(dao::Database &db, long numberOfContaminants, bool &ok) {
  ok = false;
  // The picture that asked for the table sets the pointer back when it has filled it.
  forms::SetScreenMousePointer(forms::vbHourglass);
  // The caller says why: it knows the limit of what it estimates.
  if (numberOfContaminants > kMostPooledContaminants)
    return;
  std::vector<FieldSpec> fields;
  for (long i = 1; i <= numberOfContaminants; ++i)
    fields.push_back({std::to_string(i), dao::dbDouble});
  fields.push_back({"TableIndexer", dao::dbLong});
  try {
    Transaction transaction;
    MakeKeyedTableAnew(db, kResultsTable, fields);
    transaction.Commit();
  } catch (const vbrt::RtError &) {
    // The caller learns it from the flag; the previous table is still there.
    return;
  }
  ok = true;
}

} // namespace modDatabaseOperations
