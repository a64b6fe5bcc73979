#pragma once
// The step forms, one class per form; each builds its controls with their names and
// design geometry in twips. Forms whose behaviour belongs to other parts of the program
// carry here only the controls and members that the step display, the checks, the
// filling and the storing reach.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"
#include "main/ui/frmStepCorrelationModeling.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/frmStepFormat.h"
#include "main/ui/frmStepGridSpecs.h"
#include "main/ui/frmStepResultsGallery.h"
#include "main/ui/frmStepSearchNeighborhood.h"

class clsAnalysisTypes;
class clsDuplicatesData;
class clsQueryParameters;
class colAxisFormats;
class colTitles;
class clsLayerDesign;
class clsMARSSIMSampleDesign;
class clsElipGrid;
class clsGeospatialParameters;
class clsMorvelEllipGridParameters;
class clsRadialSampleDesign;
class clsSampleDesignParameters;
class clsStandardSampleDesignParameters;
class clsVariographyCutoff;
class clsErrorReport;
class clsMediaData;
class colMARSSIMSampleDesigns;
namespace dao {
class Database;
}
namespace kova {
class Session;
}
namespace forms {
class FormsComboBox;
class PictureBox;
} // namespace forms

// The 2D hot-spot boxes of the sample design step, each named after its member of the
// hot-spot record.
inline constexpr const char *kTwoDHotSpotBoxes[] = {
    "txtbxXlength",           "txtbxYLength",        "txtbxRatio",          "txtbxHotSpotArea",
    "txtbxHotSpotAxisLength", "txtbxDegrees",        "txtbxHotSpotShape",   "txtbxProbabilityGoal",
    "txtbxAnalysisCost",      "txtbxValidationCost", "txtbxCollectionCost", "txtbxBudget"};

class frmStepDummyForm : public StepForm {
  Q_OBJECT
public:
  frmStepDummyForm();
};

class frmStepDataEntry : public StepForm {
  Q_OBJECT
public:
  frmStepDataEntry();
  // Reloads the current contaminant's data under the changed query; by default the
  // step panel's new data query.
  std::function<void()> NewDataQuery;
  // Opens the date range dialog; gives false when it was cancelled.
  std::function<bool(QString &start, QString &end)> AskForDateRange;

  void chkIncludeOnlyRegisteredContaminants_Click();
  void UpdateRecentDateComboBox(const QString &startingDate, const QString &endingDate);
  void FillRecentTimeIntervalComboBox(const std::vector<std::string> &recentQueries);
  // Fills the list with the recent date queries and shows the line of the current date query,
  // without its Click: the line of the analyst's own range when the query is theirs, else the
  // "(All)" line, whichever holds the query's dates (the other one when only it does). A query
  // that no line holds takes the "(All)" line's dates. Whether the query is the analyst's
  // becomes that of the line shown.
  void ShowTheDateQuery(const std::vector<std::string> &recentQueries);
  // Selects the date option of the choice without running its handler.
  void ShowDateChoice(bool queryByDate);
  void SetUpDuplicatesFrame(clsDuplicatesData &duplicates);
  void SetUpNonDetectsFrame(bool hasDetectColumn, long choice);
  void UpdateRecentQueryDateArray(std::vector<std::string> &recentQueries) const;

  void cmbRecentDates_Click();
  void Command6_Click();
  void Command7_Click();
  void optAllDates_Click();
  void optDateRange_Click();
  void optDuplicate_Click(int index);
  void optValue_Click(int index);
  void NonDetectOption_Click(int index);
  void chkAssumeLogNormal_Click();

private:
  void wireHandlers();
  void takeDates(const QString &start, const QString &end, bool theAnalysts);
  bool LineDates(int line, QString &start, QString &end) const;
  int LineOfTheDateQuery(const clsQueryParameters &query) const;
  void QueryUnderANewChoice(const std::function<void()> &restoreFormerChoice);
  void ChooseDuplicateOption(long (clsDuplicatesData::*option)() const,
                             void (clsDuplicatesData::*setOption)(long), int index);
  bool mSettingUpDuplicates = false;
  bool mSettingUpDates = false;
  bool mSettingUpNonDetects = false;
  bool mHasDetectColumn = true;
};

