// The step panel's set-up for the analysis, step selection and the load of the step
// parameters before a picture.
#include "main/ui/frmControlPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "main/core/StandInDesignRecords.h"
#include "main/core/StandInModellingServices.h"
#include "main/core/StandInResultsAndReports.h"
#include "main/core/StandInSiteSpace.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modDatabaseOperations.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/ExportSetup.h"
#include "main/ui/PictureDispatcherStandIn.h"
#include "main/ui/StandInPanelState.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepForms.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include "main/ui/frmControlPanelSupport.h"

using namespace modGlobalVariables;
using namespace panelsupport;

// Prepares the panel for the current analysis: everything is hidden first, then the interview area
// is enabled and its combo box set up. It must run before lblStep_Click, which does nothing while
// there is no interview.
void frmControlPanel::SetupAnalyzeForm() {
  HideAllControlPanelObjects();
  pbxInterview->setEnabled(true);
  // An interview that already exists is kept and set up again, so pointers to it held elsewhere
  // stay valid.
  if (!gclsInterview)
    gclsInterview = std::make_shared<clsInterview>();
  // Medium 0 stands for no media data. Without analysis types the combo box is not set up at all.
  long medium = gclsMediaData ? gclsMediaData->MediaId() : 0;
  if (gclsAnalysisTypes)
    SetupInterviewComboBox(medium, 0, *gclsAnalysisTypes, PooledEntry(), glKOVAFileType,
                           gbKOVAFileHasHardData, gclsSelectionState.get());
}

// Makes the step at a label position current. Positions run from 1 to the interview's number of
// steps; one outside that range is ignored before any state changes. The position is translated to
// a step id, and the id, not the position, decides what is shown from there on.
void frmControlPanel::lblStep_Click(long position) {
  if (!gclsInterview || position < 1 || position > gclsInterview->NumberOfSteps())
    return;
  setEnabled(true);
  pbxInterview->setEnabled(true);
  mCurrentPosition = position;
  mCurrentStepId = gclsInterview->Step(position);
  // The program-wide step is set before the results or the step's controls are shown, so code
  // reached from those calls already sees the new step.
  glCurrentStep = mCurrentStepId;
  // Steps 4 and 31 show their results at once and then go on through the normal highlighting and
  // control set-up below.
  if (mCurrentStepId == 4 || mCurrentStepId == 31) {
    ShowResultsNow();
  } else if (mCurrentStepId == 36) {
    forms::MsgBox(
        "Currently there are no background data sets. You need to either import background data or add a "
        "new background data set (both under the Tools menu) before you can perform this step.",
        forms::vbOKOnly);
    // Leaving here keeps the label colours, the visible controls and the selection state of the
    // previous step, although the current position and step id have already moved to this one.
    return;
  }
  // Labels are counted from 1 like the positions, so element 0 is left out. The chosen label turns
  // red and the others yellow; with position 2 of 5, labels 1, 3, 4 and 5 are yellow.
  for (size_t i = 1; i < lblStep.size(); ++i)
    lblStep[i]->setStyleSheet(static_cast<long>(i) == position
                                  ? "color: rgb(255, 0, 0); background: transparent;"
                                  : "color: rgb(255, 255, 0); background: transparent;");
  if (gcolStepForms) {
    // For file type 2 the interpolation scheme stays 0 and the pooled test is passed as false, so
    // neither depends on a current contaminant.
    const bool emptySite = glKOVAFileType == 2;
    long scheme = 0;
    if (!emptySite)
      if (auto *p = CurrentGeospatialParameters())
        scheme = p->ChosenInterpolationScheme();
    long method = 0;
    if (auto *design = gcolStepForms->Get<frmStepSampleDesign>(16))
      method = design->mlMethodForChoosingNumberOfSamples;
    // This raw pointer owns nothing and is meant for the call below only. It stays null when there
    // is no layer design collection.
    const clsLayerDesign *layerDesign = nullptr;
    EachIgnoringErrors([&] {
      if (gcolLayerDesigns)
        layerDesign = gcolLayerDesigns->CurrentLayerDesign().get();
    });
    // Which controls appear depends on all of these values together, so each missing object is
    // replaced by 0 or null rather than stopping the call.
    gclsInterview->SetVisiblePropertiesForStepID(
        mCurrentStepId, *gcolStepForms, !emptySite && PooledEntry(), scheme, CurrentSamplingChoice(), method,
        gclsAnalysisTypes ? gclsAnalysisTypes->SelectedAnalysis() : 0, mGoalId,
        gclsMediaData ? gclsMediaData->MediaId() : 0, gclsMARSSIMSampleDesign.get(), glKOVAFileType,
        layerDesign);
  }
  // The selection state hears of the step last, after the controls have been arranged for it.
  if (gclsSelectionState)
    gclsSelectionState->setStep(mCurrentStepId);
}

// Copies from the step forms into the stored settings, by way of HalfwayLoad, so that code which
// reads the settings afterwards works with what the boxes show. The argument is not used.
void frmControlPanel::LoadTheForm(long) {
  HalfwayLoad();
}

// Clears the old point information, then rebuilds the interview before selecting a step, because
// the step ids and the valid positions come from the interview.
void frmControlPanel::NewDataQuery() {
  grdPointInformation->clear();
  // The retrieval of the current contaminant's samples belongs to the sample data part of
  // the program; the panel then starts again at the goal's first step.
  SetupAnalyzeForm();
  lblStep_Click(1);
  lblStep_Click(1);
}
