#pragma once
// The scenario parameter editor's window "Scenario Parameters": a list of the scenario
// tables handed in and a read-only grid of the chosen one, with the grid outputs on the
// tool bar. The grid's last column must hold numbers of at least zero before another table
// is shown or the window closes; a window that fails the check at its close asks whether to
// close anyway (the window never changes a table).
#include <string>

#include "risklib/ui/humanhealth/HHGridEditorWindow.h"

class QComboBox;
class colHHScenarioParameters;
namespace forms {
class FlexGrid;
} // namespace forms

class frmHHScenarioParameterEditor : public HHGridEditorWindow {
  Q_OBJECT
public:
  explicit frmHHScenarioParameterEditor(QWidget *parent = nullptr);

  // The tables to browse; the window keeps the collection while it is shown.
  colHHScenarioParameters *CollectionOfRecordsets() const { return mCollection; }
  void setCollectionOfRecordsets(colHHScenarioParameters *collection) { mCollection = collection; }

  // True when every entry of the grid's last column (below the header row) is a number of
  // at least zero; otherwise the message naming the first line that is not, that line made
  // current, false.
  void CheckScenarioParameters(forms::FlexGrid &grid, bool &ok);
  // The report button shown when there is a report, the list filled and its first entry
  // shown; false when the list stays empty.
  bool SetupTheForm();
  void SetupTheParametersComboBox();
  // Keeps the report names, prepares the window and shows it modally (not when no table was
  // given).
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);

  QComboBox *Combo1;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void ShowEntry(int index);
  void ToolbarClick(const QString &key) override;

  colHHScenarioParameters *mCollection = nullptr;
  std::string mPreviousParameterSet;
  int mPreviousListIndex = -1;
  bool mRestoringSelection = false;
};