class frmStepInterpolationChoice : public StepForm {
  Q_OBJECT
public:
  frmStepInterpolationChoice();
  // Empties a percentile box that holds no number; never refuses.
  void HalfwayCheck();
  // The chosen method into `ChosenInterpolationScheme` (1, nearest neighbour, for a pooled
  // entry); `methodOfComboIndex` is indexed by the list position + 1.
  void ReadInTheInterpolationMethodFromTheComboBox(long contaminant, long numberOfContaminants,
                                                   clsGeospatialParameters &parameters,
                                                   const std::vector<long> &methodOfComboIndex);
  // The method, "Mean" (1) or "Percentile" (2) and the percentile (empty gives -999);
  // `useForAll` takes "Use this percentile for all contaminants".
  void HalfwayLoadInterpolationParameters(long contaminant, long numberOfContaminants,
                                          clsGeospatialParameters &parameters,
                                          const std::vector<long> &methodOfComboIndex, bool &useForAll);
  // Sets `ok`; with ordinary or indicator kriging and "Percentile" chosen, a percentile that
  // is empty, not a number or not strictly between 0 and 1 is refused with its message.
  void CheckInterpolationForm(bool &ok, const std::vector<long> &methodOfComboIndex);
  // Rebuilds the method list for the situation, selects the stored method (the first
  // allowed one, with a message, when the stored one is not allowed) and shows the
  // estimation option, the percentile and the use-for-all flag.
  void FillInTheInterpolationForm(forms::FormsComboBox &combo, long chemicalId, long numberOfContaminants,
                                  const clsGeospatialParameters &parameters, bool threeDData, long goalId,
                                  long samplingChoice, std::vector<long> &choices, bool useForAll);
  // The method list alone; `choices` gets the method of list entry k at index k + 1.
  void FillInTheInterpolationMethodComboBox(forms::FormsComboBox &combo, long chemicalId,
                                            long numberOfContaminants,
                                            const clsGeospatialParameters &parameters, bool threeDData,
                                            long goalId, long samplingChoice, std::vector<long> &choices);
  // A change of method: nothing while the step panel fills its forms or a project loads;
  // otherwise the method goes to the current contaminant and `MethodChanged` runs.
  void cmbInterpolationMethod_Click();
  std::function<void()> MethodChanged;

private:
  // The switch last told (contaminant, its method, the method switched to): a change of data
  // name fills the list twice before the switch reaches the contaminant (the fill of the
  // steps, then the design list's click), and the analyst is told of it once.
  struct ToldSwitch {
    long chemicalId = 0, from = 0, to = 0;
    bool operator==(const ToldSwitch &) const = default;
  };
  std::optional<ToldSwitch> mToldSwitch;
};

class frmStepCost : public StepForm {
  Q_OBJECT
public:
  frmStepCost();
};

class frmStepSampleDesign : public StepForm {
  Q_OBJECT
public:
  frmStepSampleDesign();
  long mlSamplingChoice = 0;
  long mlMethodForChoosingNumberOfSamples = 0;
  bool mbInitialSampleDesigns = false;
  bool mbSimulatedSampling = false;
  // Whether the analyst ticked or cleared "Simulated Sampling" since the project's flag was
  // shown (the tick a shown design sets is not the analyst's).
  bool SimulatedSamplingSetByTheAnalyst() const { return mSimulatedSamplingSetByTheAnalyst; }
  // Whether the analyst chose the design of the list since the program last filled it (the
  // first design a filled list shows is not the analyst's).
  bool DesignChosenByTheAnalyst() const { return mDesignChosenByTheAnalyst; }
  void ShowTheProjectsSimulatedSampling(bool simulated);
  // The checks of the design parameters of this form; each clears `valid` on a refusal.
  void HalfwayCheckHotSpot(bool &valid);
  void HalfwayCheckRandomSeed(bool &valid);
  void HalfwayCheckMorvelEllipGridParameters(bool &valid);
  void HalfwayCheckTieBreakerOptions(bool &valid);
  void HalfwayCheckRadialNestedParameters(bool &valid);

