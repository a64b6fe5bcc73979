#pragma once
// Asks for another analysis name when the set-up file's name may not be used for a table.
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmMARSSIMAnalysisNameAlreadyExists : public forms::DialogBase {
public:
  explicit frmMARSSIMAnalysisNameAlreadyExists(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  const std::string &AnalysisName() const { return mAnalysisName; }
  void setAnalysisName(const std::string &name) { mAnalysisName = name; }
  void setSourceFileName(const std::string &name) { mSourceFileName = name; }
  void setSourceFileType(long type) { mSourceFileType = type; }
  void setSourceTableName(const std::string &name) { mSourceTableName = name; }
  // Says why the name was refused (above the box).
  void setReason(const std::string &reason);

  void InitializeForm();
  void UnloadTheForm();

  QLabel *Label1, *lblReason;
  QLineEdit *txtAnalysisName;
  QPushButton *cmdOk, *Cancel, *cmdHelp;

private:
  long mRiskHelpContextID = 5010;
  std::string mAnalysisName, mSourceFileName, mSourceTableName;
  long mSourceFileType = 0;
};
