#pragma once
// The step panel "Steps": the goal's numbered steps, Back, Next and "Show The Results",
// the point information grid, and the panel's check, store and fill of the step forms.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"
#include "main/ui/mainwindow/StepBoxTexts.h"
#include "main/ui/plot/InformationLabel.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QProgressBar;
class clsAnalysisTypes;
class clsErrorReport;
class clsGeospatialParameters;
class clsSelectionState;
namespace vbrt {
class RtError;
}
namespace forms {
class FormsComboBox;
}

class frmControlPanel : public StepForm {
  Q_OBJECT
public:
  frmControlPanel();

  // --- goal change, step labels and navigation ---
  void InterviewListHasChangedEvent();
  void SetupInterviewSteps(long projectKind, long goalId, bool hasHardData, bool pooledEntry,
                           bool suppressReturn, long mediumId, long analysisType, bool threeDData,
                           long interpolationMethod, long samplingChoice, bool showBackgroundStep);
  void LoadInterviewSteps(const std::vector<std::string> &captions);
  // Lays out the current goal's steps again under the current conditions (method, design,
  // medium, analysis), as a change of interpolation method or sample design needs.
  void RelayTheSteps();
  void AttemptToReturnToStep();
  // Runs `change` with the return to a step held off: the steps it lays out are shown, but no
  // step is clicked and so no picture is drawn behind them.
  void WithoutReturningToAStep(const std::function<void()> &change);
  long WhatIsTheFirstStep() const;
  void HideInterviewStepLabels();
  void HideAllControlPanelObjects();
  void SetHelpContextIdBasedOnInterviewID(long goalId, const clsAnalysisTypes &analysisTypes);
  static long HelpContextOfGoal(long goalId, long analysisType);
  void cmdBack_Click();
  void cmdNext_Click();
  void ResetFormVariables();
  void SetupAnalyzeForm();
  // The step click of the label at a step position.
  void lblStep_Click(long position);
  // Shows the current step's form under the display rule, for the sample design code.
  void ShowTheCurrentStepForm(long samplingChoice);
  // The step form of `stepId` beside the panel, whether or not the goal's steps list it.
  void ShowTheStepForm(long stepId, long samplingChoice);
  // The interpolation step's method list and options for the current contaminant and goal.
  void FillInterpolationStep(const clsGeospatialParameters *parameters);
  // Whether the main window may close the panel (only when the main window closes).
  static bool QueryUnloadCancels(int unloadMode) { return unloadMode == 4; }

  // --- goal list ---
  // Fills the goal combo for the medium, analysis and project; keeps it when nothing that
  // shapes it changed. Gives true when the list was refilled.
  // The goal list is the main window's, on its goal bar.
  bool SetupInterviewComboBox(long newMediumId, long oldMediumId, const clsAnalysisTypes &analysisTypes,
                              bool pooledEntry, long projectKind, bool hasHardData,
                              clsSelectionState *selection);
  // The same with the goal list given; without one only the goals by position are kept.
  bool SetupInterviewComboBox(long newMediumId, long oldMediumId, const clsAnalysisTypes &analysisTypes,
                              bool pooledEntry, long projectKind, bool hasHardData,
                              forms::FormsComboBox *goalList, clsSelectionState *selection);
  static std::vector<long> GoalListFor(long mediumId, long analysisType, bool pooledEntry, long projectKind,
                                       bool hasHardData);
  const std::vector<std::string> &GoalCaptions() const { return mGoalCaptions; }

  // --- show the results ---
  void ShowResultsNow();
  static long DeterminePictureContentForPrimaryInterviewFunction(long goalId, long analysisType);
  void SetDocumentFormatEnabledProperties(long pictureContent, bool nullPicture);
  // The checks of the typed step parameters before a picture of the content. A refused step
  // box is brought on screen with its step, and the picture on screen stays.
  void CheckForm(long pictureContent);
  // Whether the last CheckForm stopped because the analyst cancelled a window it asked, or
  // because it refused a step box and brought it on screen (the parameters-valid flag is
  // false, and no error picture is to be drawn).
  bool CheckWasCanceled() const { return mCheckWasCanceled; }
  // The sample design kind of the current goal and design list.
  long DesignKindCode() const;
  void LoadTheForm(long pictureContent);

