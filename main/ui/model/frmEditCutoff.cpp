/*
 * Asks for one number in a small modal dialog. ShowCutoffEditor fills the box and waits; OK hides
 * the dialog once the text is numeric, and the caller's value is replaced after that.
 */
#include "main/ui/model/frmEditCutoff.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

frmEditCutoff::frmEditCutoff() {
  setObjectName("frmEditCutoff");
  setWindowTitle("Edit Cutoff");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto *layout = new QGridLayout(this);
  Label1 = new QLabel("Cutoff Value", this);
  Label1->setObjectName("Label1");
  txtValue = new QLineEdit(this);
  txtValue->setObjectName("txtValue");
  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton("Cancel", this);
  Command2->setObjectName("Command2");
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(txtValue, 0, 1, 1, 2);
  layout->addWidget(Command1, 1, 1);
  layout->addWidget(Command2, 1, 2);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
}

void frmEditCutoff::ShowCutoffEditor(double &cutoffValue, bool &canceled) {
  // -1e20 stands for "no value yet": the box is left untouched, empty in a new dialog, and OK
  // refuses it until a number is typed.
  if (cutoffValue != -1e20)
    txtValue->setText(QString::fromStdString(vbrt::GeneralNumber(cutoffValue)));
  canceled = !ShowModal();
  // Command1_Click has already accepted this text as numeric. After a cancel the caller's value is
  // left alone.
  if (!canceled)
    cutoffValue = vbrt::CDbl(txtValue->text().toStdString());
}

void frmEditCutoff::Command1_Click() {
  const std::string text = txtValue->text().toStdString();
  if (!text.empty() && vbrt::IsNumeric(text)) {
    HideWithOk();
    return;
  }
  // The dialog stays open so that the entry can be corrected.
  forms::MsgBox("You must enter a valid numerical value.", forms::vbOKOnly);
}
