#pragma once
// The report picker: a window that was handed several reports lets the analyst choose
// the one its table is added to. The caller sets the names and the report in use, shows
// the picker and reads whether it was cancelled and which report was chosen.
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QPushButton;

class frmHTMLOptions : public QDialog {
public:
  explicit frmHTMLOptions(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long id) { mRiskHelpContextID = id; }
  bool Canceled() const { return mCanceled; }
  void setCanceled(bool canceled) { mCanceled = canceled; }
  // 1-based position of the chosen name; 0 when none is chosen.
  long ReportId() const { return mReportId; }
  void setReportId(long id) { mReportId = id; }
  // Stores a name at a 1-based position, growing the list as needed.
  void setReportNames(long position, const std::string &name);

  // Fills the list (a report id beyond the names becomes 1) and shows the picker modally;
  // without names it says so and shows nothing.
  void ShowHTMLOptions();
  // Lets the picker close for good.
  void UnloadHTMLOptions();

  QComboBox *cmbHTMLReports;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;
  QPushButton *cmdHelp;

  // Fills the list from the names as ShowHTMLOptions does before showing; false without names.
  bool FillTheList();

protected:
  // The close box is refused while the picker is in use: OK or Cancel decide.
  void closeEvent(QCloseEvent *event) override;

private:
  void cmdOK_Click();
  void cmdCancel_Click();

  std::vector<std::string> mNames;
  long mReportId = 0;
  bool mCanceled = false;
  bool mMayUnload = false;
  long mRiskHelpContextID = 1033;
};