  // Shows a shape's name, kind and ten comment lines in the point information grid;
  // `metaData` holds comment lines 1..10 at indexes 1..10.
  void ShowPolygonMetaData(const std::string &name, long style, const std::vector<std::string> &metaData);
  // Inserts a vertex into the polygon under edit on the side the analyst right-clicked, at
  // the point of that side nearest the click, and shows its handle and both new sides.
  void InsertAVertex();

  // --- checks, store and fill of the step forms ---
  void HalfwayCheck();
  // After a refused check: the step of the refused box on screen, the box focused and its
  // text selected. Nothing when the check noted no box.
  void BringTheRefusedBoxOnScreen();
  // The halfway check while the step entries are taken: a refusal names the step of a box not
  // on screen and brings that box on screen; false then.
  bool TheStepEntriesPassTheHalfwayCheck();
  // Whether the halfway check would accept the step entries, found without a message shown or
  // an entry corrected; the parameters-valid flag stays as it was.
  bool TheStepEntriesWouldPassTheHalfwayCheck();
  // Before another goal of the goal list takes over: the typed entries checked. A refusal is
  // told once, the goal holding the box stays (the list shows it again) and the box is
  // brought on screen; false then.
  bool TheTypedEntriesLetTheGoalChange();
  // Why the step values are stored. Before a step that works with them they are taken as the
  // steps show them, the defaults shown for settings never given included. While the analyst
  // only looks (leaving a contaminant, File > Save, the site step's Apply, a picture that shows
  // what is stored) a setting never given stays not given whatever default its step shows: the
  // values the analyst typed or chose are stored either way. As an entry is made they are taken
  // as while looking, and nothing is prepared for a step or a picture. Before a picture the steps
  // it runs with are taken as before a step; the sample design step (unless the picture draws a
  // sample design) and the vertical cone of a two-dimensional minor direction, which no
  // computation of flat data reads, keep what was never given as while looking.
  enum class StoreOccasion { BeforeAStep, WhileLooking, BeforeAPicture, BeforeASampleDesign, AsEntered };
  void HalfwayLoad(StoreOccasion occasion = StoreOccasion::BeforeAStep);
  // The occasion of the store before a picture of the content: the pictures of the samples
  // and of what the project stores run no step, the new samples picture runs the sample
  // design step, every other picture the steps of its goal.
  static StoreOccasion StoreOccasionOfPicture(long pictureContent);
  // Stores what the analyst entered into the working copy, as a save writes it: the step
  // entries (unless the check would refuse one: they wait in their boxes) and every setting.
  // Waits (noted for later) while the project loads, the steps are filled or a transaction is
  // open. A failed write is told once (when `tell`; else it is left noted for the next store to
  // tell), until a store succeeds again. Gives whether the step entries were taken (false for
  // an entry the check or the conversion refuses, which stays in its box, and while it waits).
  bool StoreTheEntries(bool tell = true);
  // Whether leaving the open project would lose work a save takes: with what the analyst
  // entered stored, the working copy holds what the project file does not, or the check would
  // refuse an entry (a Yes to the save question then shows the refusal).
  bool SavingWouldChangeTheFile();
  void FillInTheForm(const clsGeospatialParameters *parameters);

  // Writes the current picture's numbers to the file in the folder with the exporters
  // that apply to the picture (the results exports' writers).
  void SetupExport(QString &folder, QString &fileName);

  // Reloads the current contaminant's data under the data query and starts again at step 1.
  void NewDataQuery();
  // True while the step forms are being filled from the state.
  static inline bool mbFillingInTheForm = false;

  QWidget *pbxInterview;
  std::vector<QLabel *> lblStep; // 0 is the template "Steps"
  QPushButton *cmdBack;
  QPushButton *cmdNext;
  QPushButton *cmdShowMe;
  QPushButton *cmdHelp;
  QPushButton *cmdCopyToClipboard;
  QTableWidget *grdPointInformation;
  QProgressBar *GeneralProgressBar;
  QProgressBar *LoadProgressBar;
  QLabel *lblProgressLabel;
  QLabel *lblProgress; // the progress label under its older name

