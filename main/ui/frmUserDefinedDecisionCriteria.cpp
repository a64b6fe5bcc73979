/*
 * Asks for one number in a modal dialog and hands it back through the caller's variable.
 * ShowTheForm fills the labels and the field, then waits for the dialog to end. The OK handler
 * ends it with success only when the text is numeric, so the conversion afterwards works on text
 * that has already been checked. Cancelling leaves the caller's number as it was.
 */
#include "main/ui/frmUserDefinedDecisionCriteria.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/core/modMiscellaneousCode.h"
#include "main/ui/DialogControls.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

frmUserDefinedDecisionCriteria::frmUserDefinedDecisionCriteria() {
  setObjectName("frmUserDefinedDecisionCriteria");
  setWindowTitle("User Defined Decision Criteria");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  auto *layout = new QGridLayout(this);
  lblUserDefinedCriteria = new QLabel("User Defined Decision Criteria", this);
  lblUserDefinedCriteria->setObjectName("lblUserDefinedCriteria");
  lblUnit = new QLabel(this);
  lblUnit->setObjectName("lblUnit");
  // Plain text keeps a unit that holds characters such as < or & from being read as markup.
  lblUnit->setTextFormat(Qt::PlainText);
  txtUserDefinedDecisionCriteria = new QLineEdit(this);
  txtUserDefinedDecisionCriteria->setObjectName("txtUserDefinedDecisionCriteria");
  cmdOK = NamedButton(this, "cmdOK", "OK");
  cmdCancel = NamedButton(this, "cmdCancel", "Cancel");
  layout->addWidget(lblUserDefinedCriteria, 0, 0);
  layout->addWidget(txtUserDefinedDecisionCriteria, 0, 1);
  // The unit spans both columns, so a long one does not widen the caption's column alone.
  layout->addWidget(lblUnit, 1, 0, 1, 2);
  layout->addWidget(cmdOK, 2, 0);
  layout->addWidget(cmdCancel, 2, 1);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, 0);
}

void frmUserDefinedDecisionCriteria::ShowTheForm(const QString &caption, const QString &unit,
                                                 double &criterion, bool &ok) {
  lblUserDefinedCriteria->setText(caption);
  lblUnit->setText(unit);
  // The goal offered is the number last typed, every digit of it: OK unchanged keeps it.
  txtUserDefinedDecisionCriteria->setText(QString::fromStdString(vbrt::ShortestNumber(criterion)));
  // The criterion is written only when ok comes back true: a goal of 2.5 on entry is still 2.5
  // after Cancel, whatever was typed.
  ok = ShowModal();
  if (ok)
    criterion = vbrt::CDbl(txtUserDefinedDecisionCriteria->text().toStdString());
}

void frmUserDefinedDecisionCriteria::UnloadTheForm() {
  mClosingForGood = true;
  Unload();
}

void frmUserDefinedDecisionCriteria::cmdOK_Click() {
  const std::string text = txtUserDefinedDecisionCriteria->text().toStdString();
  // Returning before HideWithOk keeps the dialog open with the typed text in place for correction.
  // An empty field is refused as well, not taken as zero.
  if (text.empty() || !vbrt::IsNumeric(text)) {
    forms::MsgBox("You must enter a valid number.");
    return;
  }
  HideWithOk();
}

void frmUserDefinedDecisionCriteria::cmdCancel_Click() {
  HideWithCancel();
}
