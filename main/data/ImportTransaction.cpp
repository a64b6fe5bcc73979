/*
 * Runs the steps of an import inside one transaction of the engine's first workspace and turns the
 * outcome into a bool, a text and a number. Only work that returns true is committed; a false
 * result, a run-time error or a memory shortage leads to the same rollback. The row-count check
 * raises, so a call to it from within the work also undoes the import.
 */
#include "main/data/ImportTransaction.h"

#include "main/data/modDatabaseOperations.h"

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"

#include <new>

namespace modDatabaseOperations {

namespace {

// Undoes the transaction; an undo that itself fails is added to the failure, since the
// analyst must know that the project may hold part of the import.
void Undo(dao::Workspace &workspace, std::string &failure) {
  try {
    workspace.Rollback();
  } catch (const vbrt::RtError &error) {
    failure += (failure.empty() ? "" : "; ") + std::string("the changes could not be undone: ") +
               error.Description();
  }
}

} // namespace

bool StoreAllOrNothing(const std::function<bool()> &work, std::string &failure, long *failureNumber) {
  failure.clear();
  long number = 0;
  // With no pointer given, a local takes its place, so the later writes need no null check.
  if (!failureNumber)
    failureNumber = &number;
  *failureNumber = 0;
  auto &workspace = dao::DBEngine().Workspaces(0);
  try {
    workspace.BeginTrans();
  } catch (const vbrt::RtError &error) {
    failure = error.Description();
    *failureNumber = error.Number();
    // No transaction was opened here, so there is nothing to roll back.
    return false;
  }
  bool done = false;
  try {
    done = work();
    if (done) {
      // The commit stands inside the try, so a run-time error it raises is undone like one from
      // the work.
      workspace.CommitTrans();
      return true;
    }
  } catch (const vbrt::RtError &error) {
    failure = error.Description();
    *failureNumber = error.Number();
  } catch (const std::bad_alloc &) {
    failure = "there is not enough memory for the data";
  }
  Undo(workspace, failure);
  return false;
}

long CountTableRows(dao::Database &db, const std::string &table) {
  auto rs = db.OpenRecordset("Select Count(*) from " + BracketName(table), dao::dbOpenSnapshot);
  const long rows = static_cast<long>(rs->Fields(0).Value().AsLong());
  rs->Close();
  return rows;
}

void CheckRowsStored(long stored, long read, const std::string &table) {
  if (stored != read)
    vbrt::Raise(dao::errDiskIO, std::to_string(read) + " rows were read but " + std::to_string(stored) +
                                    " were stored in " + table);
}

} // namespace modDatabaseOperations
