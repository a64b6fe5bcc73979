#pragma once
// The file-name page of the library's set-ups of an analysis of outside values: the analyst
// names a comma-delimited file or a database file (Browse opens in the program's data folder
// while the box names none); "Next >" checks that the file can be
// read, works out its kind (a file that opens as a database is one, any other is taken as
// comma-delimited), the table to import (the set-up's choice for a database) and the
// proposed analysis name (the table's name, or the file's name up to its first period), and
// stays open on a file the set-up would refuse (no such table, no row, a value its windows
// cannot take), saying why.
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/DialogBase.h"
#include "risklib/common/OutsideDatabases.h"
#include "risklib/common/SetupValuesImport.h"

class QLabel;
class QLineEdit;
class QPushButton;

class AnalysisFileNamePage : public forms::DialogBase {
public:
  // The table of a database file to import: empty when none was chosen (the page stays).
  using TablePicker = std::function<std::string(const std::string &databasePath)>;
  // The set-up's own check of the file's values: false after saying why.
  using ValuesCheck = std::function<bool(const SetupValuesImport::SetupSource &)>;
  // The page's name, caption, explanation, Browse filter, starting path, Help button (and
  // help context) and table picker.
  struct Look {
    const char *objectName;
    std::string caption, explanation, filter, startingPath;
    bool help = false;
    long helpContextId = 0;
    TablePicker pickTable;
    // The kind of file a missing one is told as.
    std::optional<outsidedb::Kind> database;
    // None where the set-up takes any value.
    ValuesCheck valuesUsable;
  };
  explicit AnalysisFileNamePage(Look look, QWidget *parent = nullptr);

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

  long mRiskHelpContextID = 0;
  Look mLook;
  long mFileType = 0;
  std::string mDataFileName, mImportTableName, mAnalysisName;
};
