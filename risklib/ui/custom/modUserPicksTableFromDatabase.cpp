/*
 * Turns a database path into a table name and an ok flag, either by running the selection window
 * modally or by answering a fixed name. A database error during the choice is reported to the
 * analyst and ends as no choice.
 */
#include "risklib/ui/custom/modUserPicksTableFromDatabase.h"

#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/custom/frmRecordsetSelection.h"

namespace modUserPicksTableFromDatabase {

void PickTableFromDatabase(const std::string &databasePath, std::string &tableName, bool &ok) {
  frmRecordsetSelection window;
  window.setDatabaseName(databasePath);
  try {
    window.LaunchDatabasePreviewForm();
    tableName = window.TableName();
  } catch (const vbrt::RtError &error) {
    // The file opened as a database a moment ago; now it does not.
    plova::Inform("The tables of " + databasePath + " cannot be read (" + error.Description() + ").");
    tableName.clear();
  }
  // Reached after a choice, a cancel or a caught error alike, so the database is closed in each
  // case.
  window.UnloadTheForm();
  ok = !tableName.empty();
}

void PickMARSSIMTable(const std::string &databasePath, std::string &tableName, bool &ok) {
  frmRecordsetSelection window;
  window.setDatabaseName(databasePath);
  tableName = "MARSSIM";
  window.UnloadTheForm();
  ok = true;
}

} // namespace modUserPicksTableFromDatabase
