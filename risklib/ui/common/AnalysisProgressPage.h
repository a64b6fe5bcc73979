#pragma once
// The progress page of the library's set-ups; the set-ups import without it, so it is
// never shown, and its column positions read 0.
#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;

class AnalysisProgressPage : public QDialog {
public:
  AnalysisProgressPage(const char *objectName, long helpContextId, QWidget *parent = nullptr);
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
  long mRiskHelpContextID = 0;
  std::string mAnalysisName, mSourceFileName, mSourceTableName;
  long mSourceFileType = 0;
};
