#pragma once
// The first window of the MARSSIM analysis set-up: the analyst names the set-up file, a
// database whose table MARSSIM is imported or a comma-delimited file; "Next >" works out
// the file's kind, the table to import and the analysis name.
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmMARSSIMAnalysisFileName : public forms::DialogBase {
public:
  explicit frmMARSSIMAnalysisFileName(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  // 1 a database file, 3 a comma-delimited file.
  long FileType() const { return mFileType; }
  const std::string &DataFileName() const { return mDataFileName; }
  // The table to import from a database file; empty for a comma-delimited file.
  const std::string &ImportTableName() const { return mImportTableName; }
  const std::string &AnalysisName() const { return mAnalysisName; }

  // Whether the file can be opened for reading; otherwise its message, ok false.
  void CheckTheFileName(const std::string &path, bool &ok);
  // Shows the window modally; Canceled() after Cancel or the close box.
  void ShowTheForm();

  QLabel *lblExplanation, *lblFileNameIs;
  QLineEdit *txtFileName;
  QPushButton *cmdBrowse, *cmdCancel, *cmdHelp, *cmdNext;

private:
  void cmdBrowse_Click();
  void cmdNext_Click();

  long mRiskHelpContextID = 5010;
  long mFileType = 0;
  std::string mDataFileName, mImportTableName, mAnalysisName;
};
