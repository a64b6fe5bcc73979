#pragma once
// The column picker of the analysis-based decision value.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace dao {
class Database;
}

class frmMARSSIMAnalysisBasedDecisionGoal : public forms::DialogBase {
public:
  explicit frmMARSSIMAnalysisBasedDecisionGoal(QWidget *parent = nullptr);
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

  long mRiskHelpContextID = 5009;
  dao::Database *mDatabase = nullptr;
  std::string mTable;
  long mKey = 0;
  std::vector<long> mPositions; // the field position of each list line
  long mChosenField = -1;
  double mValue = 0;
  std::string mFieldName;
  bool mSuccess = false;
};
