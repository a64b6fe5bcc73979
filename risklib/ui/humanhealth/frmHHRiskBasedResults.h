#pragma once
// The human-health results window: one results table (PRGs, risks and hazards, or the screen
// of concentrations against PRGs) for the contaminants of one medium. The analyst narrows
// the view with the tool bar (radionuclides, chemicals or both; carcinogens, noncarcinogens
// or both; the land use) and the pathway check boxes, prints the table, writes it to a
// comma-separated file, a workbook or the clipboard, and adds it with its documentation
// (equations, scenario and toxicological parameters) to the current report.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"
#include "risklib/humanhealth/HHResultsGrid.h"

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class colHHRiskFunctions;
class colHHToxicologicalProfiles;
struct HHScenarioParameterSets;

namespace forms {
class FlexGrid;
class FormsCheckBox;
class FormsToolBar;
class PrinterCanvas;
} // namespace forms

class frmHHRiskBasedResults : public forms::DialogBase {
public:
  explicit frmHHRiskBasedResults(QWidget *parent = nullptr);

  // Inputs, set before the window is shown.
  long MediaId = 0;
  long TypeOfDisplay = 0; // 1 risks and hazards, 2 PRGs, 3 screen
  double TargetRisk = 0, TargetIndex = 0;
  std::string HTMLReportDirectory, HTMLReportName, HTMLSourceEquationDirectory;
  long Results = 0, Models = 0, ScenarioParameters = 0, ToxicologicalParameters = 0;
  long GridContent = 0;
  // Whether the scenario parameter sets could be read; without them the table shows none.
  bool ParametersLoaded = true;
  // Held, not owned.
  std::shared_ptr<colHHToxicologicalProfiles> CollectionOfToxicologicalProfiles;
  std::shared_ptr<colHHRiskFunctions> CollectionOfRiskFunctions;
  const HHScenarioParameterSets *ScenarioParameterSets = nullptr;
  // Lists written by index from 1, growing on demand.
  void SetAnalysisIndex(long index, long value);
  void SetRepresentativeConcentrations(long index, double value);
  void SetPathwayNames(long index, const std::string &name);

  // Loads the window's views and fills its table (what showing the window does first).
  void LoadTheWindow();
  // The window's modal display: loads it, then waits until the analyst closes it.
  void ShowResults();

  // The tool bar start state from the contaminants' profiles.
  void SetupTheForm();
  // Which pathway boxes are offered for the land use, medium and radionuclide view.
  void SetPathwayCheckboxProperties(long scenario, long media, long radionuclideView);
  // Rebuilds the selection of contaminants and pathways and the table.
  void ViewResults();
  // "<Rads|Nonrads|Rads and Nonrads>/<media>/<scenario>/<Carcinogenic|...>".
  static std::string TableTitle(long radionuclideView, long carcinogenView, long scenario, long media);
  // "Yes" when the screening maximum is above 0 and the maximum value above it, else "".
  static std::string ScreeningComparison(double maximumValue, double screeningMaximum);
  // Appends the table and the documentation of the selected pathways to the report.
  void SelfDocument();
  // Runs the tool bar command of a key; a key not known does nothing.
  void RunToolbarCommand(const std::string &key);
  // Prints the table on the printer; on the PDF printer says which file it went to.
  void PrintTheTable(forms::PrinterCanvas &printer);

  // The window's state.
  long Scenario() const { return mScenario; }
  long RadionuclideView() const { return mRadionuclideView; }
  long CarcinogenView() const { return mCarcinogenView; }
  const std::vector<long> &SelectedContaminants() const { return mSelectedContaminants; }
  const std::vector<long> &SelectedPathways() const { return mSelectedPathways; }
  const HHResultsGrid &Table() const { return mTable; }
  QAction *Button(const std::string &key) const;

  // Controls.
  forms::FormsToolBar *Toolbar1;
  QPushButton *cmdHelp;
  QGroupBox *Frame1, *fraAreaStatistics;
  std::array<forms::FormsCheckBox *, 10> chkPathways{};
  QLabel *Label1;
  forms::FlexGrid *MSFlexGrid1;
  // Under the table: which pathways showing "NA" each "Total" leaves out; hidden when none.
  QLabel *lblTotalsLeaveOut;
  long RiskHelpContextID = 4535;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void BuildControls();
  void BuildToolbar();
  void ShowTheTable();
  // Says why inhalation cells show "NA" for want of an emission factor, once per set.
  void TellTheGaps(const std::vector<std::string> &gaps);
  // The checked and offered pathway boxes; false when there is none.
  bool GetSelectedPathways();
  void SetCarcinogenButtonsEnabled(bool enabled);
  void Refresh();
  void PlaceTheGrid();

  long mScenario = 1, mRadionuclideView = 1, mCarcinogenView = 1;
  long mTotalContaminants = 0;
  std::vector<long> mAnalysisIndex;
  std::vector<double> mConcentrations;
  std::vector<std::string> mPathwayNames{""};
  std::vector<long> mSelectedContaminants;
  std::vector<double> mSelectedConcentrations;
  std::vector<long> mSelectedPathways;
  HHResultsGrid mTable;
  std::vector<std::string> mToldGaps;
  QActionGroup *mViews, *mEffects, *mLandUses;
};
