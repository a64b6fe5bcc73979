#pragma once
// The two statistic choice dialogs, "Exposure Calculation Options" and "Screening
// Calculation Options": one option per statistic code, the codes that need a detect
// column enabled only when the data have one.
#include <QString>
#include <map>

#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;
class QRadioButton;

class StatisticalOptionsDialog : public forms::DialogBase {
  Q_OBJECT
public:
  // The statistic codes, from top to bottom.
  static constexpr int kCodes[] = {6, 16, 18, 20, 17};

  // Offers the statistic codes with `currentCode` selected; a code that needs a detect
  // column on data without one is offered (and returned in both codes) as 6. When not
  // cancelled, `newCode` is the chosen code.
  void ShowStatisticalOptions(int &currentCode, int &newCode, bool hasDetectColumn, bool &cancelled);
  // Nothing to do: the dialog is dropped by its caller.
  void UnloadTheForm() {}

  void optStatisticalOptions_Click(int index);
  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel *Label2;
  QLabel *Label1;
  std::map<int, QRadioButton *> optStatisticalOptions; // by statistic code
  QPushButton *cmdOK;
  QPushButton *cmdCancel;
  QPushButton *cmdHelp;

protected:
  StatisticalOptionsDialog(const QString &objectName, const QString &caption, const QString &topLabel);

private:
  int mChosenCode = 6;
  bool mCancelled = false;
};

class frmExposureCalculationOptions : public StatisticalOptionsDialog {
  Q_OBJECT
public:
  frmExposureCalculationOptions();
};

class frmScreeningCalculationOptions : public StatisticalOptionsDialog {
  Q_OBJECT
public:
  frmScreeningCalculationOptions();
};
