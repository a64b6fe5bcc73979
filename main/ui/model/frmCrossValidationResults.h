#pragma once
// "Cross Validation Summaries": the mean, mean absolute and mean squared error of the last
// cross validation and its number of unestimated points.
#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;
class clsCrossValidationInformation;

class frmCrossValidationResults : public forms::DialogBase {
  Q_OBJECT
public:
  frmCrossValidationResults();
  // Fills the four labels from the summaries and shows the window modally until "OK".
  void ShowTheForm(const clsCrossValidationInformation &information);

  QLabel *lblMeanError, *lblAbsoluteMeanError, *lblMeanSquaredError, *lblUnestimated;
  QPushButton *cmdOK, *cmdHelp;
};

// Makes this window the summaries window of the cross-validation map: one window per run,
// shown modally and released once the analyst closed it.
void InstallCrossValidationSummaryWindow();
