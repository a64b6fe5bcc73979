/*
 * Lets the analyst name a new legend and pick the legend it copies, then has NewLegendRules add
 * the copy to the caller's collection. That collection is held by reference and must outlive the
 * dialog. setTypeOfLegend has to run before OK is useful, since the basis list is empty until then
 * and OK refuses without a selection. However the dialog ends it is hidden, and mbCanceled tells
 * the caller which way it went.
 */
#include "main/ui/plot/frmNewLegendName.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/plot/NewLegendRules.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"

frmNewLegendName::frmNewLegendName(colLegends &legends, QWidget *parent)
    : forms::DialogBase(parent), mLegends(legends) {
  SetUpFixedDialog(*this, "frmNewLegendName", "New Legend Name", 3000, 1680);
  Label1_1 = PlaceTw(new QLabel("New name", this), "Label1_1", 225, 0, 945, 195);
  txtNewLegendName = PlaceTw(new QLineEdit(this), "txtNewLegendName", 180, 210, 2700, 285);
  Label1_0 = PlaceTw(new QLabel("Based on ", this), "Label1_0", 165, 555, 945, 195);
  cmbLegends = PlaceTw(new forms::FormsComboBox(this), "cmbLegends", 210, 810, 2655, 315);
  Command1 = PlaceTw(new QPushButton("OK", this), "Command1", 240, 1305, 945, 285);
  cmdCancel = PlaceTw(new QPushButton("Cancel", this), "cmdCancel", 1800, 1320, 945, 285);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, 1016);
}

void frmNewLegendName::setTypeOfLegend(long alTypeOfLegend) {
  mlTypeOfLegend = alTypeOfLegend;
  // Clearing first lets the kind be set again without keeping basis legends of the previous kind.
  cmbLegends->Clear();
  for (const std::string &name : NewLegendRules::BasisLegends(mLegends, mlTypeOfLegend))
    cmbLegends->AddItem(QString::fromStdString(name));
  if (cmbLegends->ListCount() > 0)
    cmbLegends->SetListIndex(0);
}

bool frmNewLegendName::AcceptTheName() {
  const std::string name = txtNewLegendName->text().toStdString();
  // An empty answer means the name may be used. The check returns before BuildNewLegend is
  // reached, so a refused name adds nothing.
  const std::string refusal = NewLegendRules::CheckLegendName(mLegends, name);
  if (!refusal.empty()) {
    forms::MsgBox(QString::fromStdString(refusal), forms::vbOKOnly);
    return false;
  }
  // Every kind keeps a built-in basis, but a project may have lost it: there is then
  // nothing to copy and the dialog says so rather than failing.
  if (cmbLegends->ListIndex() < 0) {
    forms::MsgBox("There is no legend of this kind to base the new legend on.", forms::vbOKOnly);
    return false;
  }
  NewLegendRules::BuildNewLegend(mLegends, name, cmbLegends->Text().toStdString());
  return true;
}

void frmNewLegendName::Command1_Click() {
  if (!AcceptTheName())
    return;
  mbFinished = true;
  mbCanceled = false;
  HideWithOk();
}

void frmNewLegendName::cmdCancel_Click() {
  mbFinished = true;
  mbCanceled = true;
  HideWithCancel();
}

void frmNewLegendName::closeEvent(QCloseEvent *event) {
  // Refusing Qt's own close leaves it to the code below whether the window goes away.
  event->ignore();
  // Once OK or Cancel has ended the dialog, a further close only hides it; running OK again would
  // try to build a second legend.
  if (mbFinished) {
    hide();
    return;
  }
  // The close box is OK: the name is checked and the legend built, or the dialog stays.
  Command1_Click();
}
