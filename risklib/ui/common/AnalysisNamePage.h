#pragma once
// The page of the library's set-ups that asks for another analysis name when the proposed
// one may not be used (a reason the set-up gives stands under the question).
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class AnalysisNamePage : public forms::DialogBase {
public:
  // The page's name, whether it has a Help button (and its help context) and the kind of
  // analysis its title names.
  struct Look {
    const char *objectName;
    bool help = false;
    long helpContextId = 0;
    const char *kind = "Custom Analysis";
  };
  explicit AnalysisNamePage(const Look &look, QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  const std::string &AnalysisName() const { return mAnalysisName; }
  void setAnalysisName(const std::string &name) { mAnalysisName = name; }
  void setSourceFileName(const std::string &name) { mSourceFileName = name; }
  void setSourceFileType(long type) { mSourceFileType = type; }
  void setSourceTableName(const std::string &name) { mSourceTableName = name; }
  // Says why the name was refused (above the box). The question above says the name is in
  // use only when it is (`nameInUse`); a name that breaks a naming rule is "not allowed".
  void setReason(const std::string &reason, bool nameInUse = true);

  void InitializeForm();
  void UnloadTheForm();

  QLabel *Label1, *lblReason;
  QLineEdit *txtAnalysisName;
  QPushButton *cmdOk, *Cancel, *cmdHelp;

private:
  long mRiskHelpContextID = 0;
  std::string mKind;
  std::string mAnalysisName, mSourceFileName, mSourceTableName;
  long mSourceFileType = 0;
};
