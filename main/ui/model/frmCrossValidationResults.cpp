/*
 * Shows the summary figures of a cross validation as four lines of text in a modal window.
 * InstallCrossValidationSummaryWindow registers a callback with the model code; each call builds a
 * window, fills its labels, blocks until the window is hidden and then destroys it. The figures
 * are read from the information object, and nothing is written back.
 */
#include "main/ui/model/frmCrossValidationResults.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "main/core/clsCrossValidationInformation.h"
#include "main/model/CrossValidationSummaries.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/HelpViewer.h"
#include "platform/vbrt/Format.h"

frmCrossValidationResults::frmCrossValidationResults() {
  setObjectName("frmCrossValidationResults");
  setWindowTitle("Cross Validation Summaries");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto *layout = new QGridLayout(this);
  auto label = [this](const char *name) {
    auto *l = new QLabel(this);
    l->setObjectName(name);
    return l;
  };
  lblMeanError = label("lblMeanError");
  lblAbsoluteMeanError = label("lblAbsoluteMeanError");
  lblMeanSquaredError = label("lblMeanSquaredError");
  lblUnestimated = label("lblUnestimated");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  int row = 0;
  // Each label spans both columns; row ends at 4, which puts the two buttons beneath the labels.
  for (QLabel *l : {lblMeanError, lblAbsoluteMeanError, lblMeanSquaredError, lblUnestimated})
    layout->addWidget(l, row++, 0, 1, 2);
  layout->addWidget(cmdOK, row, 0);
  layout->addWidget(cmdHelp, row, 1);
  connect(cmdOK, &QPushButton::clicked, this, [this] { HideWithOk(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  modDatabaseOperations::SetFormHelpContext(*this, 3512);
  // The window has no result to hand back, so it needs no cancel path.
  setClosePolicy(ClosePolicy::Hide);
  modMiscellaneousCode::CenterForm(*this);
}

void frmCrossValidationResults::ShowTheForm(const clsCrossValidationInformation &information) {
  // Means of many differences: the digits they hold, not the noise of their last bits.
  auto number = [](double value) { return QString::fromStdString(vbrt::ComputedNumber(value)); };
  // The labels have no text until here. They must be filled before ShowModal, which does not
  // return while the window is open.
  lblMeanError->setText("Mean Error: " + number(information.Mean()));
  lblAbsoluteMeanError->setText("Absolute Mean Error: " + number(information.AbsoluteMeanError()));
  lblMeanSquaredError->setText("Mean Squared Error: " + number(information.MeanSquaredError()));
  lblUnestimated->setText("Number Of Unestimated Points: " +
                          QString::number(information.UnestimatedPoints()));
  ShowModal();
}

void InstallCrossValidationSummaryWindow() {
  // The window lives on the stack and ShowTheForm blocks, so the information has to stay valid
  // just for the length of the call.
  model::SetCrossValidationSummaryWindow([](const clsCrossValidationInformation &information) {
    frmCrossValidationResults window;
    window.ShowTheForm(information);
  });
}
