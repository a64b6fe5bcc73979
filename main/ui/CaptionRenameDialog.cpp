/*
 * Builds the name box and buttons once, then runs a modal round for each AskForCaption call, which
 * the two click handlers end with OK or Cancel.
 */
#include "main/ui/CaptionRenameDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/ui/FixedDialogLayout.h"
#include "platform/forms/MsgBox.h"

CaptionRenameDialog::CaptionRenameDialog(const char *formName, const char *title) {
  SetUpFixedDialog(*this, formName, title, 4080, 1110);
  Label1 = PlaceTw(new QLabel("Name", this), "Label1", 270, 270, 1000, 255);
  txtName = PlaceTw(new QLineEdit(this), "txtName", 1395, 240, 2460, 300);
  cmdOK = PlaceTw(new QPushButton("OK", this), "cmdOK", 1350, 705, 855, 285);
  cmdCancel = PlaceTw(new QPushButton("Cancel", this), "cmdCancel", 3030, 705, 810, 285);
  setClosePolicy(ClosePolicy::Cancel);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

bool CaptionRenameDialog::AskForCaption(std::string &caption) {
  // Refilled on each call, so text typed in a cancelled round does not come back.
  txtName->setText(QString::fromStdString(caption));
  if (!ShowModal())
    return false;
  caption = txtName->text().toStdString();
  return true;
}

void CaptionRenameDialog::cmdOK_Click() {
  // Returning without hiding keeps the dialog open for another try. The text is not trimmed, so a
  // name of blanks passes.
  if (txtName->text().isEmpty()) {
    forms::MsgBox("You must enter a valid name.", forms::vbOKOnly);
    return;
  }
  HideWithOk();
}

void CaptionRenameDialog::cmdCancel_Click() {
  HideWithCancel();
}
