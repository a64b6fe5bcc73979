/*
 * Copies the circle radius multiplier from the session's picture properties into the text box at
 * every show, and back again when OK accepts the typed number. Both directions test the properties
 * pointer first, so without picture properties the box keeps its text and OK closes with nothing
 * stored. Closing the window any other way leaves the multiplier as it was.
 */
#include "main/ui/frmDataPlotRadius.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

frmDataPlotRadius::frmDataPlotRadius() {
  setObjectName("frmDataPlotRadius");
  setWindowTitle("Set Plot Radius");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto *layout = new QHBoxLayout(this);
  Label1 = new QLabel("Circle Radius", this);
  Label1->setObjectName("Label1");
  radiuschoice = new QLineEdit(this);
  radiuschoice->setObjectName("radiuschoice");
  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  layout->addWidget(Label1);
  layout->addWidget(radiuschoice);
  layout->addWidget(Command1);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  modMiscellaneousCode::CenterForm(*this);
}

void frmDataPlotRadius::showEvent(QShowEvent *event) {
  if (const auto &properties = kova::CurrentSession().Records().pictureProperties)
    radiuschoice->setText(QString::fromStdString(vbrt::GeneralNumber(properties->RadiusMultiplier())));
  QDialog::showEvent(event);
}

void frmDataPlotRadius::Command1_Click() {
  const std::string text = radiuschoice->text().toStdString();
  // The tests run left to right, so CDbl only meets text that IsNumeric has passed. ".5" goes
  // through; "0" and "-2" fail the last test and lead to the message, with the dialog still open.
  if (!text.empty() && vbrt::IsNumeric(text) && vbrt::CDbl(text) > 0) {
    if (const auto &properties = kova::CurrentSession().Records().pictureProperties)
      properties->setRadiusMultiplier(vbrt::CDbl(text));
    accept();
    return;
  }
  forms::MsgBox("You must enter a numerical value greater than zero (e.g. 1 or .5).");
}
