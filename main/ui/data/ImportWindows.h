#pragma once
// The small windows of an import: "Data Import" (the file to import), the column role
// window of a first import ("Matching Headers with Categories"), and "Resolving Detect
// Columns" (what to do when appended data lack the project's detect column).
#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmImportDataForm : public QDialog {
  Q_OBJECT
public:
  explicit frmImportDataForm(QWidget *parent = nullptr);
  void FillInFileNames();
  void ShowTheForm(std::string &fileToImport, std::string &importTableName, long &fileType,
                   long &numberOfColumns, std::vector<std::string> &columnNames, bool &ok);
  // OK: the checks of the chosen file; true when every step passed (the window hides).
  bool OkClicked();

  QLineEdit *txtFileName;
  QPushButton *cmdBrowse, *cmdOK, *cmdCancel, *cmdHelp;

private:
  bool mConfirmed = false;
  std::string mPath, mTable;
  long mType = 0, mColumns = 0;
  std::vector<std::string> mNames;
};

// The nine role lists of both column role windows.
class ColumnRoleLists {
public:
  // Adds the nine rows (captions and lists) to the window's layout.
  void Create(QWidget *window);
  // Fills the lists with the names (1-based) and selects the default entries.
  void Fill(long numberOfColumns, const std::vector<std::string> &names);
  // The selected entry + 1 of each role, indexes 0..8.
  std::vector<long> Selection() const;
  bool MediaIsNone() const;
  std::array<QComboBox *, 9> Combo1{};

private:
  long mColumns = 0;
};

class frmColumnDefinitionsForm2 : public QDialog {
  Q_OBJECT
public:
  explicit frmColumnDefinitionsForm2(QWidget *parent = nullptr);
  void ShowTheForm(std::vector<long> &primaryDataColumns, long numberOfColumns,
                   const std::vector<std::string> &columnNames, bool &ok);
  void Prepare(long numberOfColumns, const std::vector<std::string> &columnNames);
  // OK: takes the choice; false when the media warning keeps the window open.
  bool OkClicked();
  void Finish(std::vector<long> &primaryDataColumns, bool &ok) const;

  ColumnRoleLists Roles;
  QPushButton *cmdOK, *cmdCancel, *cmdHelp;

private:
  long mColumns = 0;
  std::vector<long> mChoice;
  bool mConfirmed = false;
};

class frmChoicesForDetectFieldDiscrepencies : public QDialog {
  Q_OBJECT
public:
  explicit frmChoicesForDetectFieldDiscrepencies(QWidget *parent = nullptr);
  void ShowTheForm(const std::string &labelCaption, long &choiceId);
  // 1 stop, 2 all detected, 3 all non-detects, 4 back to column matching.
  long Choice() const;

  QLabel *lblMessage;
  std::array<QRadioButton *, 4> optChoice{};
  QPushButton *cmdOK, *cmdHelp;

private:
  bool mClosedByOK = false;
};

// Stand-in for the table selection window of custom screening: lets the analyst pick a
// table of the database (names beginning "MSys" are not offered); false when none.
[[nodiscard]] bool PickTableFromDatabase(const std::string &path, std::string &table);

// The media warning of both role windows.
extern const char *const kMediaWarning;
// The line of both role windows that says how the Date column is read.
extern const char *const kDateFormsNote;
