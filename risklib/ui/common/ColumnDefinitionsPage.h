#pragma once
// The page of the library's set-ups on which the analyst says which field of a freshly
// imported analysis table holds the contaminant names and which their CAS numbers
// ("(none)" for none). Every other field holds values: the set-up checks them on "Next >",
// and the page stays open on a choice whose values it refuses.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QLabel;
class QPushButton;

class ColumnDefinitionsPage : public forms::DialogBase {
public:
  // The page's name, its explanation, its Help button (and help context) and the kind of
  // analysis its title names.
  struct Look {
    const char *objectName;
    std::string explanation;
    bool help = false;
    long helpContextId = 0;
    const char *kind = "Custom Analysis";
  };
  explicit ColumnDefinitionsPage(const Look &look, QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  // True after Cancel or the close box, false after "Next >" (and in a new window).
  bool Canceled() const { return mCanceled; }
  void setCanceled(bool canceled) { mCanceled = canceled; }
  const std::string &AnalysisName() const { return mAnalysisName; }
  void setAnalysisName(const std::string &name) { mAnalysisName = name; }
  // 1-based positions in the column list; the CAS column is -1 for "(none)".
  long NamesColumnIndex() const { return mNamesColumnIndex; }
  long CasNumbersColumnIndex() const { return mCasNumbersColumnIndex; }
  bool OperationWasSuccessful() const { return false; }
  void setSourceFileName(const std::string &name) { mSourceFileName = name; }
  void setSourceFileType(long type) { mSourceFileType = type; }
  void setSourceTableName(const std::string &name) { mSourceTableName = name; }

  // Lists the column names in both lists, "(none)" after them in the CAS list, and selects
  // the first entry of each.
  void SetColumnFields(const std::vector<std::string> &columnNames);
  void InitializeForm();
  // The set-up's check of the chosen columns (as NamesColumnIndex and CasNumbersColumnIndex
  // give them), run by "Next >": false, after saying why, keeps the page open.
  using ColumnsCheck = std::function<bool(long namesColumn, long casNumbersColumn)>;
  void setColumnsCheck(ColumnsCheck check) { mColumnsUsable = std::move(check); }

  QLabel *lblExplanation;
  QComboBox *cmbNames, *cmbCasNumbers;
  QPushButton *cmdCancel, *cmdHelp, *cmdOk;

protected:
  // The close box is refused; the window stays, marked cancelled.
  void closeEvent(QCloseEvent *event) override;

private:
  void cmbCasNumbers_Click();

  long mRiskHelpContextID = 0;
  bool mCanceled = false;
  std::string mAnalysisName, mSourceFileName, mSourceTableName;
  long mSourceFileType = 0;
  long mNamesColumnIndex = 0, mCasNumbersColumnIndex = 0;
  long mNumberOfColumns = 0;
  ColumnsCheck mColumnsUsable;
};
