#pragma once
// The step panel "Steps": the goal's numbered steps, Back, Next and "Show The Results",
// the point information grid, and the panel's check, store and fill of the step forms.
#include <QString>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QProgressBar;
class clsAnalysisTypes;
class clsGeospatialParameters;
class clsSelectionState;
class ExportWriters;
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
  void AttemptToReturnToStep();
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
  // Whether the main window may close the panel (only when the main window closes).
  static bool QueryUnloadCancels(int unloadMode) { return unloadMode == 4; }

  // --- goal list ---
  // Fills the goal combo for the medium, analysis and project; keeps it when nothing that
  // shapes it changed. Gives true when the list was refilled.
  bool SetupInterviewComboBox(long newMediumId, long oldMediumId, const clsAnalysisTypes &analysisTypes,
                              bool pooledEntry, long projectKind, bool hasHardData,
                              clsSelectionState *selection);
  static std::vector<long> GoalListFor(long mediumId, long analysisType, bool pooledEntry, long projectKind,
                                       bool hasHardData);
  const std::vector<std::string> &GoalCaptions() const { return mGoalCaptions; }

  // --- show the results ---
  void ShowResultsNow();
  static long DeterminePictureContentForPrimaryInterviewFunction(long goalId, long analysisType);
  void SetDocumentFormatEnabledProperties(long pictureContent, bool nullPicture);
  // The checks of the typed step parameters before a picture of the content.
  void CheckForm(long pictureContent);
  // The sample design kind of the current goal and design list.
  long DesignKindCode() const;
  void LoadTheForm(long pictureContent);

  // Shows a shape's name, kind and ten comment lines in the point information grid;
  // `metaData` holds comment lines 1..10 at indexes 1..10.
  void ShowPolygonMetaData(const std::string &name, long style, const std::vector<std::string> &metaData);

  // --- checks, store and fill of the step forms ---
  void HalfwayCheck();
  void HalfwayLoad();
  void FillInTheForm(const clsGeospatialParameters *parameters);

  // Writes the current picture's numbers to folder + "\" + file name with the exporters
  // that apply to the picture (by default the stand-in writers).
  void SetupExport(QString &folder, QString &fileName);
  ExportWriters *Exporters = nullptr;

  // Reloads the current contaminant's data under the data query and starts again at step 1.
  void NewDataQuery();
  // True while the step forms are being filled from the state.
  static inline bool mbFillingInTheForm = false;

  forms::FormsComboBox *cmbInterviewComboBox;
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
  // The search, LISA and decision settings of one contaminant into the step forms.
  void FillContaminantSettings(const clsGeospatialParameters &parameters);

  long mCurrentPosition = 0;
  long mCurrentStepId = 0;
  long mGoalId = 0;
  std::vector<long> mStepIds;
  std::vector<std::string> mGoalCaptions;
  bool mSuppressReturnToStep = false;

  // ==== point information grid ====
  // ==== end point information grid ====

  // ==== parameter checks ====
  // ==== end parameter checks ====

  // ==== filling the step forms ====
  // ==== end filling the step forms ====

  // ==== storing the step parameters ====
  // ==== end storing the step parameters ====

  // ==== set-up, step selection and life cycle ====
  // ==== end set-up, step selection and life cycle ====
};