  // Enables (window background) or disables (grey) the hot-spot boxes by the design chosen in
  // the design list and the grid type of the form's hot-spot record: the length, ratio, area
  // and axis boxes the design computes itself are not typed. `flag` is not used. No error
  // trap of its own: with no design chosen it raises error 9.
  void SetEnableDisableForHotSpotSearchDesigns(bool &flag);
  // The form's own 2D hot-spot record, read by CheckTwoDEllipGridParameters.
  std::shared_ptr<clsElipGrid> mclsElipGrid;
  // The stores of the design parameters of this form into the records they are given.
  void HalfwayLoadRandomSeed(clsSampleDesignParameters &parameters);
  void HalfwayLoadTieBreakerOptions(clsSampleDesignParameters &parameters);
  // While the analyst only looks (`whileLooking`), a unit or orientation the record never held
  // stays `missingValue` while the boxes show the default for it.
  void CheckTwoDEllipGridParameters(clsElipGrid &grid, double missingValue, bool whileLooking = false);
  void HalfwayLoadRadialNestedParameters(clsRadialSampleDesign &radial);
  void HalfwayLoadSimpleGridStyle(clsSampleDesignParameters &parameters);
  void LoadMorvelEllipGridParameters(clsMorvelEllipGridParameters &design);
  void HalfwayLoadStandardSampleGridParameters(clsStandardSampleDesignParameters &standard,
                                               long samplingChoice);
  // Sets `ok`; for the designs that break ties, a typed seed of "Random" tie breaking that
  // is not a whole number above 0 is refused with its message.
  void CheckTieBreakerOptions(bool &ok, long samplingChoice);
  // The full checks of the hot-spot (designs 10, 11, 12, 18), 3D hot-spot and radial design
  // entries: the first fault shows its message and clears the flag. The hot-spot and radial
  // checks leave a passing flag as it was; the 3D check sets it only when everything passes.
  void CheckFormHotSpot(long samplingChoice, bool &proceed);
  void CheckMorvelEllipGridParameters(bool &ok);
  void CheckRadialNestedParameters(bool &proceed);
  // Refills the custom design list with the names (from index 1) and selects the chosen
  // one, or the first entry when it is not there.
  void FillInTheJudgementalComboBox(const std::vector<std::string> &names, const std::string &chosen);
  // Selects the tie break option of the stored tie breaker (1 and 2 "Random", 3 "Closest to
  // center of site", 4 "Maximize spatial coverage"; another value selects none) and shows
  // the tie breaker seed, empty when unset.
  void FillTieBreakerOptions(const clsSampleDesignParameters &parameters);
  // Shows the random seed of the random designs, empty when unset.
  void FillRandomSeed(const clsSampleDesignParameters &parameters);
  // Writes every number of the hot-spot record that is not `missingValue` into its box, the
  // lengths and the area in the record's units, and shows those units in the unit lists.
  void LoadElipGrid(const clsElipGrid &grid, double missingValue);
  // Shows the 3D hot-spot design's ellipse sizes and number of simulations; unset values
  // leave their box empty.
  void FillInMorvelEllipGridParameters(const clsMorvelEllipGridParameters &design);
  // Selects the radial options of the design and shows its angle, number and distance.
  void FillInRadialNestedParameters(const clsRadialSampleDesign &radial);
  // A chosen custom design other than "(New)" starts "Show The Results" (`ShowResults`,
  // by default the step panel's) unless the design lists are being filled.
  void cmbJudgementalDesign_Click();
  std::function<void()> ShowResults;

  // The design list: the names of the designs the project offers (`initialSampleDesign` is
  // not used), their codes by list position into `indexToDesignCode`, and entry 0 chosen.
  void PopulateSampleDesignComboBox(bool initialSampleDesign, std::vector<long> &indexToDesignCode,
                                    long projectKind, bool hardData, long medium, bool pooled,
                                    long analysisType);
  // A design chosen in the list: its code, the steps, the description, the panels and the
  // help topic follow it (while a project loads only the tool tip and the help topic, and
  // the first choice).
  void cmbSampleDesigns_Click();
  // The description of the design under the list; a code without one keeps the text.
  void SetSampleDesignDescription(long sampleDesign);
  // The help topic of the design for the form and all its controls.
  void SetHelpContextIdBasedOnSampleDesign(long sampleDesign);
  // How the number of new samples is chosen; the panels follow unless a project loads.
  void optNumberOfNewSamples_Click(int index);
  // The grid style list from the stored style, while a project loads.
  void SetUpForm();

  // Judgmental designs. "Edit"/"Done" (also the plot window's Done button) switches the
  // canvas's adding mode over and starts or ends the editing.
  void cmdEditJudgmentalDesign_Click();
  // Starts the editing of the chosen design (a new one is named first) while the canvas
  // adds samples, and stores and redraws the design when it no longer does.
  void HandleNewAndExistingJudgmentalEditing();
  // Deletes the chosen design after the analyst confirms.
  void cmdDeleteJudgmentalDesign_Click();

