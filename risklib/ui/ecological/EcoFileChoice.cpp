/*
 * Asks for a file until one passes the version check or the analyst cancels, then opens a private
 * copy of it.
 */
#include "risklib/ui/ecological/EcoFileChoice.h"

#include <QString>

#include "platform/dao/Database.h"
#include "platform/forms/CommonDialog.h"
#include "risklib/common/modDatabaseRoutines.h"

namespace ecofile {

std::shared_ptr<dao::Database> ChooseEcologicalFile(const std::string &startFolder) {
  // The dialog is built anew each round, so the proposed name and start folder return after a
  // rejected file.
  for (;;) {
    forms::CommonDialog dialog;
    dialog.Filter = "Microsoft Database (.mdb)|*.mdb|All Files (*.*)|*.*|";
    dialog.FilterIndex = 1;
    dialog.FileName = "eco_toxdata.mdb";
    dialog.InitDir = QString::fromStdString(startFolder);
    if (!dialog.ShowOpen())
      return nullptr;
    const std::string path = dialog.FileName.toStdString();
    bool proper = false;
    modDatabaseRoutines::CheckEcologicalDatabaseVersion(path, proper);
    if (!proper)
      continue;
    // The flag is not evaluated; the returned pointer carries the outcome, and a failed opening
    // does not lead to another round.
    bool opened = false;
    return modDatabaseRoutines::OpenPrivateCopyWithMessage(path, opened);
  }
}

} // namespace ecofile
