/*
 * Lets the user edit two target numbers of a risk record. ShowTheForm keeps a pointer to the
 * caller's record while the modal window runs, and cmdOK_Click writes through it only once both
 * entries pass. Cancel hides the window without touching the record.
 */
#include "main/ui/analysis/frmTargetRisk.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/core/clsRiskParameters.h"
#include "main/ui/DialogControls.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

namespace {

QLineEdit *NamedEdit(QWidget *parent, const char *name) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

} // namespace

frmTargetRisk::frmTargetRisk(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmTargetRisk");
  setWindowTitle("Target Values");
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  txtTargetIndex = NamedEdit(this, "txtTargetIndex");
  txtTargetRisk = NamedEdit(this, "txtTargetRisk");
  form->addRow("Target Health Index (Noncarcinogens)", txtTargetIndex);
  form->addRow("Target Zida (Carcinogens)", txtTargetRisk);
  layout->addLayout(form);
  auto *buttons = new QHBoxLayout;
  cmdOK = NamedButton(this, "cmdOK", "OK");
  cmdCancel = NamedButton(this, "cmdCancel", "Cancel");
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  setClosePolicy(ClosePolicy::Cancel);
}

void frmTargetRisk::ShowTheForm(clsRiskParameters &riskParameters) {
  mRiskParameters = &riskParameters;
  txtTargetIndex->setText(QString::number(riskParameters.TargetIndex()));
  txtTargetRisk->setText(QString::number(riskParameters.TargetRisk()));
  ShowModal();
  // The record belongs to the caller, so the pointer is dropped as soon as the modal run ends.
  mRiskParameters = nullptr;
}

void frmTargetRisk::cmdOK_Click() {
  const std::string indexText = txtTargetIndex->text().toStdString();
  const std::string riskText = txtTargetRisk->text().toStdString();
  const bool numeric = vbrt::IsNumeric(indexText) && vbrt::IsNumeric(riskText);
  // Text is converted only when both entries are numeric. The stand-by values 0 and -1 both lie
  // outside the accepted ranges.
  const double index = numeric ? vbrt::CDbl(indexText) : 0;
  const double risk = numeric ? vbrt::CDbl(riskText) : -1;
  // The bounds differ: an index of 0 is refused, while a risk of exactly 0 or 1 is accepted.
  const bool accepted = numeric && index > 0 && risk >= 0 && risk <= 1;
  if (!accepted) {
    forms::MsgBox(
        "Invalid entry.  The target index must be greater than zero and the target risk must be in the "
        "range [0,1]");
    return;
  }
  // Both values are stored together after the check, so a refused entry never leaves half an
  // update. Without a record the window just closes with OK.
  if (mRiskParameters) {
    mRiskParameters->setTargetIndex(index);
    mRiskParameters->setTargetRisk(risk);
  }
  HideWithOk();
}
