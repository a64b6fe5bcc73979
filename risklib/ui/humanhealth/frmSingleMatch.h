#pragma once
// The single-match window (see SingleMatch): a search box with type-ahead over a list of
// every row of the source table, and Select, Cancel and Help. Each entry keeps its row's
// TableIndexer, so the choice names its own row whatever the numbering of the table.
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmSingleMatch : public forms::DialogBase {
  Q_OBJECT
public:
  explicit frmSingleMatch(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long id) { mRiskHelpContextID = id; }
  void FieldWhereMatchingCasNumberMayBeFound(long position) { mCasField = position; }
  void FieldWhereMatchingNamesMayBeFound(long position) { mNameField = position; }

  // Inputs.
  std::string ChemicalName, CasNumber, SourceRecordSetName, SourceDatabaseName;
  // The name the caption gives the source file; empty: the source file's own name.
  std::string SourceFileTitle;
  // Results.
  bool ReplacementWasSelected = false;
  std::string ReplacementName, ReplacementCasNumber;
  long ReplacementIndex = 0;

  // Fills the list, preselects the contaminant and shows the window modally; returns when
  // it is hidden, or at once when the table could not be listed.
  void LaunchRelink();
  // The list filled from the source (the caption names its file) and the contaminant
  // preselected; false, after its message, when the table or its index cannot be opened.
  bool FillTheList();
  // Selects the first entry that begins with the search text (case ignored), or none.
  void AdvanceTextWithListBoxOptions();
  // The buttons.
  void SelectTheEntry();
  void CancelTheChoice();

  QLabel *Label1;
  QLineEdit *Text1;
  QListWidget *List1;
  QPushButton *Command1[2];
  QPushButton *cmdHelp;

private:
  void ListSelectionChanged();
  void ClearResults();
  void SelectRow(int row);

  long mRiskHelpContextID = 3017;
  long mCasField = -1;
  long mNameField = 0;
  bool mSuppress = false;
};
