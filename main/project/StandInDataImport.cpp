/*
 * Shows one message in place of either import and reports failure through ok, leaving the database
 * and the import record as they were.
 */
#include "main/project/StandInDataImport.h"

#include "platform/forms/MsgBox.h"

namespace projectstandin {

namespace {
const char *const kNotAvailable = "Importing sample data is not available in this build of KOVA.";
}

void ImportDataIntoNewProject(dao::Database &, NewProjectDataImport &, clsMediaData &, QLabel *,
                              QProgressBar *, bool &ok, bool &backToColumns) {
  forms::MsgBox(kNotAvailable, forms::vbOKOnly);
  ok = false;
  // Both flags are set on each call, so the caller's earlier values do not survive.
  backToColumns = false;
}

void ImportDataIntoOpenProject(dao::Database &, bool, bool &ok) {
  forms::MsgBox(kNotAvailable, forms::vbOKOnly);
  ok = false;
}

} // namespace projectstandin
