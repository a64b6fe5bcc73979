/*
 * Keeps the analysis name and the name, type and table of an import source beside a label and a
 * progress bar. The analysis name can be read back through its getter. Both column indexes are the
 * constant 0, and the launch call has an empty body, so calling it changes none of these values.
 */
#pragma once
// The progress window of the MARSSIM analysis set-up; the set-up imports without it.
#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;

class frmMARSSIMAnalysisProgressForm : public QDialog {
public:
  explicit frmMARSSIMAnalysisProgressForm(QWidget *parent = nullptr);
  long RiskHelpContextID() const { return mRiskHelpContextID; }
  const std::string &AnalysisName() const { return mAnalysisName; }
  void setAnalysisName(const std::string &name) { mAnalysisName = name; }
  long CasNumbersColumnIndex() const { return 0; }
  long NamesColumnIndex() const { return 0; }
  void setSourceFileName(const std::string &name) { mSourceFileName = name; }
  void setSourceFileType(long type) { mSourceFileType = type; }
  void setSourceTableName(const std::string &name) { mSourceTableName = name; }
  // Imports nothing itself.
  void LaunchCustomAnalysisImport() {}

  QLabel *lblProgressLabel;
  QProgressBar *barProgressBar;

private:
  long mRiskHelpContextID = 5010;
  std::string mAnalysisName, mSourceFileName, mSourceTableName;
  long mSourceFileType = 0;
};
