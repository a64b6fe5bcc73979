#pragma once
// The library's own progress window for long tables: a caption line, one bar and two
// time lines, and a Cancel that asks first and only raises a flag for the work loop.
#include <QDialog>

class QLabel;
class QProgressBar;

class frmTableProgress : public QDialog {
public:
  explicit frmTableProgress(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long id) { mRiskHelpContextID = id; }

  // Shows the window modeless with the bar's range and value; clears the cancel flag.
  void ShowTheForm(const std::string &asMainTaskCaption, double adMinimumTaskValue, double adMaximumTaskValue,
                   double adCurrentTaskValue);
  // New caption; the bar moves only to a value inside its range.
  void UpdateTheForm(const std::string &asMainTaskCaption, double adCurrentTaskValue,
                     const std::string &asGeneralMessage);
  void UnloadTheForm();

  // True once the analyst confirmed Cancel; the next ShowTheForm clears it.
  bool ProcessWasCanceled = false;

  QLabel *lblContaminant;
  QProgressBar *prgMainProgressBar;
  QLabel *lblTimeElapsed;
  QLabel *lblTimeRemaining;

  // The cancel button's handler.
  void cmdCancel_Click();

private:
  // The bar holds single-precision values, as the range check compares them.
  float mMinimum = 0, mMaximum = 100;
  long mRiskHelpContextID = 1049;
};
