#pragma once
// The field picker of the analysis-based decision value of the library's analyses: the
// value fields of the analysis table are listed, and the chosen field's value in the
// contaminant's row becomes the decision goal. The window's close box is refused.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace dao {
class Database;
}

class AnalysisDecisionGoalWindow : public forms::DialogBase {
public:
  // The window's name and its Help button (and help context).
  struct Look {
    const char *objectName;
    bool help = false;
    long helpContextId = 0;
    bool centred = true;
    // OK without a chosen field says so and keeps the window open (else it closes with no
    // value).
    bool choiceRequired = false;
  };
  explicit AnalysisDecisionGoalWindow(const Look &look, QWidget *parent = nullptr);
  long RiskHelpContextID() const { return mRiskHelpContextID; }

  // Lists the value columns, shows the window and gives the chosen column's value (see
  // MARSSIMSingleCustomValue::GetCustomCriteria).
  void RetrieveTheSelectedValue(dao::Database &database, long analysisIndex, const std::string &analysisTable,
                                long namesFieldIndex, long casNumbersFieldIndex, long &selectedField,
                                double &selectedValue, std::string &fieldName, bool &ok);

  QLabel *lblSelect;
  QListWidget *List1;
  QPushButton *Command1, *cmdHelp;

private:
  void TakeTheChoice();

  long mRiskHelpContextID = 0;
  bool mChoiceRequired = false;
  dao::Database *mDatabase = nullptr;
  std::string mTable;
  long mKey = 0;
  std::vector<long> mPositions; // the field position of each list line
  long mChosenField = -1;
  double mValue = 0;
  std::string mFieldName;
  bool mSuccess = false;
};
