/*
 * Asks for the name of a new sample design and keeps it for the caller to read through DesignName.
 * The database has to be given with setKOVAFile before OK can succeed, since without one no name
 * is accepted. cmdOK_Click writes mDesignName only after the name has passed, so an empty
 * DesignName after ShowTheForm means that no name was chosen.
 */
#include "main/ui/design/frmNewSampleDesignName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/core/modMiscellaneousCode.h"
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Collection.h"
#include "platform/vbrt/RtError.h"

namespace {
const char *const kNoName = "You must enter a valid name.";
const char *const kRefused =
    "A problem has occurred with your choice of design name. Either the name is already in "
    "use or the name is invalid.";
// The longest table name the project's tables allow.
constexpr size_t kLongestTableName = 64;
} // namespace

frmNewSampleDesignName::frmNewSampleDesignName() {
  SetUpFixedDialog(*this, "frmNewSampleDesignName", "New Sample Design Name", 4200, 1500);
  Label1 = PlaceTw(new QLabel("New Sample Design Name", this), "Label1", 180, 120, 3800, 255);
  Text1 = PlaceTw(new QLineEdit(this), "Text1", 180, 420, 3800, 315);
  cmdOK = PlaceTw(new QPushButton("OK", this), "cmdOK", 720, 930, 1095, 345);
  cmdCancel = PlaceTw(new QPushButton("Cancel", this), "cmdCancel", 2280, 930, 1095, 345);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, 6513);
}

void frmNewSampleDesignName::ShowTheForm() {
  // Both are emptied before the dialog shows, so a cancelled showing cannot hand back the name of
  // an earlier one.
  Text1->clear();
  mDesignName.clear();
  ShowModal();
}

void frmNewSampleDesignName::CheckSampleDesignName(dao::Database &adbKOVAFile,
                                                   const std::string &asDesignName, bool &abOk) {
  // The length limit applies to the table name built from the design name, not to the typed text:
  // a table name of 64 characters passes, one of 65 does not. The table of designs is opened only
  // when both tests pass.
  abOk = modMiscellaneousCode::NameIsAcceptableWithoutOperators(asDesignName) &&
         modDatabaseOperations::UserDefinedSampleDesignTableName(asDesignName).size() <= kLongestTableName;
  if (!abOk)
    return;
  auto names = adbKOVAFile.OpenRecordset("User Defined Samples", dao::dbOpenTable);
  // Both sides of the comparison are folded, so "North Plot" is taken when "north plot" exists.
  const std::string wanted = vbrt::FoldKey(asDesignName);
  // In DAO, MoveFirst on a recordset without records is an error; an empty table skips it and the
  // loop, and the name stays accepted.
  if (!names->Eof())
    names->MoveFirst();
  for (; !names->Eof(); names->MoveNext()) {
    if (vbrt::FoldKey((*names)("Name").AsString()) == wanted) {
      abOk = false;
      break;
    }
  }
  names->Close();
}

void frmNewSampleDesignName::cmdOK_Click() {
  const std::string name = Text1->text().toStdString();
  if (name.empty()) {
    forms::MsgBox(kNoName);
    return;
  }
  // Stays false when no database was set, which ends in the refusal below.
  bool ok = false;
  // A project whose list cannot be read takes no new name.
  if (mKOVAFile)
    vbrt::IgnoreErrors([&] { CheckSampleDesignName(*mKOVAFile, name, ok); });
  if (!ok) {
    forms::MsgBox(kRefused);
    return;
  }
  mDesignName = name;
  HideWithOk();
}

void frmNewSampleDesignName::cmdCancel_Click() {
  HideWithCancel();
}
