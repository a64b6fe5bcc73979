#pragma once
// What the library's set-ups of an analysis of outside values share around their steps: the
// rules an analysis name must meet to name a table and its index table, the messages of a
// failed step, and the one transaction that keeps a set-up all or nothing.
#include <string>

#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/SetupValuesImport.h"

namespace dao {
class Database;
}

namespace AnalysisSetupSteps {

// Why the name cannot name an analysis table and its index table (the name followed by
// " Indexes" must fit the engine's 64 characters); empty when it can. A name is not empty,
// starts with no blank and not with "MSys", and holds no period, exclamation point,
// accent grave, bracket, double quote or control character.
std::string NameRuleBroken(const std::string &name);

// How many analyses of the project bear the name, without regard to case: the names its
// list of analysis types ("AnalysisTypeTable", one row per analysis) records. 0 for a
// project that keeps no such list. Raises the engine's error when the list cannot be read.
long AnalysesNamed(dao::Database &db, const std::string &name);

// Which step of a set-up failed, for its message.
enum class Step { Import, Matching, Indexes };
void TellFailure(Step step, const vbrt::RtError &error);

// Refreshes the table list after a rolled-back set-up so that it shows what the project holds.
void RefreshTables(dao::Database &db);

// Runs the work in one transaction; a refusal or an engine error is told (the step's
// message) and leaves the project as it was. True when the work completed.
template <class Work> bool AllOrNothing(dao::Database &db, Step &step, Work work) {
  try {
    plova::InOneTransaction(work);
    return true;
  } catch (const SetupValuesImport::Refusal &refusal) {
    if (*refusal.what())
      plova::Inform(refusal.what());
  } catch (const vbrt::RtError &error) {
    TellFailure(step, error);
  }
  RefreshTables(db);
  return false;
}

} // namespace AnalysisSetupSteps