  // The radial panel: a type button that became selected sets up the user-defined boxes
  // (type 1 "Corners" to 4 "User Defined") and draws the ring of the fixed types; "Preview"
  // checks the user-defined angle or number and draws its ring.
  void RadialType_Click(int type);
  void rbtnAngle_Click();
  void rbtnSampleNum_Click();
  void cmbPreview_Click();
  // The preview: the sample above the criterion in blue at the centre, the new samples in
  // red on the unit circle every `angle` degrees from `offset` up to 360.
  void DrawAngle(double angle, double offset);
  forms::PictureBox *RadialPreview() const;
  // The step and start (degrees) of the ring last drawn.
  double mdRadialAngle = 0;
  double mdAngleOffset = 0;
  // The program-wide core option and the form's simulated-sampling flag follow their boxes;
  // a change of separation takes a shown design out of the report's reach.
  void chkCoreSample_Click();
  void chkSimulatedSampling_Click();
  void chkNewSampleSeparation_Click();
  void txtNewSampleSeparationDistance_Change();
  // Shows a reopened project's design: its list entry (an unsimulated variant under its
  // simulated entry, with "Simulated Sampling" cleared), the number of new samples (-999
  // empty) and the separation.
  void ShowTheStoredDesign(long designCode, long numberOfNewSamples, bool separate,
                           double separationDistance);
  // Whether the design list offers the design (an unsimulated variant under its simulated
  // entry).
  bool ListOffersTheDesign(long designCode) const;

private:
  // The window's frames, each with its controls, as the constructor lays them out.
  void AddDesignAndSamplingFrames();
  void AddCountSeedAndGridFrames();
  void AddThreeDimensionalAndAreaFrames();
  void AddHotSpotFrames();
  void AddTieBreakFrame();
  void ConnectTheControls();
  void WireThePanels();
  void ShowTheRadialRing(const clsRadialSampleDesign &radial);
  forms::PictureBox *mRadialPreview = nullptr;
  void StartTheJudgmentalEditing();
  void EndTheJudgmentalEditing();
  [[nodiscard]] bool MakeANewJudgmentalDesign();
  void ShowTheEditingState(bool editing);
  long DesignCodeOfTheList() const;
  // True when the sample grid is given by cell size, false by number of cells.
  bool mGridBySize = false;
  bool mSimulatedSamplingSetByTheAnalyst = false;
  bool mDesignChosenByTheAnalyst = false;
};

// "Prior Data" (step 18): its link opens the painting window on the current prior.
class frmStepPriorProbabilityData : public StepForm {
  Q_OBJECT
public:
  frmStepPriorProbabilityData();
  void lblEditProfessionalJudgmentData_Click();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

class frmStepDecisionFramework : public StepForm {
  Q_OBJECT
public:
  frmStepDecisionFramework();
  // Applies the command state rules again; by default the main window's.
  std::function<void()> ApplyCommandState;
  // Some commands depend on the decision scale, so either choice re-applies the rules.
  void DecisionFrameworkOption_Click(int index);
};

class frmStepCrossValidation : public StepForm {
  Q_OBJECT
public:
  frmStepCrossValidation();
  // "Cross Validate": the cross-validation map, unless a project is loading.
  void cmdCrossValidate_Click();
};

class frmStepLISAStepParameters : public StepForm {
  Q_OBJECT
public:
  frmStepLISAStepParameters();
};

class frmStepSetupMarssimSampling : public StepForm {
  Q_OBJECT
public:
  frmStepSetupMarssimSampling();
  // Test, class and grid type of the step into the design, unless the design is locked.
  void HalfwayLoad(clsMARSSIMSampleDesign &design);
  // Remembers the designs, analysis type and contaminant, lists "(New)" and the designs the
  // step offers in name order (selecting the first entry; the current design instead while
  // the design lists are filled without their handlers) and fills an empty grid style list.
  void FillInTheForm(dao::Database *database, colMARSSIMSampleDesigns *designs, long analysisType,
                     long chemicalId, const clsMediaData *media);
  // The same with the open project's designs, analysis type, contaminant and media.
  void FillInTheForm(const kova::Session &session);
  // A pick in the design list: nothing while the design lists are being filled; otherwise
  // the picked design ("(New)": a fresh one) becomes the current design, and the controls,
  // the goal's steps, the site set-up step and the picture follow it; then `DesignPicked`
  // runs.
  void cmbMARSSIMSampleDesignList_Click();
  // Asks, then unlocks and deletes the selected design and refills the list.
  void cmdDelete_Click();
  std::function<void()> DesignPicked;

private:
  colMARSSIMSampleDesigns *mDesigns = nullptr;
  long mAnalysisType = 0;
  long mChemicalId = 0;
};

class frmStepEcologicalFramework : public StepForm {
  Q_OBJECT
public:
  frmStepEcologicalFramework();
};