  long CurrentStepPosition() const { return mCurrentPosition; }
  long CurrentStepId() const { return mCurrentStepId; }
  long CurrentGoalId() const { return mGoalId; }
  const std::vector<long> &StepIds() const { return mStepIds; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // The goal change's refresh of a project with data: steps, command state and the
  // interpolation step's method list for the goal.
  void RefreshStepsOfProjectWithData();
  // The goal change's refresh of a site without data: layer design, steps and the site
  // set-up step with the site boundary.
  void RefreshStepsOfSiteWithoutData();
  // The search, LISA and decision settings of one contaminant into the step forms.
  void FillContaminantSettings(const clsGeospatialParameters &parameters);
  // The checks of HalfwayCheck; `correcting` lets them correct an entry they cannot take (an
  // impossible log normal assumption is turned off, a percentile that is no number is cleared).
  void RunTheHalfwayChecks(bool correcting);

  long mCurrentPosition = 0;
  long mCurrentStepId = 0;
  long mGoalId = 0;
  std::vector<long> mStepIds;
  std::vector<std::string> mGoalCaptions;
  bool mSuppressReturnToStep = false;
  // Whether the last failed store of the entries was told.
  bool mEntryStoreFailureTold = false;
  // The step entries into the session as they are entered; false when one is refused. A text
  // box the check refuses waits, as typed, while the other entries are taken.
  bool TakeTheStepEntriesAsEntered();
  // Sets aside the typed texts of the refused text boxes until the other entries pass the
  // check; false when an entry is refused that cannot wait so (the texts set aside put back).
  bool SetTheRefusedBoxesAside();
  // Whose entries a refused text waits with: the working copy and the contaminant shown.
  static std::string WhoseEntriesWait();
  StepBoxTexts mStepBoxTexts;
  // Whether the step entries are being taken (a fill it makes keeps the boxes as they are).
  bool mbTakingTheEntries = false;
  void TellAFailedStoreOfTheEntries(const vbrt::RtError &failure, bool tell);

  // ==== point information grid ====
public:
  // The plot window's small information label as the point search places and captions it:
  // left and top in map coordinates, width and height in map units.
  using InformationLabel = ::InformationLabel;
  // The windows that a click on a blue value cell of the grid opens: the duplicate data of
  // one listed sample, or the samples pooled at one plotted point.
  class PointWindows {
  public:
    virtual ~PointWindows() = default;
    virtual void ShowDuplicateData(long sampleIndex);
    virtual void ShowPooledDataPoint(double easting, double northing, double depth);
  };
  // Finds the current analyte's samples in the current layer within the tolerances of the
  // pointer, labels the value and, with updateGrid, lists every field of each in the grid.
  void ShowSinglePointID(float &x, float &y, double &eastingTolerance, double &northingTolerance,
                         class clsMediaData &media, InformationLabel &label, bool &updateGrid, bool &found);
  // A press on the grid at a point of its viewport (pixels).
  void grdPointInformation_MouseDown(int button, int shift, float x, float y);
  // Replaces the windows the grid opens (nullptr restores the program's own); gives the
  // previous ones.
  static PointWindows *SetPointWindows(PointWindows *windows);

private:
  void PointInformationCellPressed(int row, int column);
  // ==== end point information grid ====

  // ==== parameter checks ====
public:
  // Tests one contaminant's estimation settings with its variography set: unset search
  // values (equal to `unsetMarker`), correlation models, ranges and the percentile. On the
  // first fault shows its message, gives it in `errorDescription` and clears `canProceed`.
  // Unless `pooled`, the correlation step's typed model is first taken into the current cutoff.
  void CheckGeospatialParameters(clsGeospatialParameters &parameters, class clsVariographySet &variography,
                                 bool threeDData, double unsetMarker,
                                 const std::vector<long> &modelOfComboIndex, long cutoffIndex,
                                 bool threeDModel, std::string &errorDescription, bool &canProceed,
                                 bool pooled, long pictureContent, long samplingChoice);
  // Checks every contaminant that enters the pooled picture (percentile option, post
  // remediation value, estimation settings, indicator CDF order); on the first fault shows
  // its message and clears the parameters-valid flag. The current contaminant, its samples
  // and include flags are the same afterwards.
  void
  CalculateNumberOfContaminantsAndCheckAllParametersUsedForContaminantsInPooledRiskMap(long pictureContent,
                                                                                       long samplingChoice);
  // Applies the command state and gives the current contaminant a usable interpolation
  // method (nearest neighbour unless 2 to 5).
  void DetermineInterpolantEligibility();
  // Retrieves a contaminant's own samples into the program-wide current analyte arrays: the
  // project's retrieval with its progress window; tests put samples of their own in its place.
  static std::function<void(long contaminant)> RetrieveAnalyteSamples;

private:
  // Retrieves a contaminant's samples into the current sample arrays and sets the data and
  // block include flags for them.
  void RetrieveSamplesWithInclusion(long contaminant);
  // The groups of checks of CheckForm, in its order; each false when the check stopped (with its
  // message and the parameters-valid flag as the check left them).
  bool CheckTheCorrelationSteps(long content, bool threeD, clsErrorReport &errors);
  bool CheckTheGridAndHotSpots(long content, long design, long medium);
  bool CheckTheDecisionCriteria(long content, long medium, bool single);
  bool CheckTheInterpolation(long content, long design, bool threeD);
  bool CheckThePooledRisk(long content, long design, long analysis);
  // The checks of CheckForm, as the picture of the content needs them.
  void CheckTheStepParameters(long content);
  bool mCheckWasCanceled = false;
  // Whether BringTheRefusedBoxOnScreen brought a box on screen since the step list last went to
  // the results step.
  bool mRefusedBoxBroughtOnScreen = false;
  void CheckTheNewSamples(long content, long design, long medium, long analysis);
  // ==== end parameter checks ====

  // ==== filling the step forms ====
public:
  // Shows the stored settings in the step forms. `parameters` are the current
  // contaminant's estimation settings (read only while a contaminant is current), and
  // `gridDefinition` is the grid the grid step shows; the one-argument form shows the step
  // grid definition.
  void FillInTheForm(const clsGeospatialParameters *parameters,
                     const class clsGridDefinition *gridDefinition);

private:
  // The settings that do not depend on the current contaminant.
  void FillSiteAndSamplingSettings(const class clsGridDefinition *gridDefinition);
  // The settings of the current contaminant (number above 0).
  void FillCurrentContaminantSettings(const clsGeospatialParameters *parameters);
  // After the site boundary moved: the grid steps' boxes and the current contaminant's search
  // radii, which follow it.
  void FillTheSiteDependentSettings();
  // ==== end filling the step forms ====

  // ==== storing the step parameters ====
  // ==== end storing the step parameters ====

  // ==== set-up, step selection and life cycle ====
public:
  // Draws the base picture of the current goal's first step and makes it current.
  void ReturnToBasePicture();
  // The base picture content of a goal whose first step is `firstStep` (0 for none).
  static long BasePictureContent(long firstStep, long goalId, long analysisType);
  // The panel's load: help, place beside the tool bar, folders, set-up, program-wide state.
  void Form_Load();
  // The first paint after the load takes the current contaminant from the data name list.
  void Form_Paint();
  // The panel is never unloaded while the program runs.
  void Form_Unload(bool &cancel) { cancel = true; }
  bool FirstPaintPending() const { return mbFirstPaint; }
  // The release of the program-wide state ends the wait for the first paint.
  void CancelFirstPaint() { mbFirstPaint = false; }
  // The background data set matched to the current contaminant (step "Set background data").
  void GetBackgroundDataMatch();
  // The soft-data threshold of the current contaminant; redraws the base picture unless
  // the analyst cancelled.
  void SetSoftDataSupport();
  // The main window's label list: the imported data columns of "Selected Data",
  // "Plotted Value" and "(None)".
  void FillInTheLabelComboBox();
  // Opens the format step on the map page or the graph page of the current picture (of
  // the stored result under the results gallery medium).
  void FormatStepHasBeenClicked(long pictureContent);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  // The full refill of the step forms and lists after a project was loaded.
  void RefillForTheProject();
  // The refill of the site set-up step for the current layer design and site.
  void RefillSiteSetUpStep();
  // The refill of the data query step, the main window's lists and the goal list while
  // the project loads.
  void RefillListsWhileLoading();
  bool mbFirstPaint = false;
  // ==== end set-up, step selection and life cycle ====
};
